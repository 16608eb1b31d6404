// orbisan-guide FILE: writes the user guide, a PDF made of the program's own help topics: a
// title page, then each topic with its title and its paragraphs.

#include "common/HelpTopics.h"
#include "platform/Artwork.h"
#include "platform/Fonts.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <QTextOption>
#include <cstdio>

namespace {

// Used both for the title page and as the PDF document name.
const QString GuideTitle = QStringLiteral("Orbisan — Guida all'utilizzo del software");
const QColor Ink(0x20, 0x20, 0x20);
const QColor HeadingInk(0xB0, 0x10, 0x30);
const QColor FooterInk(0x70, 0x70, 0x70);

QFont font(qreal points, bool bold = false) {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Lays text out in lines down the printable area, turning pages as it goes.
class GuideWriter {
public:
    // Keeps the printer by reference, so the printer has to outlive the writer.
    explicit GuideWriter(QPrinter &printer) : m_printer(printer) {}

    // The painter must be started before anything is drawn. The paint rectangle is moved to the
    // origin because, by default, the painter's origin on a QPrinter is the top-left of the
    // printable area.
    bool begin() {
        if (!m_painter.begin(&m_printer))
            return false;
        m_area = m_printer.pageLayout().paintRectPixels(m_printer.resolution());
        m_area.moveTo(0, 0);
        m_y = m_area.top();
        return true;
    }
    void end() { m_painter.end(); }

    // Converts millimetres to device pixels: at 1200 dpi, mm(10) = 10 × 1200 / 25.4 ≈ 472.4.
    qreal mm(qreal v) const { return v * m_printer.resolution() / 25.4; }

    void titlePage() {
        const qreal side = mm(70);
        // A 70 mm square, centred across the page and 45 mm below the top; the title begins 20 mm
        // under it.
        const QRectF logo(m_area.center().x() - side / 2, m_area.top() + mm(45), side, side);
        orb::ProgramLogoArt()(m_painter, logo);
        m_y = logo.bottom() + mm(20);
        block(GuideTitle, font(20, true), Qt::AlignHCenter, QColor(0x1B, 0x3A, 0x6B));
    }

    // The footer is drawn only here, so the title page has none. m_page starts at 1, which makes
    // the first topic page "Pagina 2".
    void newPage() {
        m_printer.newPage();
        ++m_page;
        m_y = m_area.top();
        footer();
    }

    void topic(const orb::HelpTopic &t) {
        // A heading is never left alone at the foot of a page.
        const QFont body = font(11);
        // Room for two heading lines and three body lines. Away from the top of a page, a
        // shortfall turns the page; otherwise topics are set 8 mm apart, with no gap at a page
        // top.
        const qreal needed = lineHeight(font(16, true)) * 2 + lineHeight(body) * 3;
        if (m_y > m_area.top() && m_y + needed > bottom())
            newPage();
        else if (m_y > m_area.top())
            m_y += mm(8);
        block(t.title, font(16, true), Qt::AlignLeft, HeadingInk);
        m_y += mm(3);
        for (const QString &p : t.paragraphs) {
            block(p, body, Qt::AlignJustify, Ink);
            m_y += mm(3);
        }
    }

private:
    // Keeps 10 mm free at the foot, where the 6 mm footer sits.
    qreal bottom() const { return m_area.bottom() - mm(10); }
    // Measured with the printer as device, so heights match what is drawn.
    qreal lineHeight(const QFont &f) { return QFontMetricsF(f, &m_printer).lineSpacing(); }

    void footer() {
        // Saved and restored so the footer's font and pen do not carry over into the text.
        m_painter.save();
        m_painter.setFont(font(9));
        m_painter.setPen(FooterInk);
        m_painter.drawText(QRectF(m_area.left(), m_area.bottom() - mm(6), m_area.width(), mm(6)),
                           Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Pagina %1").arg(m_page));
        m_painter.restore();
    }

    void block(const QString &text, const QFont &f, Qt::Alignment align, const QColor &ink) {
        QString t = orb::DisplayLineBreaks(text);
        // QTextLayout does not break at '\n', but it does at a Unicode line separator, so breaks
        // stay inside one paragraph.
        t.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(t, f, &m_printer);
        QTextOption option(align);
        // Words too long for the width are broken anywhere instead of running past it.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QList<QTextLine> lines;
        layout.beginLayout();
        // Every line is laid out at the full width first, so the lines can then be placed one by
        // one across page breaks.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(m_area.width());
            lines << line;
        }
        layout.endLayout();
        m_painter.setPen(ink);
        for (const QTextLine &line : lines) {
            // Tested line by line, so a block can split across pages.
            if (m_y + line.height() > bottom())
                newPage();
            // line.y() is the line's offset within the layout; subtracting it puts the line at the
            // current m_y.
            line.draw(&m_painter, QPointF(m_area.left(), m_y - line.y()));
            m_y += line.height();
        }
    }

    QPrinter &m_printer;
    QPainter m_painter;
    QRectF m_area;
    // Current top of the next line, in device pixels from the top of the printable area.
    qreal m_y = 0;
    int m_page = 1;
};

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: orbisan-guide FILE.pdf\n");
        return 2;
    }
    orb::InstallFontSubstitutions();
    // HighResolution sets the device resolution that mm() and the text layouts use.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(args.at(1));
    printer.setDocName(GuideTitle);
    printer.setCreator(QStringLiteral("Orbisan"));
    // A4 portrait with margins of 20 mm on the left, top and right and 15 mm at the bottom.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 15),
                                      QPageLayout::Millimeter));
    GuideWriter w(printer);
    // begin fails when the painter cannot start on the printer.
    if (!w.begin()) {
        std::fprintf(stderr, "orbisan-guide: cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    w.titlePage();
    // Topics start on a fresh page after the title page.
    w.newPage();
    for (const orb::HelpTopic *t : orb::AllHelpTopics())
        w.topic(*t);
    w.end();
    return 0;
}
