#include "common/CompanyLogo.h"

#include "platform/Canvas.h"
#include "platform/LogoArt.h"
#include "platform/Services.h"

#include <QBuffer>
#include <QImageReader>
#include <QSaveFile>

namespace orb {

QString CompanyLogoPath() { return programFile(QStringLiteral("Logo.bmp")); }

QImage LoadCompanyLogo() {
    QImageReader reader(CompanyLogoPath());
    // The name says bitmap, but any picture the decoders know is taken by its content.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? BuiltInLogo() : image;
}

bool SaveCompanyLogo(const QImage &logo) {
    if (logo.isNull())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !logo.save(&buffer, "BMP"))
        return false;
    // Unbuffered, so that a short write (a full disk, the file-size limit) shows here: a
    // buffered one is flushed by commit, which then reports success and puts the cut file in
    // place. Without commit the temporary file is removed.
    QSaveFile file(CompanyLogoPath());
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() &&
           file.commit();
}

QImage BlankLogo() {
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QRectF CompanyLogoRect() { return QRectF(QPointF(12, 12), QPointF(90, 60)); }

void PaintCompanyLogo(Canvas &canvas, double unit, const QImage &logo) {
    if (logo.isNull())
        return;
    const double w = qMin(logo.width(), kLogoSize.width());
    const double h = qMin(logo.height(), kLogoSize.height());
    const QRectF area = CompanyLogoRect();
    const QRectF target(area.left() * unit, area.top() * unit, area.width() * unit * w / kLogoSize.width(),
                        area.height() * unit * h / kLogoSize.height());
    canvas.drawImage(target, logo, QRectF(0, 0, w, h));
}

} // namespace orb
