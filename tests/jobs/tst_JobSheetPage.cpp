/*
 * Checks PaintJobSheetPage by painting onto a RecordingCanvas and reading back what it recorded.
 * drawnTexts turns each text item into its top-left corner in page units, dividing by PageUnit,
 * and aborts on any text breaking the page's drawing conventions; the tests then compare positions
 * and the Tahoma fonts tahoma builds. sheet supplies every field, several with stray blanks so
 * trimming shows in the output, and kPrinted fixes the print time in the footer. Further tests
 * cover the lines drawn only when a code is given, the order and geometry of logo and boxes, and
 * that the fixed texts fit the widths they are drawn into.
 */
#include "TestSupport.h"
#include "common/CompanyLogo.h"
#include "common/PageTexts.h"
#include "common/PageUnit.h"
#include "jobs/JobSheetPage.h"
#include "platform/LogoArt.h"

#include <QTest>

using namespace orb;
using Op = RecordingCanvas::Op;

namespace {

// A fixed print time makes the footer text exact; it appears day first with zero-padded hours,
// minutes and seconds.
const QDateTime kPrinted(QDate(2026, 3, 9), QTime(8, 5, 7));

// A sheet as the editor may hold it: values with stray blanks, both flags given per test.
MapPageTexts sheet(const QString &codFisc, const QString &iva, bool garanzia, bool saldato) {
    // Leading and trailing blanks, as in the company, sheet number and customer values, are there
    // so the expected texts prove the page trims them.
    MapPageTexts t;
    const QList<std::pair<const char *, const char *>> values{
        {"txtDitta", "  Riparazioni Rossi s.r.l. "}, {"txtViaDitta", "Via Roma 1"}, {"txtCapDitta", "20100"},
        {"txtCittaDitta", "Milano"}, {"txtProvDitta", "MI"}, {"txtIvaDitta", "01234567890"},
        {"txtCodFiscDitta", "RSSMRA80A01F205X"}, {"txtLibero01", "Tel. 02 123456"}, {"txtLibero02", ""},
        {"txtNumScheda", " 7 "}, {"txtData", "02/03/2026"}, {"txtCliente", "   Bianchi Anna"},
        {"txtViaCliente", "Corso Italia 5"}, {"txtCapCliente", "23100"}, {"txtCittaCliente", "Sondrio"},
        {"txtProvCliente", "SO"}, {"txtStato", "In lavorazione"}, {"txtPagamento", "Contanti"},
        {"txtRecapito", "333 1234567"}, {"txtEmail", "anna@example.it"}, {"txtFattura", "Ric. 12/2026"},
        {"txtCodice", "PC-01"}, {"txtMarca", "Acme Book 14"}, {"txtOS", "Linux"}, {"txtProcessore", "x86"},
        {"txtRAM", "16 GB"}, {"txtDisco", "512 GB"}, {"txtAccessori", "Alimentatore"},
        {"txtGuasto", "Non si accende"}, {"txtDati", "Documenti"}, {"txtSoftware", "Nessuno"},
        {"txtPassword", "1234"}, {"txtIntervento", "Sostituito alimentatore"}, {"txtRicambi", "Alimentatore 65 W"},
        {"txtOre", "1,5"},
    };
    for (const auto &[name, value] : values)
        t.setText(QString::fromLatin1(name), QString::fromUtf8(value));
    // The tax code, VAT number and both check boxes vary per test, so they are set after the
    // shared values.
    t.setText("txtCodFiscCliente", codFisc);
    t.setText("txtIvaCliente", iva);
    t.setChecked("chkGaranzia", garanzia);
    t.setChecked("chkSaldato", saldato);
    return t;
}

struct Drawn {
    QPointF pos; // page units
    FontStyle font;
};

// The texts drawn, by text, with their position in page units; every text must be black,
// unwrapped, left-aligned and run to the page's right and bottom edges.
QHash<QString, Drawn> drawnTexts(const RecordingCanvas &canvas) {
    // PageUnit gives device units per page unit, so dividing a recorded position by u yields page
    // units.
    const double u = PageUnit(canvas);
    QHash<QString, Drawn> out;
    for (const auto &it : canvas.items()) {
        if (it.op != Op::Text)
            continue;
        // Every text is recorded with a rectangle running to the page's right and bottom edges, so
        // only its top-left corner carries information; qFatal stops the whole run instead of
        // failing one row.
        if (it.color != QColor(Qt::black) || it.wordWrap || it.align != TextAlign::Leading ||
            !qFuzzyCompare(it.rect.right(), double(canvas.pageWidth())) ||
            !qFuzzyCompare(it.rect.bottom(), double(canvas.pageHeight())))
            qFatal("text drawn out of the page's conventions: %s", qPrintable(it.text));
        // A text drawn twice keeps its later position, since insert replaces the value under an
        // existing key.
        out.insert(it.text, {it.rect.topLeft() / u, it.font});
    }
    return out;
}

FontStyle tahoma(double size, const QString &style) {
    FontStyle f;
    f.family = "Tahoma";
    f.size = size;
    // Any style other than 'bold' or 'italic' gives a regular font.
    f.bold = style == "bold";
    f.italic = style == "italic";
    return f;
}

} // namespace

