#include "platform/Artwork.h"

namespace orb {

QImage ArtImage(const ArtFn &art, const QSize &size, qreal devicePixelRatio) {
    QImage img(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(devicePixelRatio);
    img.fill(Qt::transparent);
    QPainter p(&img);
    art::smooth(p);
    art(p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    return img;
}

} // namespace orb
