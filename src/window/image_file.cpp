#include "window/image_file.hpp"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace spulora::window {

std::optional<QImage> readImageToFit(const std::string& nativePath, QSize area) {
    QString path = QFile::decodeName(QByteArray::fromStdString(nativePath));
    if (!QFileInfo(path).isFile() || area.isEmpty()) return std::nullopt;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize stored = reader.size();  // from the header alone
    if (!stored.isValid()) return std::nullopt;
    // A quarter turn swaps width and height on the screen; the decoder scales the stored
    // image, before it is turned.
    bool turned = (reader.transformation() & QImageIOHandler::TransformationRotate90) != 0;
    QSize shown = turned ? stored.transposed() : stored;
    QSize fitted = shown.scaled(area, Qt::KeepAspectRatio).boundedTo(shown);
    fitted = fitted.expandedTo(QSize(1, 1));
    reader.setScaledSize(turned ? fitted.transposed() : fitted);
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

}  // namespace spulora::window