class TestJobSheetPage : public QObject {
    Q_OBJECT
private slots:
    void texts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("style");
        // Positions are in page units. The company and customer rows show the values trimmed; the
        // town row joins postcode, city and province.
        QTest::newRow("company, trimmed") << "Riparazioni Rossi s.r.l." << 12.0 << 64.0 << 12.0 << "bold";
        QTest::newRow("company town") << "20100 Milano MI" << 12.0 << 72.0 << 12.0 << "bold";
        QTest::newRow("company numbers") << "P.I. 01234567890  C.F. RSSMRA80A01F205X" << 12.0 << 76.0 << 12.0 << "bold";
        QTest::newRow("free line") << "Tel. 02 123456" << 12.0 << 80.0 << 12.0 << "regular";
        QTest::newRow("sheet number") << "SCHEDA LAVORO N. 7" << 96.0 << 15.0 << 12.0 << "bold";
        QTest::newRow("issue date") << "Data emissione: 02/03/2026" << 96.0 << 20.0 << 12.0 << "bold";
        QTest::newRow("customer, trimmed") << "Bianchi Anna" << 94.0 << 33.0 << 12.0 << "bold";
        // texts() passes the tax code and VAT number with stray blanks, and they must appear
        // trimmed after their labels.
        QTest::newRow("tax code") << "Codice fiscale:  BNCNNA90B41I829Y" << 94.0 << 47.0 << 12.0 << "regular";
        QTest::newRow("VAT number") << "Partita IVA:      09876543210" << 94.0 << 51.0 << 12.0 << "regular";
        QTest::newRow("status") << "  \u2022  In lavorazione" << 94.0 << 61.0 << 12.0 << "regular";
        QTest::newRow("phone") << "  \u2022  Tel.        333 1234567" << 96.0 << 79.0 << 10.0 << "regular";
        QTest::newRow("mail") << "  \u2022  E-mail:   anna@example.it" << 96.0 << 82.0 << 10.0 << "regular";
        // The receipt value starts at 50, the right limit fixedLinesFitTheirBoxes allows its
        // caption.
        QTest::newRow("receipt reference") << "Ric. 12/2026" << 50.0 << 90.5 << 10.0 << "regular";
        QTest::newRow("brand") << "Acme Book 14" << 102.5 << 106.5 << 8.0 << "regular";
        QTest::newRow("signature cell") << "FIRMA DEL CLIENTE PER CONFERMA:" << 100.5 << 161.5 << 8.0 << "bold";
        QTest::newRow("hours") << "ORE OCCORRENTI:  1,5" << 13.0 << 194.5 << 12.0 << "regular";
        // texts() paints with the warranty box checked and the paid box clear, giving SI' and NO.
        QTest::newRow("warranty on") << "PRODOTTO IN GARANZIA:  SI'" << 71.0 << 194.5 << 12.0 << "regular";
        QTest::newRow("paid off") << "CONTO SALDATO:  NO" << 129.0 << 194.5 << 12.0 << "regular";
        // The first and last condition lines sit at 205.5 and 223.5, inside the conditions box
        // from 202 to 227.
        QTest::newRow("first condition") << JobSheetConditions().first() << 15.0 << 205.5 << 8.0 << "regular";
        QTest::newRow("last condition") << "della Scheda in archivio mentre la data della stampa corrente è quella "
                                           "riportata in calce al documento."
                                        << 15.0 << 223.5 << 8.0 << "regular";
        QTest::newRow("company signature") << "TIMBRO E FIRMA DELLA DITTA" << 13.0 << 234.5 << 10.0 << "bold";
        QTest::newRow("footer") << "Scheda di Lavoro stampata in data 09/03/2026 alle ore 08:05:07" << 13.0 << 257.8
                                << 12.0 << "bold";
        QTest::newRow("privacy") << "o utilizzati per l'invio di pubblicità." << 12.0 << 268.5 << 10.0 << "italic";
    }
    void texts() {
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, size);
        QFETCH(QString, style);
        RecordingCanvas canvas;
        PaintJobSheetPage(canvas, sheet(" BNCNNA90B41I829Y", "09876543210 ", true, false), BuiltInLogo(), kPrinted);
        const QHash<QString, Drawn> drawn = drawnTexts(canvas);
        // On a miss the message lists every drawn text, so a slip in spelling or spacing is easy
        // to spot.
        QVERIFY2(drawn.contains(text), qPrintable(QStringList(drawn.keys()).join('\n')));
        const Drawn d = drawn.value(text);
        QVERIFY2(qAbs(d.pos.x() - x) < 1e-6 && qAbs(d.pos.y() - y) < 1e-6,
                 qPrintable(QString("at %1, %2").arg(d.pos.x()).arg(d.pos.y())));
        QCOMPARE(d.font, tahoma(size, style));
    }

    // Blank tax code and VAT number drop their lines and nothing else moves; the flags read
    // the check boxes.
    void conditionalLines_data() {
        QTest::addColumn<QString>("codFisc");
        QTest::addColumn<QString>("iva");
        QTest::addColumn<bool>("garanzia");
        QTest::addColumn<bool>("saldato");
        // Blank means empty or only spaces: the rows with spaces drop their line just as an empty
        // value does.
        QTest::newRow("both blank") << "" << "   " << false << true;
        QTest::newRow("tax code only") << "BNCNNA90B41I829Y" << "" << true << true;
        QTest::newRow("VAT only") << " " << "09876543210" << false << false;
    }
    void conditionalLines() {
        QFETCH(QString, codFisc);
        QFETCH(QString, iva);
        QFETCH(bool, garanzia);
        QFETCH(bool, saldato);
        RecordingCanvas canvas;
        PaintJobSheetPage(canvas, sheet(codFisc, iva, garanzia, saldato), BuiltInLogo(), kPrinted);
        const QStringList texts = canvas.texts();
        auto starting = [&](const QString &prefix) {
            return std::count_if(texts.begin(), texts.end(), [&](const QString &t) { return t.startsWith(prefix); });
        };
        QCOMPARE(starting("Codice fiscale:"), codFisc.trimmed().isEmpty() ? 0 : 1);
        QCOMPARE(starting("Partita IVA:"), iva.trimmed().isEmpty() ? 0 : 1);
        QVERIFY(texts.contains(garanzia ? "PRODOTTO IN GARANZIA:  SI'" : "PRODOTTO IN GARANZIA:  NO"));
        QVERIFY(texts.contains(saldato ? "CONTO SALDATO:  SI'" : "CONTO SALDATO:  NO"));
        // With both codes blank 67 texts are drawn, and each code not blank after trimming adds
        // exactly one line.
        QCOMPARE(texts.size(), 67 + (codFisc.trimmed().isEmpty() ? 0 : 1) + (iva.trimmed().isEmpty() ? 0 : 1));
        const QHash<QString, Drawn> drawn = drawnTexts(canvas);
        // The labels above and below the conditional lines keep their places, so a dropped line
        // moves nothing else.
        QCOMPARE(drawn.value("Stato lavori:").pos, QPointF(94, 57));
        QCOMPARE(drawn.value("Spettabile Cliente:").pos, QPointF(94, 29));
    }

    // The logo first, its source never outside the picture, then the boxes, then the texts.
    void logoAndBoxes_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSizeF>("source");
        // The source is the picture's top-left part clipped to 297 x 184: an 800 x 600 picture
        // gives 297 x 184, a 500 x 92 one gives 297 x 92, and a 2 x 2 one is used whole.
        QTest::newRow("built-in") << QSize(297, 184) << QSizeF(297, 184);
        QTest::newRow("larger: its top-left part") << QSize(800, 600) << QSizeF(297, 184);
        QTest::newRow("smaller: itself") << QSize(2, 2) << QSizeF(2, 2);
        QTest::newRow("wide and short") << QSize(500, 92) << QSizeF(297, 92);
    }
    void logoAndBoxes() {
        QFETCH(QSize, picture);
        QFETCH(QSizeF, source);
        RecordingCanvas canvas;
        QImage logo(picture, QImage::Format_RGB32);
        logo.fill(Qt::red);
        PaintJobSheetPage(canvas, sheet("", "", false, false), logo, kPrinted);
        const double u = PageUnit(canvas);
        const auto &items = canvas.items();

        QCOMPARE(items[0].op, Op::Image);
        QCOMPARE(items[0].source, QRectF(QPointF(0, 0), source));
        QCOMPARE(items[0].imageSize, picture);
        // The same scale as the whole 297 x 184 area drawn into (12, 12)-(90, 60).
        const QRectF target = items[0].rect;
        QVERIFY(qAbs(target.left() - 12 * u) < 1e-6 && qAbs(target.top() - 12 * u) < 1e-6);
        // The scale is 78 units per 297 pixels across and 48 per 184 down, so the 297 x 92 source
        // is drawn 78 units wide and 24 high, and a smaller picture is not stretched to fill the
        // area.
        QVERIFY(qAbs(target.width() - 78 * u * source.width() / 297) < 1e-6);
        QVERIFY(qAbs(target.height() - 48 * u * source.height() / 184) < 1e-6);

        // Boxes: (rectangle in units, filled, colour); a filled box is outlined after.
        struct Box {
            QRectF r;
            bool filled;
            QColor color;
        };
        const QColor black(Qt::black), peach(0xFF, 0xDA, 0xB9), orange(0xFF, 0xA5, 0x00);
        auto r = [](double l, double t, double rr, double b) { return QRectF(QPointF(l, t), QPointF(rr, b)); };
        // Listed in drawing order, which is not top to bottom: the footer box at 256 to 263 comes
        // before the conditions box at 202 to 227. Filled boxes 0.1 units high are rules, one
        // across the page at 89 and two at 247.
        const QList<Box> expected{
            {r(10, 10, 189, 274), false, black},  {r(94, 12, 187, 26), true, peach},
            {r(94, 12, 187, 26), false, black},   {r(94, 67, 187, 87), false, black},
            {r(12, 89, 187, 89.1), true, black},  {r(12, 96, 187, 103), true, orange},
            {r(12, 96, 187, 103), false, black},  {r(12, 103, 187, 110), false, black},
            {r(99.5, 103, 187, 110), false, black}, {r(12, 110, 187, 117), false, black},
            {r(99.5, 110, 187, 117), false, black}, {r(12, 117, 187, 124), false, black},
            {r(99.5, 117, 187, 124), false, black}, {r(12, 124, 187, 131), false, black},
            {r(12, 133, 187, 140), true, orange}, {r(12, 133, 187, 140), false, black},
            {r(12, 140, 187, 147), false, black}, {r(12, 147, 187, 154), false, black},
            {r(12, 154, 187, 161), false, black}, {r(12, 161, 187, 168), false, black},
            {r(99.5, 161, 187, 168), false, black}, {r(12, 170, 187, 177), true, orange},
            {r(12, 170, 187, 177), false, black}, {r(12, 177, 187, 184), false, black},
            {r(12, 184, 187, 191), false, black}, {r(12, 193, 187, 200), false, black},
            {r(70, 193, 187, 200), false, black}, {r(128, 193, 187, 200), false, black},
            {r(12, 256, 187, 263), false, black}, {r(12, 202, 187, 227), false, black},
            {r(13, 247, 80, 247.1), true, black}, {r(120, 247, 187, 247.1), true, black},
        };
        for (int i = 0; i < expected.size(); ++i) {
            // The boxes occupy the items right after the image, one each, so an extra or missing
            // box shifts every later index and fails.
            const auto &it = items[1 + i];
            // Both corners are divided by u so the comparison runs in page units with a 1e-6
            // tolerance.
            const QRectF units(it.rect.topLeft() / u, it.rect.bottomRight() / u);
            QCOMPARE(it.op, Op::Rect);
            QVERIFY2(qAbs(units.left() - expected[i].r.left()) < 1e-6 && qAbs(units.top() - expected[i].r.top()) < 1e-6 &&
                         qAbs(units.right() - expected[i].r.right()) < 1e-6 &&
                         qAbs(units.bottom() - expected[i].r.bottom()) < 1e-6,
                     qPrintable(QString("box %1").arg(i)));
            QCOMPARE(it.filled, expected[i].filled);
            QCOMPARE(it.color, expected[i].color);
        }
        // Everything after the last expected box must be text, so no box or image may be drawn
        // among or after the texts.
        for (qsizetype i = 1 + expected.size(); i < items.size(); ++i)
            QCOMPARE(items[i].op, Op::Text);
    }

    // The fixed lines stay inside their boxes in the printouts' font: the conditions in the
    // conditions box, the privacy note in the page frame, the receipt caption before its value.
    void fixedLinesFitTheirBoxes() {
        RecordingCanvas canvas;
        const double u = PageUnit(canvas);
        // Measures with the canvas's own font metrics: text starting at x must end at or before
        // right, both in page units scaled by u.
        auto fits = [&](const QString &text, const FontStyle &font, double x, double right) {
            canvas.setFont(font);
            return x * u + canvas.textWidth(text) <= right * u;
        };
        // The conditions start at 15 and must end by 187, the conditions box's right edge.
        for (const QString &line : JobSheetConditions())
            QVERIFY2(fits(line, tahoma(8, "regular"), 15, 187), qPrintable(line));
        // The privacy lines start at 12 and must end by 189, the page frame's right edge.
        for (const QString &line : JobSheetPrivacy())
            QVERIFY2(fits(line, tahoma(10, "italic"), 12, 189), qPrintable(line));
        // The caption must end by 50, where the receipt value is drawn.
        QVERIFY(fits("Estremi ricevuta o fattura:", tahoma(10, "bold"), 12, 50));
    }
};

QTEST_MAIN(TestJobSheetPage)
#include "tst_JobSheetPage.moc"
