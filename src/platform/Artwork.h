#pragma once
// The program's own pictures, drawn by code into any rectangle: command buttons, icons,
// navigation arrows, title pictures, caption bars and the launcher's tiles. Each function
// returns a drawing that scales cleanly to the rectangle it is given.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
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

// A blue rounded command button (designed at 148 x 32): white icon on the left, white
// caption in bold.
ArtFn CommandButtonArt(IconKind icon, const QString &caption, ArtState state = ArtState::Normal);
// A small navigation picture: a blue rounded square with a white arrow.
ArtFn NavArrowArt(NavArrow arrow, ArtState state = ArtState::Normal);
// A stand-alone coloured icon (info, help, padlock, key, paperclip, delete cross, ...).
// Kinds without a picture of their own are drawn as a coloured badge with the white icon.
ArtFn IconArt(IconKind icon);
// The program's mark: a monitor inside an orbit.
ArtFn ProgramLogoArt();
// A title: the mark (when there is room beside the text), the title text and an optional
// smaller subtitle below it.
ArtFn TitleArt(const QString &text, const QString &subtitle = QString());
// A dialog's title picture: its icon and its title.
ArtFn DialogTitleArt(IconKind icon, const QString &text);
// The launcher's tile captions (designed at 180 x 36): white text on a blue bar.
ArtFn CaptionBarArt(const QString &text, ArtState state = ArtState::Normal);
// A thin bar with a centred text (the launcher's subtitle and web-site bars).
ArtFn BarArt(const QString &text, const QColor &color = QColor(0x1F, 0x5B, 0xB5));
// A launcher tile: a drawing of the area on a light rounded card.
ArtFn TileArt(TileKind tile, ArtState state = ArtState::Normal);
// A picture for the copyright window: mark, title and lines of text on a soft background.
ArtFn PosterArt(const QString &title, const QStringList &lines);
// The logo printed when the company has not chosen its own (designed at 297 x 184).
ArtFn CompanyLogoArt();

// The drawing rendered into a transparent image of `size` logical pixels.
QImage ArtImage(const ArtFn &art, const QSize &size, qreal devicePixelRatio = 1.0);

} // namespace orb
