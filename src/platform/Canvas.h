#pragma once
// A page to draw on: the printer in the program, a picture or a recording in tests.
// Coordinates are device pixels; font sizes are in 1/96 inch as the layouts give them.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QVector>
#include <memory>

class QPagedPaintDevice;
class QPainter;

namespace orb {

struct FontStyle {
    QString family = QStringLiteral("Courier New");
    double size = 12; // 1/96 inch
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontStyle &o) const = default;
};

// The fixed-pitch font of the printouts.
inline FontStyle CourierNew(double size, bool bold = false, bool underline = false) {
    FontStyle f;
    f.family = QStringLiteral("Courier New");
    f.size = size;
    f.bold = bold;
    f.underline = underline;
    return f;
}

enum class TextAlign { Leading, Center, Trailing };

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    virtual int dpi() const = 0;

    virtual void setFont(const FontStyle &font) = 0;
    virtual FontStyle font() const = 0;
    // Fill colour, also used for text.
    virtual void setFillColor(const QColor &color) = 0;
    // Height of a line of `text` in the current font, device pixels (unrounded).
    virtual double textHeight(const QString &text) = 0;
    virtual double textWidth(const QString &text) = 0;
    // Text drawn into `rect`, aligned horizontally as asked and to the top; without
    // wrapping a line is clipped at the rectangle.
    virtual void drawText(const QRectF &rect, const QString &text, TextAlign align = TextAlign::Leading,
                          bool wordWrap = false) = 0;
    virtual void drawRect(const QRectF &rect, bool filled) = 0;
    virtual void drawLine(const QPointF &from, const QPointF &to) = 0;
    virtual void drawImage(const QRectF &target, const QImage &image, const QRectF &source) = 0;
    virtual void newPage() = 0;
    virtual void endDocument() = 0;
};

// QFont for a FontStyle on a device of `dpi` dots per inch.
QFont qfontFor(const FontStyle &style, int dpi);

// Draws with QPainter on a printer (begun by the constructor) or on an image.
class PainterCanvas : public Canvas {
public:
    // Begins a job on `printer` (already set to its resolution, orientation and output).
    explicit PainterCanvas(QPagedPaintDevice *printer);
    // Paints on `image`, taken as a page at `dpi`.
    PainterCanvas(QImage *image, int dpi);
    ~PainterCanvas() override;

    int pageWidth() const override;
    int pageHeight() const override;
    int dpi() const override;
    void setFont(const FontStyle &font) override;
    FontStyle font() const override;
    void setFillColor(const QColor &color) override;
    double textHeight(const QString &text) override;
    double textWidth(const QString &text) override;
    void drawText(const QRectF &rect, const QString &text, TextAlign align, bool wordWrap) override;
    void drawRect(const QRectF &rect, bool filled) override;
    void drawLine(const QPointF &from, const QPointF &to) override;
    void drawImage(const QRectF &target, const QImage &image, const QRectF &source) override;
    void newPage() override;
    void endDocument() override;

private:
    QPagedPaintDevice *m_printer = nullptr;
    std::unique_ptr<QPainter> m_painter;
    int m_width = 0, m_height = 0, m_dpi = 96;
    FontStyle m_font;
    QColor m_fill = Qt::black;
    bool m_ended = false;
};

// Records every drawing call; text metrics come from the real fonts at the canvas' dpi.
class RecordingCanvas : public Canvas {
public:
    enum class Op { Text, Rect, Line, Image, NewPage, End };
    struct Item {
        Op op = Op::Text;
        QRectF rect;        // text rectangle, rectangle, image target; line: from topLeft to bottomRight
        QString text;
        FontStyle font;
        QColor color;
        TextAlign align = TextAlign::Leading;
        bool wordWrap = false;
        bool filled = false;
        QRectF source;      // image source rectangle
        QSize imageSize;
        int page = 0;       // 0-based page number
    };

    RecordingCanvas(int pageWidth = 9921, int pageHeight = 14031, int dpi = 1200);

    int pageWidth() const override { return m_width; }
    int pageHeight() const override { return m_height; }
    int dpi() const override { return m_dpi; }
    void setFont(const FontStyle &font) override { m_font = font; }
    FontStyle font() const override { return m_font; }
    void setFillColor(const QColor &color) override { m_fill = color; }
    double textHeight(const QString &text) override;
    double textWidth(const QString &text) override;
    void drawText(const QRectF &rect, const QString &text, TextAlign align, bool wordWrap) override;
    void drawRect(const QRectF &rect, bool filled) override;
    void drawLine(const QPointF &from, const QPointF &to) override;
    void drawImage(const QRectF &target, const QImage &image, const QRectF &source) override;
    void newPage() override;
    void endDocument() override;

    const QVector<Item> &items() const { return m_items; }
    // The texts drawn, in order.
    QStringList texts() const;
    bool ended() const { return m_ended; }
    int pages() const { return m_page + 1; }

private:
    Item item(Op op, const QRectF &rect, const QString &text) const;
    int m_width, m_height, m_dpi;
    FontStyle m_font;
    QColor m_fill = Qt::black;
    QVector<Item> m_items;
    int m_page = 0;
    bool m_ended = false;
};

} // namespace orb
