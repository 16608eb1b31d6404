/*
 * Draws each part of a document page on a RecordingCanvas and checks what was recorded: where each
 * text sits, its font and alignment, the box outlines and fills with their colours, the logo's
 * source and target rectangles, and the order of items for a whole page. It ends by printing whole
 * pages to PDF and reading them back as text. Every check goes through the same page unit taken
 * from the canvas, so page-unit numbers in the tables are turned into device pixels exactly as the
 * paint functions do. The helpers in the anonymous namespace supply the sample texts, send a
 * Region to its paint function, find recorded texts and describe boxes. Each slot ending in _data
 * fills the table that the slot of the same name reads with QFETCH, one run per row.
 */
#include "TestSupport.h"
#include "common/PageTexts.h"
#include "common/PageUnit.h"
#include "documents/DocumentPage.h"

#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>

using namespace orb;
using Op = RecordingCanvas::Op;
using Item = RecordingCanvas::Item;

namespace {

// Groups that paintRegion can draw; the data tables store them as int and regionTexts casts them
// back. regionBoxes picks its cases by plain numbers 0 to 4 instead.
enum Region { Issuer, Title, Customer, References, Payment, Notes, Rows, Totals, Computer, Footer };

// Values with blanks around them: the page prints them trimmed.
MapPageTexts fixture() {
    MapPageTexts t;
    // Only rows 01, 03 and 30 are filled, so a blank row sits between two filled ones and the
    // table's last row is covered. Several values carry blanks or a tab at their ends, which the
    // expected texts show trimmed, while the double blank inside the town name is kept.
    const QList<std::pair<QString, QString>> values{
        {"txtDitta", " Orbis Informatica Srl "},
        {"txtViaDitta", "Via Roma 12"},
        {"txtCapDitta", "20100"},
        {"txtCittaDitta", " San Donato  Milanese"},
        {"txtProvDitta", "MI"},
        {"txtIvaDitta", "01234567890"},
        {"txtCodFiscDitta", "RSSMRA80A01F205X"},
        {"txtLibero01", "Tel. 02 1234567"},
        {"txtLibero02", "info@orbis.example"},
        {"txtNumFatt", " 17/2026\t"},
        {"txtData", "11/12/2026"},
        {"txtCliente", "Bianchi Luca"},
        {"txtViaCliente", "Corso Italia 3"},
        {"txtCapCliente", "10121"},
        {"txtCittaCliente", "Torino"},
        {"txtProvCliente", "TO"},
        {"txtCodFiscCliente", "BNCLCU75C03L219K"},
        {"txtIvaCliente", "09876543210"},
        {"txtRiferimenti", "Ordine del 1/12"},
        {"txtPagamento", "Bonifico 30 gg"},
        {"txtBanca", "Banca Esempio"},
        {"txtIban", "IT60X0542811101000000123456"},
        {"txtNote", "Consegna in negozio"},
        {"txtQuant01", " 2 "},
        {"txtCodice01", "RAM-8G"},
        {"txtDesc01", "Memoria DDR4 8 GB"},
        {"txtPrezzo01", "25,50"},
        {"txtPercSconto01", "10"},
        {"txtImporto01", "45,90"},
        {"txtQuant03", "1"},
        {"txtDesc03", "Manodopera"},
        {"txtImporto03", "30,00"},
        {"txtQuant30", "4"},
        {"txtDesc30", "Ultima riga"},
        {"txtTotImponibile", "75,90"},
        {"txtPercIva", "22"},
        {"txtTotImposta", "16,70"},
        {"txtTotIva", "92,60"},
        {"txtTotEsente", "0,00"},
        {"txtTotFattura", "92,60"},
        {"memCodice", "PC-042"},
        {"memMarca", " Lenovo ThinkCentre "},
        {"memOS", "Windows 11"},
        {"memProcessore", "Intel i5"},
        {"memRAM", "16 GB"},
        {"memDisco", "SSD 512 GB"},
    };
    for (const auto &[control, text] : values)
        t.setText(control, text);
    return t;
}

// Pixels per page unit for this canvas, taken through PageUnit's conversion to double;
// describeBoxes divides by it and at() multiplies by it.
double unitOf(const RecordingCanvas &c) { return PageUnit(c); }

// Device pixels of a page-unit place, as the page computes them.
double at(double v, double u) { return PagePoint(v, u); }

// The unit is computed from the canvas on every call, so regions painted one after another on the
// same canvas share one scale. The kind reaches only Title and Totals, and Footer takes neither
// the texts nor the kind.
void paintRegion(Region region, RecordingCanvas &c, const PageTexts &t, const DocumentPageKind &kind) {
    const double u = unitOf(c);
    switch (region) {
    case Issuer: PaintIssuerBlock(c, u, t); break;
    case Title: PaintTitleTexts(c, u, t, kind); break;
    case Customer: PaintCustomerBlock(c, u, t); break;
    case References: PaintReferences(c, u, t); break;
    case Payment: PaintPaymentTexts(c, u, t); break;
    case Notes: PaintNotes(c, u, t); break;
    case Rows: PaintRowTexts(c, u, t); break;
    case Totals: PaintTotalsTexts(c, u, t, kind); break;
    case Computer: PaintComputerTexts(c, u, t); break;
    case Footer: PaintFooterNotes(c, u); break;
    }
}

// Linear scan for the first Text item whose string matches exactly. A repeated text yields the
// earliest one, and nullptr means no match.
const Item *findText(const RecordingCanvas &c, const QString &text) {
    for (const Item &it : c.items())
        if (it.op == Op::Text && it.text == text)
            return &it;
    return nullptr;
}

// Builds the expected FontStyle from a table row; any style other than "bold" or "italic" (the
// tables use "regular") leaves both flags false.
FontStyle font(const QString &family, double size, const QString &style) {
    FontStyle f;
    f.family = family;
    f.size = size;
    f.bold = style == "bold";
    f.italic = style == "italic";
    return f;
}

// Boxes written as "O l t r b" (outline) or "F l t r b #rrggbb" (filled), in page units.
QStringList describeBoxes(const RecordingCanvas &c) {
    const double u = unitOf(c);
    QStringList out;
    // Converts pixels back to page units with one decimal, so the single-precision rounding inside
    // PagePoint disappears: a left edge painted at at(12, u) prints as "12.0".
    auto n = [&](double px) { return QString::number(px / u, 'f', 1); };
    for (const Item &it : c.items()) {
        if (it.op != Op::Rect)
            continue;
        QString s = QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(it.filled ? "F" : "O", n(it.rect.left()), n(it.rect.top()), n(it.rect.right()),
                             n(it.rect.bottom()));
        // Fills always add their colour. Outlines add it only when it is not black, so a plain
        // outline reads "O l t r b" and an outline in any other colour shows up as a mismatch.
        if (it.filled || it.color != QColor(Qt::black)) // outlines expect black in force
            s += " " + it.color.name();
        out << s;
    }
    return out;
}

DocumentPageKind kindNamed(const QString &name) {
    // Any name other than "quote" or "invoice" gives the receipt kind.
    return name == "quote" ? QuotePageKind() : name == "invoice" ? InvoicePageKind() : ReceiptPageKind();
}

} // namespace

