/*
 * Turns the page size and orientation into a short "key=value;" text and back, so they can travel
 * as job properties. Decoding starts from the default properties and replaces what it can read;
 * unknown keys are skipped.
 */
#include "print/qt_job_properties.hpp"

#include <QSizeF>
#include <QString>
#include <QStringList>

namespace spulora {

QtJobProperties QtJobProperties::decode(const JobProperties& data) {
    QtJobProperties properties;
    int id = -1;
    double width = 0.0;
    double height = 0.0;
    const QStringList fields = QString::fromLatin1(data.data(), static_cast<int>(data.size()))
                                   .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& field : fields) {
        const QString key = field.section(QLatin1Char('='), 0, 0);
        const QString value = field.section(QLatin1Char('='), 1);
        bool ok = false;
        if (key == QLatin1String("size")) {
            const int parsed = value.toInt(&ok);
            if (ok) id = parsed;
        } else if (key == QLatin1String("w")) {
            width = value.toDouble(&ok);
        } else if (key == QLatin1String("h")) {
            height = value.toDouble(&ok);
        } else if (key == QLatin1String("orientation")) {
            properties.orientation =
                value == QLatin1String("1") ? QPageLayout::Landscape : QPageLayout::Portrait;
        }
    }
    // A usable size id outranks the measurements. Otherwise w and h count, if both lie within 10
    // to 10000 mm: "size=-1;w=100;h=150" gives a 100 x 150 mm page, while w=5 leaves the default
    // size.
    if (id >= 0 && id < QPageSize::LastPageSize && id != QPageSize::Custom) {
        properties.pageSize = QPageSize(static_cast<QPageSize::PageSizeId>(id));
    } else if (width >= 10.0 && height >= 10.0 && width <= 10000.0 && height <= 10000.0) {
        properties.pageSize = QPageSize(QSizeF(width, height), QPageSize::Millimeter);
    }
    return properties;
}

JobProperties QtJobProperties::encode() const {
    // Width and height are written even for a standard size, since decode() needs them when the id
    // is Custom. Both directions use a decimal point whatever the locale.
    const QSizeF size = pageSize.size(QPageSize::Millimeter);
    const QString text = QStringLiteral("size=%1;w=%2;h=%3;orientation=%4")
                             .arg(static_cast<int>(pageSize.id()))
                             .arg(size.width(), 0, 'f', 3)
                             .arg(size.height(), 0, 'f', 3)
                             .arg(orientation == QPageLayout::Landscape ? 1 : 0);
    return text.toStdString();
}

}  // namespace spulora
