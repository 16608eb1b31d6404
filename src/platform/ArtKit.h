#pragma once
// What the program's drawings share: the picture types, the palette, the compact path text and
// the painter helpers. The drawings themselves are in ArtIcons, ArtTiles and ArtTitles.

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <functional>

namespace orb {

using ArtFn = std::function<void(QPainter &, const QRectF &)>;

enum class IconKind {
    // commands
    New, Duplicate, Attach, Save, Find, Print, Export, ListAvailable, ListOrder, Web, Help, Exit,
    Delete, Calculate, Import, Logo, Numbering, Today, Plus, Minus, Customer, Computer,
    // small pictures
    Info, Question, Copyright, Globe, Envelope, Pdf, Padlock, Key, Attachment, SmallDelete,
    SmallExit, Technician,
    // check dialogs and card sections
    TaxCode, VatNumber, PaymentCard, Iban, Chip, Plug, Keyboard, Check,
};

enum class NavArrow { First, Previous, Next, Last };

enum class TileKind {
    Clienti, Computer, Contratti, Magazzino, Inventario, Lavoro, Preventivi, Ricevute, Fatture,
    Statistiche,
};

// Look of a clickable picture while the mouse is over it or the button is held down.
enum class ArtState { Normal, Hover, Pressed };

} // namespace orb

// Shared by the drawing units only.
namespace orb::art {

// ---------------------------------------------------------------- palette

inline const QColor Navy(0x1B, 0x3A, 0x6B);
inline const QColor Blue(0x2F, 0x6F, 0xC4);
inline const QColor BlueLight(0x8D, 0xB8, 0xEC);
inline const QColor BluePale(0xD6, 0xE6, 0xFA);
inline const QColor Orange(0xF2, 0x9D, 0x38);
inline const QColor OrangeDark(0xD9, 0x7B, 0x12);
inline const QColor Green(0x3F, 0xAE, 0x6A);
inline const QColor Grey(0x8E, 0x9A, 0xAD);
inline const QColor GreyDark(0x4B, 0x56, 0x68);
inline const QColor Slate(0x33, 0x46, 0x5F);
inline const QColor Paper(0xFF, 0xFF, 0xFF);
inline const QColor Line(0xC3, 0xCC, 0xD8);

// ---------------------------------------------------------------- paths

// A path written in the compact M/L/H/V/C/S/Q/A/Z notation, absolute or relative.
QPainterPath svg(const char *d);
QPainterPath circle(qreal cx, qreal cy, qreal r);
QPainterPath roundRect(qreal x, qreal y, qreal w, qreal h, qreal r);

// ---------------------------------------------------------------- painter helpers

// Runs `draw` in a design space of w x h units, fitted and centred in `r`.
template <class F>
void inBox(QPainter &p, const QRectF &r, qreal w, qreal h, F draw) {
    const qreal s = std::min(r.width() / w, r.height() / h);
    p.save();
    p.translate(r.center().x() - w * s / 2, r.center().y() - h * s / 2);
    p.scale(s, s);
    draw(p);
    p.restore();
}

// Antialiased lines, text and scaled pictures.
void smooth(QPainter &p);
QLinearGradient vertical(const QRectF &r, const QColor &top, const QColor &bottom);
void fill(QPainter &p, const QPainterPath &path, const QBrush &brush, const QPen &pen = Qt::NoPen);
void stroke(QPainter &p, const QPainterPath &path, const QColor &color, qreal width);
QFont artFont(const QString &family, qreal pixels, bool bold);
// The font made smaller, if need be, until `text` fits in `width`.
QFont fitted(QFont f, const QString &text, qreal width);

// ---------------------------------------------------------------- buttons and bars

// The blue rounded bar of command buttons, arrows and captions, lit or pressed by `state`.
void drawBlueBar(QPainter &p, const QRectF &r, qreal radius, ArtState state);
void drawShadowedText(QPainter &p, const QRectF &r, int flags, const QString &text, const QColor &color);

} // namespace orb::art