// QTest runs the private slots in declaration order; for a slot with a _data partner it runs once
// per data row.
class TestDocumentPage : public QObject {
    Q_OBJECT
private slots:
    // Places are held in single precision, whatever the compiler makes of pairs of them.
    void pagePoints() {
        RecordingCanvas c;
        const double u = PageUnit(c);
        // Exact double compares: the expected values are float values widened to double, so these
        // pass only if PagePoint rounds through single precision.
        QCOMPARE(PagePoint(12, u), 593.77557373046875);
        QCOMPARE(PagePoint(64, u), double(3166.802978515625f));
        RecordingCanvas pay;
        PaintPaymentBox(pay, u);
        // The payment box's corner goes through the same float rounding, which shows the box
        // functions place their corners with PagePoint as well.
        QCOMPARE(pay.items()[0].rect.topLeft(), QPointF(4651.24169921875, 3315.246826171875));
    }

    // Selected texts of each region: where they start, their right edge, font and alignment.
    void regionTexts_data() {
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("x2"); // 0: page right
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("align");
        // Alignments are kept as int so the table column stays a plain int and compares with
        // int(it->align).
        const int L = int(TextAlign::Leading), C = int(TextAlign::Center), R = int(TextAlign::Trailing);
        const QString cn = "Courier New", ta = "Tahoma";
        // Starts a row with its region and returns the row, so the remaining values can be
        // streamed after it; they must follow the order and types of the columns added above.
        auto row = [](const char *name, Region r) -> QTestData & { return QTest::newRow(name) << int(r); };

        row("company name", Issuer) << "Orbis Informatica Srl" << 12.0 << 64.0 << 0.0 << cn << 12.0 << "bold" << L;
        // Postal code, town and province are joined with single blanks, while the double blank
        // inside the town value survives the trimming.
        row("company town line", Issuer) << "20100 San Donato  Milanese MI" << 12.0 << 72.0 << 0.0 << cn << 12.0
                << "bold" << L;
        row("company tax line", Issuer) << "P.I. 01234567890  C.F. RSSMRA80A01F205X" << 12.0 << 76.0 << 0.0 << cn
                << 12.0 << "bold" << L;
        row("free line 2", Issuer) << "info@orbis.example" << 12.0 << 84.0 << 0.0 << cn << 12.0 << "regular" << L;
        row("title", Title) << "FATTURA N. 17/2026" << 96.0 << 15.0 << 0.0 << cn << 12.0 << "bold" << L;
        row("date", Title) << "Data emissione: 11/12/2026" << 96.0 << 20.0 << 0.0 << cn << 12.0 << "bold" << L;

        row("addressee", Customer) << "Spettabile" << 94.0 << 29.0 << 0.0 << cn << 12.0 << "regular" << L;
        row("customer", Customer) << "Bianchi Luca" << 94.0 << 33.0 << 0.0 << cn << 12.0 << "bold" << L;
        row("customer town", Customer) << "10121 Torino TO" << 94.0 << 41.0 << 0.0 << cn << 12.0 << "bold" << L;
        row("tax code", Customer) << "Codice fiscale: BNCLCU75C03L219K" << 94.0 << 47.0 << 0.0 << cn << 12.0
                << "regular" << L;
        // The label is padded with four blanks, so "Partita IVA:    " is 16 characters, the same
        // as "Codice fiscale: ", and both values start in the same column of the fixed-width font.
        row("vat number", Customer) << "Partita IVA:    09876543210" << 94.0 << 51.0 << 0.0 << cn << 12.0
                << "regular" << L;
        row("references label", References) << "Riferimenti:" << 94.0 << 57.0 << 0.0 << cn << 12.0 << "bold" << L;
        row("references", References) << "Ordine del 1/12" << 94.0 << 61.0 << 0.0 << cn << 12.0 << "regular" << L;
        row("payment label", Payment) << "Pagamento:" << 96.0 << 69.0 << 0.0 << cn << 10.0 << "bold" << L;
        row("payment", Payment) << "Bonifico 30 gg" << 96.0 << 72.0 << 0.0 << cn << 10.0 << "regular" << L;
        row("bank label", Payment) << "Banca d'appoggio:" << 96.0 << 76.0 << 0.0 << cn << 10.0 << "bold" << L;
        row("iban", Payment) << "IBAN: IT60X0542811101000000123456" << 96.0 << 82.0 << 0.0 << cn << 10.0
                << "regular" << L;
        row("note label", Notes) << "Note:" << 12.0 << 90.5 << 0.0 << cn << 10.0 << "bold" << L;
        row("note", Notes) << "Consegna in negozio" << 24.0 << 90.5 << 0.0 << cn << 10.0 << "regular" << L;

        row("heading quantity", Rows) << "Quant." << 13.0 << 96.0 << 0.0 << cn << 10.0 << "bold" << L;
        row("heading description", Rows) << "Descrizione" << 87.2 << 96.0 << 0.0 << cn << 10.0 << "bold" << L;
        row("heading amount", Rows) << "Imp. tot." << 169.2 << 96.0 << 0.0 << cn << 10.0 << "bold" << L;
        // The quantity is centred between 10 and 25 units; the price and the amount are
        // right-aligned to 154.2 and 185, so their places overlap the code and description columns
        // on the left.
        row("row 1 quantity", Rows) << "2" << 10.0 << 102.0 << 25.0 << cn << 9.0 << "bold" << C;
        row("row 1 code", Rows) << "RAM-8G" << 25.0 << 102.0 << 0.0 << cn << 9.0 << "bold" << L;
        row("row 1 description", Rows) << "Memoria DDR4 8 GB" << 56.8 << 102.0 << 0.0 << cn << 9.0 << "bold" << L;
        row("row 1 price", Rows) << "25,50" << 64.0 << 102.0 << 154.2 << cn << 9.0 << "bold" << R;
        row("row 1 discount", Rows) << "10" << 140.0 << 102.0 << 182.0 << cn << 9.0 << "bold" << C;
        row("row 1 amount", Rows) << "45,90" << 156.0 << 102.0 << 185.0 << cn << 9.0 << "bold" << R;
        // Rows are 4 units apart from 102: row 3 is at 102 + 2 * 4 = 110 and row 30 at 102 + 29 *
        // 4 = 218.
        row("row 3 description", Rows) << "Manodopera" << 56.8 << 110.0 << 0.0 << cn << 9.0 << "bold" << L;
        row("row 30 description", Rows) << "Ultima riga" << 56.8 << 218.0 << 0.0 << cn << 9.0 << "bold" << L;

        // The totals headings use 9-point type and their values 12-point; a value is placed by its
        // rectangle's right edge or centre, not by where it starts.
        row("heading taxable", Totals) << "TOTALE IMPONIBILE" << 15.3 << 225.5 << 0.0 << cn << 9.0 << "bold" << L;
        row("heading vat rate", Totals) << "% IVA" << 46.0 << 225.5 << 0.0 << cn << 9.0 << "bold" << L;
        row("heading exempt", Totals) << "TOTALE ESENTE" << 127.0 << 225.5 << 0.0 << cn << 9.0 << "bold" << L;
        row("heading total", Totals) << "TOTALE FATTURA" << 159.4 << 225.5 << 0.0 << cn << 9.0 << "bold" << L;
        row("taxable", Totals) << "75,90" << 12.0 << 231.0 << 42.0 << cn << 12.0 << "bold" << R;
        row("vat rate", Totals) << "22" << 44.0 << 231.0 << 57.0 << cn << 12.0 << "bold" << C;
        row("vat", Totals) << "16,70" << 57.0 << 231.0 << 87.0 << cn << 12.0 << "bold" << R;
        row("exempt", Totals) << "0,00" << 121.0 << 231.0 << 151.0 << cn << 12.0 << "bold" << R;

        // Texts under the computer region and the footer switch to Tahoma at 8 or 10 points; all
        // texts before them use Courier New.
        row("code heading", Computer) << "CODICE ARTICOLO:" << 13.0 << 238.5 << 0.0 << ta << 8.0 << "bold" << L;
        row("code", Computer) << "PC-042" << 15.0 << 241.5 << 0.0 << ta << 8.0 << "regular" << L;
        row("brand", Computer) << "Lenovo ThinkCentre" << 102.5 << 241.5 << 0.0 << ta << 8.0 << "regular" << L;
        row("processor heading", Computer) << "PROCESSORE:" << 100.5 << 245.5 << 0.0 << ta << 8.0 << "bold" << L;
        row("disk", Computer) << "SSD 512 GB" << 102.5 << 255.5 << 0.0 << ta << 8.0 << "regular" << L;
        row("euro note", Footer) << "Tutti gli importi sono espressi in euro e decimali di euro." << 12.0 << 261.0
                << 0.0 << ta << 10.0 << "italic" << L;
        row("conai note", Footer) << "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO." << 12.0 << 270.6 << 0.0 << ta
                << 8.0 << "bold" << L;
    }
    void regionTexts() {
        QFETCH(int, region);
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, x2);
        QFETCH(QString, family);
        QFETCH(double, size);
        QFETCH(QString, style);
        QFETCH(int, align);
        RecordingCanvas c;
        const double u = unitOf(c);
        // Each run paints a fresh fixture with the invoice kind on a fresh canvas, so only the
        // region under test is recorded.
        paintRegion(Region(region), c, fixture(), InvoicePageKind());
        const Item *it = findText(c, text);
        // On a miss, the failure message lists every recorded text so a changed wording is easy to
        // spot.
        QVERIFY2(it, qPrintable(QStringList(c.texts()).join(" | ")));
        // Every text rectangle runs down to the page bottom, and to the page's right edge unless
        // x2 gives a narrower place. Only the left, top and, where given, the right edge place a
        // text.
        const QRectF expected(QPointF(at(x, u), at(y, u)),
                              QPointF(x2 == 0 ? c.pageWidth() : at(x2, u), c.pageHeight()));
        QCOMPARE(it->rect, expected);
        QCOMPARE(it->font, font(family, size, style));
        QCOMPARE(int(it->align), align);
        QVERIFY(!it->wordWrap);
        QCOMPARE(it->color, QColor(Qt::black));
    }

    // Every text of a region in its order: nothing added, nothing left out, empty values
    // drawn as empty texts in their places.
    void regionOrder() {
        RecordingCanvas c;
        // Regions painted on the same canvas append their texts in call order, so the list below
        // is Issuer followed by Title.
        paintRegion(Issuer, c, fixture(), QuotePageKind());
        paintRegion(Title, c, fixture(), QuotePageKind());
        QCOMPARE(c.texts(), (QStringList{"Orbis Informatica Srl", "Via Roma 12", "20100 San Donato  Milanese MI",
                                         "P.I. 01234567890  C.F. RSSMRA80A01F205X", "Tel. 02 1234567",
                                         "info@orbis.example", "PREVENTIVO N. 17/2026", "Data emissione: 11/12/2026"}));

        // With an empty map every label and value slot is still recorded. The town line of three
        // empty values keeps its two joining blanks ("  "), and the customer's tax lines are
        // absent.
        RecordingCanvas empty;
        for (Region r : {Customer, References, Payment, Notes})
            paintRegion(r, empty, MapPageTexts(), QuotePageKind());
        // The four regions give 4 + 2 + 5 + 2 = 13 texts, which is why the next comparison skips
        // 13 entries.
        QCOMPARE(empty.texts(), (QStringList{"Spettabile", "", "", "  ", "Riferimenti:", "", "Pagamento:", "",
                                             "Banca d'appoggio:", "", "IBAN: ", "Note:", ""}));
        paintRegion(Issuer, empty, MapPageTexts(), ReceiptPageKind());
        paintRegion(Title, empty, MapPageTexts(), ReceiptPageKind());
        // The empty tax line "P.I.   C.F. " is "P.I. " + "" + two blanks + "C.F. ", so labels and
        // gaps stay even with no values.
        QCOMPARE(empty.texts().mid(13), (QStringList{"", "", "  ", "P.I.   C.F. ", "", "", "RICEVUTA N. ",
                                                     "Data emissione: "}));

        RecordingCanvas rows;
        paintRegion(Rows, rows, fixture(), QuotePageKind());
        const QStringList t = rows.texts();
        // Six headings plus six texts for each of the 30 rows, so blank rows are drawn as empty
        // texts rather than skipped.
        QCOMPARE(t.size(), 6 + 30 * 6);
        QCOMPARE(t.mid(6, 6), (QStringList{"2", "RAM-8G", "Memoria DDR4 8 GB", "25,50", "10", "45,90"}));
        QCOMPARE(t.mid(12, 6), (QStringList{"", "", "", "", "", ""})); // row 2 stays blank
        QCOMPARE(t.mid(18, 6), (QStringList{"1", "", "Manodopera", "", "", "30,00"}));
        // Index 6 + 29 * 6 + 2 is the third text of row 30, its description, placed at 218 units.
        QCOMPARE(rows.items()[6 + 29 * 6 + 2].rect.top(), at(218, unitOf(rows)));
        // This checks the font the canvas is left with after the rows are painted.
        QCOMPARE(rows.font(), CourierNew(9, true)); // the totals headings' font

        RecordingCanvas totals;
        paintRegion(Totals, totals, MapPageTexts(), QuotePageKind());
        // Six headings, the last one chosen by the kind, then six empty values.
        QCOMPARE(totals.texts(), (QStringList{"TOTALE IMPONIBILE", "% IVA", "TOTALE IMPOSTA", "TOTALE IVA INCLUSA",
                                              "TOTALE ESENTE", "TOTALE PREVENTIVO", "", "", "", "", "", ""}));

        RecordingCanvas foot;
        paintRegion(Computer, foot, MapPageTexts(), QuotePageKind());
        paintRegion(Footer, foot, MapPageTexts(), QuotePageKind());
        // Computer and Footer together record 15 texts, the footer's two notes last; the privacy
        // note is at index 13 and the closing line at index 14.
        QCOMPARE(foot.texts().size(), 15);
        QCOMPARE(foot.texts()[14], QString("CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."));
        QCOMPARE(foot.texts()[13],
                 QString("I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003 esclusivamente per "
                         "l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di "
                         "pubblicità."));
        QCOMPARE(foot.items()[13].font, font("Tahoma", 8, "italic"));
    }

    // The customer's tax code and VAT number lines are printed only when given; the other
    // keeps its own line.
    void customerTaxLines_data() {
        // "blanks only" and the three-blank VAT value show that values of blanks or tabs count as
        // missing.
        QTest::addColumn<QString>("codFisc");
        QTest::addColumn<QString>("iva");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("both") << "BNCLCU75C03L219K" << "09876543210"
                              << QStringList{"Codice fiscale: BNCLCU75C03L219K", "Partita IVA:    09876543210"};
        QTest::newRow("vat only") << "" << "09876543210" << QStringList{"Partita IVA:    09876543210"};
        QTest::newRow("tax code only") << "BNCLCU75C03L219K" << "   "
                                       << QStringList{"Codice fiscale: BNCLCU75C03L219K"};
        QTest::newRow("blanks only") << " \t " << " " << QStringList{};
    }
    void customerTaxLines() {
        QFETCH(QString, codFisc);
        QFETCH(QString, iva);
        QFETCH(QStringList, printed);
        MapPageTexts t = fixture();
        t.setText("txtCodFiscCliente", codFisc);
        t.setText("txtIvaCliente", iva);
        RecordingCanvas c;
        const double u = unitOf(c);
        // References are painted too, so the check below proves its label stays at 57 units
        // whichever tax lines are printed.
        PaintCustomerBlock(c, u, t);
        PaintReferences(c, u, t);
        QStringList got;
        // Lines are collected in painted order, so comparing got with printed checks order as well
        // as presence; each line's top is checked as it is found.
        for (const Item &it : c.items()) {
            if (it.text.startsWith("Codice fiscale: ")) {
                QCOMPARE(it.rect.top(), at(47, u));
                got << it.text;
            } else if (it.text.startsWith("Partita IVA:")) {
                QCOMPARE(it.rect.top(), at(51, u)); // not moved up when the tax code is missing
                got << it.text;
            }
        }
        QCOMPARE(got, printed);
        QCOMPARE(findText(c, "Riferimenti:")->rect.top(), at(57, u));
    }

    // The boxes of each region, in order, with the fills' colours.
    void regionBoxes_data() {
        QTest::addColumn<int>("region");
        QTest::addColumn<QStringList>("boxes");
        // The region numbers here pick a pair of paint calls in regionBoxes, not the Region enum.
        // The title box is recorded as a fill followed by an outline of the same rectangle.
        QTest::newRow("frame and title box") << 0
                              << QStringList{"O 10.0 10.0 189.0 274.0", "F 94.0 12.0 187.0 26.0 #ffdab9",
                                             "O 94.0 12.0 187.0 26.0"};
        // The rule under the heading is a black filled box 0.1 units high.
        QTest::newRow("payment and rule") << 1
                                          << QStringList{"O 94.0 67.0 187.0 87.0", "F 12.0 89.0 187.0 89.1 #000000"};
        QStringList grid;
        // Seven sides make six columns. Each column gives a heading cell from 95 to 100 and a body
        // cell from 100 to 222, in that order: 12 outlines.
        const QStringList sides{"12.0", "24.0", "55.5", "138.0", "155.5", "167.0", "187.0"};
        for (int i = 0; i < 6; ++i)
            grid << QString("O %1 95.0 %2 100.0").arg(sides[i], sides[i + 1])
                 << QString("O %1 100.0 %2 222.0").arg(sides[i], sides[i + 1]);
        QTest::newRow("row grid") << 2 << grid;
        // Two rows of six cells: headings from 224 to 229 and values from 229 to 236. The sixth
        // cell of each row is filled in its own colour and then outlined.
        QTest::newRow("totals")
            << 3
            << QStringList{"O 12.0 224.0 44.0 229.0",           "O 44.0 224.0 57.0 229.0",
                           "O 57.0 224.0 89.0 229.0",           "O 89.0 224.0 121.0 229.0",
                           "O 121.0 224.0 153.0 229.0",         "F 153.0 224.0 187.0 229.0 #ffa500",
                           "O 153.0 224.0 187.0 229.0",         "O 12.0 229.0 44.0 236.0",
                           "O 44.0 229.0 57.0 236.0",           "O 57.0 229.0 89.0 236.0",
                           "O 89.0 229.0 121.0 236.0",          "O 121.0 229.0 153.0 236.0",
                           "F 153.0 229.0 187.0 236.0 #ffdab9", "O 153.0 229.0 187.0 236.0"};
        // Three bands 7 units tall, each outlined across the full width and again from 99.5 to the
        // right.
        QTest::newRow("computer")
            << 4
            << QStringList{"O 12.0 238.0 187.0 245.0", "O 99.5 238.0 187.0 245.0", "O 12.0 245.0 187.0 252.0",
                           "O 99.5 245.0 187.0 252.0", "O 12.0 252.0 187.0 259.0", "O 99.5 252.0 187.0 259.0"};
    }
    void regionBoxes() {
        QFETCH(int, region);
        QFETCH(QStringList, boxes);
        RecordingCanvas c;
        const double u = unitOf(c);
        // Starting from black means that a fill colour left behind by a paint function would show
        // in the last item's colour.
        c.setFillColor(Qt::black);
        switch (region) {
        case 0:
            PaintPageFrame(c, u);
            PaintTitleBox(c, u);
            break;
        case 1:
            PaintPaymentBox(c, u);
            PaintHeadRule(c, u);
            break;
        case 2: PaintRowTableGrid(c, u); break;
        case 3: PaintTotalsCells(c, u); break;
        case 4: PaintComputerBoxes(c, u); break;
        }
        QCOMPARE(describeBoxes(c), boxes);
        QCOMPARE(c.items().size(), boxes.size()); // no texts among the boxes
        QCOMPARE(c.items().last().color, QColor(Qt::black)); // black put back after each fill
    }

    // The logo's top-left 297 x 184 pixels fill the logo's place; a smaller picture gives
    // only its own pixels, over its share of the place.
    void logo_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRectF>("source");
        QTest::addColumn<QSizeF>("share"); // of the destination's width and height
        QTest::newRow("built-in size") << QSize(297, 184) << QRectF(0, 0, 297, 184) << QSizeF(1, 1);
        QTest::newRow("twice as large") << QSize(594, 368) << QRectF(0, 0, 297, 184) << QSizeF(1, 1);
        // A 2 x 2 picture is drawn at its own pixel size in pixel units, so it covers 2/297 of the
        // place's width and 2/184 of its height.
        QTest::newRow("cleared 2x2") << QSize(2, 2) << QRectF(0, 0, 2, 2) << QSizeF(2.0 / 297, 2.0 / 184);
        // The wide picture is cut to 297 columns and keeps its 92 rows, half of 184, so it fills
        // the full width and half the height.
        QTest::newRow("wide and short") << QSize(600, 92) << QRectF(0, 0, 297, 92) << QSizeF(1, 0.5);
    }
    void logo() {
        QFETCH(QSize, picture);
        QFETCH(QRectF, source);
        QFETCH(QSizeF, share);
        // The pixels' colour is never checked; only the sizes and rectangles matter.
        QImage img(picture, QImage::Format_RGB32);
        img.fill(Qt::blue);
        RecordingCanvas c;
        const double u = unitOf(c);
        PaintLogo(c, u, img);
        QCOMPARE(c.items().size(), 1);
        const Item &it = c.items().first();
        QCOMPARE(it.op, Op::Image);
        QCOMPARE(it.source, source);
        // The logo's place runs from 12 to 90 units across and from 12 to 60 down. Its size is the
        // difference of two rounded points, not at(78, u), so it matches the paint code's
        // rounding.
        const double w = at(90, u) - at(12, u), h = at(60, u) - at(12, u);
        QCOMPARE(it.rect, QRectF(at(12, u), at(12, u), w * share.width(), h * share.height()));
    }

    // The whole copy: boxes first, then texts, ending the job; only the title word and the
    // total's heading differ between the kinds.
    void wholePage_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("total");
        QTest::addColumn<double>("totalX");
        // The total heading's left edge differs for each kind.
        QTest::newRow("quote") << "quote" << "PREVENTIVO N. 17/2026" << "TOTALE PREVENTIVO" << 157.5;
        QTest::newRow("invoice") << "invoice" << "FATTURA N. 17/2026" << "TOTALE FATTURA" << 159.4;
        QTest::newRow("receipt") << "receipt" << "RICEVUTA N. 17/2026" << "TOTALE RICEVUTA" << 159.2;
    }
    void wholePage() {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, total);
        QFETCH(double, totalX);
        QImage logo(297, 184, QImage::Format_RGB32);
        logo.fill(Qt::white);
        RecordingCanvas c;
        const double u = unitOf(c);
        c.setFillColor(Qt::red); // the page sets its own black
        PaintDocumentPage(c, u, fixture(), logo, kindNamed(kind));
        const QVector<Item> &items = c.items();
        // The logo comes first, before any box.
        QCOMPARE(items.first().op, Op::Image);
        // The page ends the job itself: the last item is End and exactly one page is counted.
        QCOMPARE(items.last().op, Op::End);
        QCOMPARE(c.pages(), 1);
        int firstText = -1, boxes = 0;
        // The index of the first text is remembered, and any Rect after it fails, so all boxes
        // must precede all texts.
        for (int i = 0; i < items.size(); ++i) {
            if (items[i].op == Op::Text && firstText < 0)
                firstText = i;
            if (items[i].op == Op::Rect) {
                QVERIFY2(firstText < 0, "a box after a text");
                ++boxes;
            }
            // Every text is black, even though a red fill colour was set before painting.
            if (items[i].op == Op::Text)
                QCOMPARE(items[i].color, QColor(Qt::black));
        }
        // 3 frame and title + 2 payment and rule + 12 grid + 14 totals + 6 computer = 37, the same
        // counts regionBoxes checks region by region.
        QCOMPARE(boxes, 3 + 2 + 12 + 14 + 6);
        QCOMPARE(items[firstText].text, QString("Orbis Informatica Srl"));
        // The closing note is the last text, right before End.
        QCOMPARE(items[items.size() - 2].text, QString("CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."));
        // 8 issuer and title + 15 customer to notes (both tax lines printed) + 186 rows + 12
        // totals + 15 computer and footer = 236 texts.
        QCOMPARE(c.texts().size(), 8 + 15 + 186 + 12 + 15);
        QVERIFY(findText(c, title));
        QCOMPARE(findText(c, total)->rect.left(), at(totalX, u));
    }

    // Long values stay on one line, cut only by their rectangles.
    void longValuesAreNotShortened() {
        MapPageTexts t = fixture();
        // Each value is 250 characters, far wider than its place on the page.
        const QString note(250, QLatin1Char('n')), desc(250, QLatin1Char('d'));
        t.setText("txtNote", note);
        // Row 5 is empty in the fixture, so this description is the only long text in the rows.
        t.setText("txtDesc05", desc);
        RecordingCanvas c;
        const double u = unitOf(c);
        PaintDocumentPage(c, u, t, QImage(), InvoicePageKind());
        // findText matching the full 250-character string shows it was recorded unshortened; the
        // right edge at the page width shows its rectangle was not narrowed either.
        QCOMPARE(findText(c, note)->rect.right(), double(c.pageWidth()));
        QCOMPARE(findText(c, desc)->rect.right(), double(c.pageWidth()));
        QVERIFY(!findText(c, desc)->wordWrap);
    }

    // One copy per kind on a real printer as PDF: every text reaches the page.
    void printsAsPdf_data() { wholePage_data(); }
    void printsAsPdf() {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, total);
        // The guard lives until the slot returns, so it covers both the painting and the PDF
        // check.
        orbtest::ServicesGuard s; // fonts mapped
        QTemporaryDir out;
        const QString path = out.filePath("page.pdf");
        {
            // The printer and canvas live in an inner block and are destroyed on leaving it,
            // canvas first, before the file is read back.
            QPrinter printer(QPrinter::HighResolution);
            printer.setResolution(1200);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            printer.setOutputFileName(path);
            PainterCanvas canvas(&printer);
            QImage logo(297, 184, QImage::Format_RGB32);
            logo.fill(Qt::blue);
            // The unit is taken from this canvas, so the layout follows the printer's resolution
            // rather than the recording canvas.
            PaintDocumentPage(canvas, PageUnit(canvas), fixture(), logo, kindNamed(kind));
        }
        // pdftotext sets runs of blanks as one.
        auto oneBlank = [](QString s) { return s.replace(QRegularExpression(" +"), " "); };
        // An empty result is taken as the text tool being absent, and the run is skipped rather
        // than failed.
        const QString text = oneBlank(orbtest::pdfText(path));
        if (text.isEmpty())
            QSKIP("pdftotext is not available");
        const QStringList lines = text.split('\n');
        // True when at least one extracted line holds every part, which shows those texts were
        // laid out side by side.
        auto lineWith = [&](const QStringList &parts) {
            for (const QString &line : lines) {
                bool all = true;
                for (const QString &p : parts)
                    all &= line.contains(p);
                if (all)
                    return true;
            }
            return false;
        };
        // Each expected text is passed through oneBlank as well, so the padded label and the
        // two-blank gap in the tax line compare as single blanks.
        for (const QString &expected :
             {title, QString("Data emissione: 11/12/2026"), QString("Orbis Informatica Srl"),
              QString("P.I. 01234567890  C.F. RSSMRA80A01F205X"), QString("Spettabile"), QString("Bianchi Luca"),
              QString("Codice fiscale: BNCLCU75C03L219K"), QString("Partita IVA:    09876543210"),
              QString("Banca d'appoggio:"), QString("IBAN: IT60X0542811101000000123456"),
              QString("Memoria DDR4 8 GB"), QString("Ultima riga"), total, QString("TOTALE IVA INCLUSA"),
              QString("Lenovo ThinkCentre"), QString("Tutti gli importi sono espressi in euro e decimali di euro."),
              QString("CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.")})
            QVERIFY2(text.contains(oneBlank(expected)), qPrintable(expected + "\n" + text));
        // Side by side as laid out: a row's texts on one line, the headings of the strip too.
        QVERIFY(lineWith({"2", "RAM-8G", "Memoria DDR4 8 GB", "25,50", "10", "45,90"}));
        // The headings of the row table share one line of the extracted text.
        QVERIFY(lineWith({"Quant.", "Codice art.", "Descrizione", "Prezzo", "% Sc.", "Imp. tot."}));
        // The totals headings share a line, with the last one depending on the kind.
        QVERIFY(lineWith({"TOTALE IMPONIBILE", "% IVA", "TOTALE IMPOSTA", total}));
        // The totals values share one line in the order painted.
        QVERIFY(lineWith({"75,90", "22", "16,70", "92,60", "0,00"}));
    }
};

// QTEST_MAIN supplies main() and runs the slots. The moc include after it builds the meta-object
// code for the Q_OBJECT class declared in this .cpp, which QTest needs to find the slots.
QTEST_MAIN(TestDocumentPage)
#include "tst_DocumentPage.moc"
