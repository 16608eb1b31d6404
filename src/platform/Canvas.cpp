/*
 * Two Canvas implementations: PainterCanvas passes each call to a QPainter on a printer or an
 * image, and RecordingCanvas stores each call as an Item with the font, colour and page in effect
 * at the time. Both turn a FontStyle into a QFont through qfontFor and measure text at their own
 * dpi, the recording one on a cached 1x1 image that carries that dpi. The fill colour is also the
 * pen for text, outlines and lines. endDocument closes the job; a PainterCanvas left unclosed ends
 * its painter in the destructor.
 */
#include "platform/Canvas.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPagedPaintDevice>

#include <stdexcept>

namespace orb {
namespace {

// Text always hangs from the top; Leading maps to left, Center to horizontal centre, anything else
// to right, and wrap chooses between word wrap and a single line.
int alignFlags(TextAlign a, bool wrap) {
    int f = Qt::AlignTop;
    f |= a == TextAlign::Leading ? Qt::AlignLeft : a == TextAlign::Center ? Qt::AlignHCenter : Qt::AlignRight;
    f |= wrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    return f;
}

// A 1x1 image that reports `dpi`, for font metrics without a real device.
const QImage &metricsDevice(int dpi) {
    // One image per dpi asked, kept for the rest of the program's run.
    static QHash<int, QImage> images;
    auto it = images.find(dpi);
    if (it == images.end()) {
        QImage img(1, 1, QImage::Format_RGB32);
        // Dots per meter from dots per inch: 1200 dpi gives 47244.
        const int dpm = qRound(dpi / 0.0254);
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        it = images.insert(dpi, img);
    }
    return it.value();
}

} // namespace

// The dpi goes unused because a point size lets the device convert: size 12 becomes 9 pt, which at
// 1200 dpi is 150 device pixels.
QFont qfontFor(const FontStyle &style, int) {
    QFont f(style.family);
    // Layout sizes are 1/96 inch: 0.75 point each; the device's dpi turns points into pixels.
    f.setPointSizeF(style.size * 0.75);
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setUnderline(style.underline);
    // Tahoma stands in as DejaVu Sans, whose letters have Verdana's width; Tahoma's are about
    // 86 % of that, and the one-page layouts are measured for Tahoma.
    if (style.family == QLatin1String("Tahoma"))
        f.setStretch(86);
    return f;
}

// ---------------------------------------------------------------- PainterCanvas

PainterCanvas::PainterCanvas(QPagedPaintDevice *printer) : m_printer(printer) {
    m_painter = std::make_unique<QPainter>();
    // A printer that will not start raises std::runtime_error, so no canvas exists for a failed
    // job.
    if (!m_painter->begin(printer))
        throw std::runtime_error("Impossibile avviare la stampa.");
    // A printer's logical resolution is the one it was given.
    const int dpi = printer->logicalDpiY();
    // The paint rectangle excludes the margins, so (0, 0) is the top-left of the printable area.
    const QRect page = printer->pageLayout().paintRectPixels(dpi);
    m_width = page.width();
    m_height = page.height();
    m_dpi = dpi;
    // Metrics asked before the first setFont are those of the default font, as on the
    // recording canvas.
    m_painter->setFont(qfontFor(m_font, m_dpi));
}

// The image's resolution is set first so that font metrics taken through the painter's device
// match `dpi`; m_printer stays null, so newPage does nothing here.
PainterCanvas::PainterCanvas(QImage *image, int dpi) {
    const int dpm = qRound(dpi / 0.0254);
    image->setDotsPerMeterX(dpm);
    image->setDotsPerMeterY(dpm);
    m_painter = std::make_unique<QPainter>(image);
    m_width = image->width();
    m_height = image->height();
    m_dpi = dpi;
    m_painter->setFont(qfontFor(m_font, m_dpi));
}

PainterCanvas::~PainterCanvas() {
    if (!m_ended && m_painter && m_painter->isActive())
        m_painter->end();
}

int PainterCanvas::pageWidth() const { return m_width; }
int PainterCanvas::pageHeight() const { return m_height; }
int PainterCanvas::dpi() const { return m_dpi; }

void PainterCanvas::setFont(const FontStyle &font) {
    m_font = font;
    m_painter->setFont(qfontFor(font, m_dpi));
}

FontStyle PainterCanvas::font() const { return m_font; }

void PainterCanvas::setFillColor(const QColor &color) { m_fill = color; }

double PainterCanvas::textHeight(const QString &) {
    // The text is ignored: the height is that of one line in the current font.
    return QFontMetricsF(m_painter->font(), m_painter->device()).height();
}

double PainterCanvas::textWidth(const QString &text) {
    return QFontMetricsF(m_painter->font(), m_painter->device()).horizontalAdvance(text);
}

void PainterCanvas::drawText(const QRectF &rect, const QString &text, TextAlign align, bool wordWrap) {
    m_painter->setPen(m_fill);
    m_painter->drawText(rect, alignFlags(align, wordWrap), text);
}

void PainterCanvas::drawRect(const QRectF &rect, bool filled) {
    if (filled) {
        m_painter->fillRect(rect, m_fill);
    } else {
        QPen pen(m_fill);
        // About 1/300 inch but never under one pixel: 4 px at 1200 dpi, 1 px at 300 dpi and below.
        pen.setWidthF(qMax(1.0, m_dpi / 300.0));
        m_painter->setPen(pen);
        m_painter->setBrush(Qt::NoBrush);
        m_painter->drawRect(rect);
    }
}

void PainterCanvas::drawLine(const QPointF &from, const QPointF &to) {
    QPen pen(m_fill);
    pen.setWidthF(qMax(1.0, m_dpi / 300.0));
    m_painter->setPen(pen);
    m_painter->drawLine(from, to);
}

void PainterCanvas::drawImage(const QRectF &target, const QImage &image, const QRectF &source) {
    m_painter->drawImage(target, image, source);
}

void PainterCanvas::newPage() {
    if (m_printer)
        m_printer->newPage();
}

void PainterCanvas::endDocument() {
    // The flag keeps a second call and the destructor from ending the painter again.
    if (!m_ended && m_painter->isActive())
        m_painter->end();
    m_ended = true;
}

// ---------------------------------------------------------------- RecordingCanvas

RecordingCanvas::Item RecordingCanvas::item(Op op, const QRectF &rect, const QString &text) const {
    // Snapshot of the current font, colour and page, so later setFont or setFillColor calls do not
    // alter recorded items.
    Item it;
    it.op = op;
    it.rect = rect;
    it.text = text;
    it.font = m_font;
    it.color = m_fill;
    it.page = m_page;
    return it;
}

RecordingCanvas::RecordingCanvas(int pageWidth, int pageHeight, int dpi)
    : m_width(pageWidth), m_height(pageHeight), m_dpi(dpi) {}

double RecordingCanvas::textHeight(const QString &) {
    return QFontMetricsF(qfontFor(m_font, m_dpi), &metricsDevice(m_dpi)).height();
}

double RecordingCanvas::textWidth(const QString &text) {
    return QFontMetricsF(qfontFor(m_font, m_dpi), &metricsDevice(m_dpi)).horizontalAdvance(text);
}

void RecordingCanvas::drawText(const QRectF &rect, const QString &text, TextAlign align, bool wordWrap) {
    Item it = item(Op::Text, rect, text);
    it.align = align;
    it.wordWrap = wordWrap;
    it.page = m_page;
    m_items.append(it);
}

void RecordingCanvas::drawRect(const QRectF &rect, bool filled) {
    Item it = item(Op::Rect, rect, QString());
    it.filled = filled;
    it.page = m_page;
    m_items.append(it);
}

void RecordingCanvas::drawLine(const QPointF &from, const QPointF &to) {
    // QRectF(from, to) is not normalised, so topLeft is `from` and bottomRight is `to` even for a
    // line drawn leftwards or upwards.
    Item it = item(Op::Line, QRectF(from, to), QString());
    it.page = m_page;
    m_items.append(it);
}

void RecordingCanvas::drawImage(const QRectF &target, const QImage &image, const QRectF &source) {
    Item it = item(Op::Image, target, QString());
    it.source = source;
    // Only the image's size is kept, not its pixels.
    it.imageSize = image.size();
    it.page = m_page;
    m_items.append(it);
}

void RecordingCanvas::newPage() {
    Item it = item(Op::NewPage, QRectF(), QString());
    it.page = m_page;
    m_items.append(it);
    // The NewPage item carries the page it closes; items after it get the next number, so one
    // newPage makes pages() report 2.
    ++m_page;
}

void RecordingCanvas::endDocument() {
    Item it = item(Op::End, QRectF(), QString());
    it.page = m_page;
    m_items.append(it);
    m_ended = true;
}

// Only Text items count, in the order they were drawn.
QStringList RecordingCanvas::texts() const {
    QStringList out;
    for (const Item &i : m_items)
        if (i.op == Op::Text)
            out << i.text;
    return out;
}

} // namespace orb
