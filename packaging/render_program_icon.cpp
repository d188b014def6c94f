// Writes the program icon as PNG files for the desktop's icon theme:
//   render_program_icon FOLDER SIZE...
// gives FOLDER/SIZExSIZE/apps/spulora.png for each size. The icon is a 32 x 32 pixel drawing:
// whole multiples of 32 keep its pixels sharp; other sizes are scaled smoothly from the next
// larger multiple.

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "resources/program_icon.hpp"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: render_program_icon FOLDER SIZE...\n");
        return 2;
    }
    const QImage icon = QImage(spulora::resources::programIcon().xpm())
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (icon.isNull()) {
        std::fprintf(stderr, "render_program_icon: the icon drawing cannot be read\n");
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "render_program_icon: bad size %s\n", argv[i]);
            return 2;
        }
        const int sharp = (size + icon.width() - 1) / icon.width() * icon.width();
        QImage image = icon.scaled(sharp, sharp, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (sharp != size) {
            image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        const QString folder =
            QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/spulora.png"))) {
            std::fprintf(stderr, "render_program_icon: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
