// Whether a decoration shows the image of an icon resource, for tests that read the icons a
// model gives. Needs the widgets library.
#pragma once

#include <QIcon>
#include <QImage>
#include <QVariant>

#include <cstdlib>

namespace TestSupport {

// Whether an item's icon shows the image of a resource path. Channels may differ by the
// rounding of the pixmap conversions.
inline bool showsResource(const QVariant& decoration, const char* path) {
    const auto pixels = [](const QIcon& icon) {
        return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage shown = pixels(qvariant_cast<QIcon>(decoration));
    const QImage expected = pixels(QIcon(QString::fromLatin1(path)));
    if (expected.isNull() || shown.size() != expected.size()) {
        return false;
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                std::abs(qBlue(a) - qBlue(b)) > 2 || std::abs(qAlpha(a) - qAlpha(b)) > 2) {
                return false;
            }
        }
    }
    return true;
}

} // namespace TestSupport
