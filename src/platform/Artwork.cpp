/*
 * Renders an ArtFn drawing into an image and keeps fixed lists of every icon and tile kind. The
 * buffer is sized in device pixels but tagged with the ratio, so each drawing works in logical
 * coordinates whatever the screen density.
 */
#include "platform/Artwork.h"

namespace orb {

QImage ArtImage(const ArtFn &art, const QSize &size, qreal devicePixelRatio) {
    // For a 32 x 32 size at ratio 2 the buffer is 64 x 64; setDevicePixelRatio below makes the
    // painter see 32 x 32 again.
    QImage img(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(devicePixelRatio);
    // The pixels of a new QImage are uninitialised, so the fill is what makes undrawn parts
    // transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    art::smooth(p);
    art(p, QRectF(QPointF(0, 0), QSizeF(size)));
    // Painting is finished before the image is returned.
    p.end();
    return img;
}

const QList<IconKind> &AllIconKinds() {
    // Built once on first call; tests and the art sheet rely on this order.
    static const QList<IconKind> kinds = {
        IconKind::New, IconKind::Duplicate, IconKind::Attach, IconKind::Save, IconKind::Find, IconKind::Print,
        IconKind::Export, IconKind::ListAvailable, IconKind::ListOrder, IconKind::Web, IconKind::Help, IconKind::Exit,
        IconKind::Delete, IconKind::Calculate, IconKind::Import, IconKind::Logo, IconKind::Numbering, IconKind::Today,
        IconKind::Plus, IconKind::Minus, IconKind::Customer, IconKind::Computer, IconKind::Info, IconKind::Question,
        IconKind::Copyright, IconKind::Globe, IconKind::Envelope, IconKind::Pdf, IconKind::Padlock, IconKind::Key,
        IconKind::Attachment, IconKind::SmallDelete, IconKind::SmallExit, IconKind::Technician, IconKind::TaxCode,
        IconKind::VatNumber, IconKind::PaymentCard, IconKind::Iban, IconKind::Chip, IconKind::Plug, IconKind::Keyboard,
        IconKind::Check,
    };
    return kinds;
}

const QList<TileKind> &AllTileKinds() {
    static const QList<TileKind> kinds = {
        TileKind::Clienti, TileKind::Computer, TileKind::Contratti, TileKind::Magazzino, TileKind::Inventario,
        TileKind::Lavoro, TileKind::Preventivi, TileKind::Ricevute, TileKind::Fatture, TileKind::Statistiche,
    };
    return kinds;
}

} // namespace orb
