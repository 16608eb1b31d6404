/*
 * Describes the printed job sheet as data and paints it. JobSheetBoxes lists the frames, bands and
 * rules. JobSheetTexts walks a table of TextRow entries, each reading the editor's trimmed control
 * values through a Value callback, then appends the conditions, the signature captions, the
 * print-time footer and the privacy lines. PaintJobSheetPage computes the page unit from the
 * canvas once, starts the page, and hands that unit to the logo, box and text painters in that
 * order.
 */
#include "jobs/JobSheetPage.h"

#include "common/CompanyLogo.h"
#include "common/Numbers.h"
#include "common/PageTexts.h"
#include "common/PageUnit.h"
#include "common/Text.h"

#include <functional>

namespace orb {
namespace {

// Fill of the three section headings drawn by band(), shared so they all match.
const QColor Band(0xFF, 0xA5, 0x00);

// A strip 175 wide and 7 tall, from x 12 to 187, starting at y = t. For example, band(96) covers
// 96 to 103, where the device rows begin, and its section title sits 1.5 below the top, at 97.5.
PageBox band(double t) { return {QRectF(QPointF(12, t), QPointF(187, t + 7)), Band, true}; }

// A control's trimmed text, by name.
using Value = std::function<QString(const char *)>;

// A text of the page: where, how, and what it says from the editor's values.
struct TextRow {
    // Position in page units and font size. In the left column, captions use x 13 and values x 15,
    // with each value 3 below its caption.
    double x, y, size;
    PageStyle style;
    // Called with the row's Value. Fixed captions ignore it, and so do the warranty and paid rows,
    // which read the editor's check boxes instead.
    std::function<QString(const Value &)> text;
    const char *when = nullptr; // printed only when this control is not blank
};

// The warranty and paid flags print as SI' or NO.
QString yesNo(bool on) { return on ? QStringLiteral("SI'") : QStringLiteral("NO"); }

} // namespace

// Seven lines, pre-broken to fit the conditions box. JobSheetTexts prints line i at y 205.5 + 3i,
// so the last lands at 223.5, inside the box that spans 202 to 227. An eighth line would land at
// 226.5 and still fit; a ninth, at 229.5, would cross the box edge.
QStringList JobSheetConditions() {
    return {
        QStringLiteral("La presente Scheda di Lavoro è stampata in duplice copia di cui una è rilasciata al Cliente nel "
                       "momento in cui la Ditta prende in consegna il dispositivo da riparare. La Ditta"),
        QStringLiteral("si impegna ad aggiornare la Scheda nelle diverse fasi dell'intervento di riparazione e il Cliente "
                       "potrà richiederne in qualsiasi momento una nuova copia cartacea o digitale per"),
        QStringLiteral("essere informato sullo stato dei lavori. I costi relativi al servizio prestato, coperti o meno da "
                       "garanzia, sono indicati nel preventivo già fornito al Cliente. Il Cliente è tenuto"),
        QStringLiteral("a verificare l'esattezza dei dati riportati nella Scheda e ad apporre due firme negli appositi "
                       "spazi su entrambe le copie cartacee a conferma dell'intervento tecnico da lui"),
        QStringLiteral("richiesto e quale accettazione delle presenti condizioni per il servizio di riparazione. A "
                       "conclusione dei lavori, la Scheda sarà nuovamente stampata in duplice copia di cui"),
        QStringLiteral("una sarà rilasciata al Cliente con i dettagli relativi all'intervento tecnico eseguito e agli "
                       "eventuali ricambi sostituiti. La data di emissione si riferisce alla prima registrazione"),
        QStringLiteral("della Scheda in archivio mentre la data della stampa corrente è quella riportata in calce al "
                       "documento."),
    };
}

// JobSheetTexts reads entries 0 and 1 by index, so this must return at least two; any further
// entry is not printed.
QStringList JobSheetPrivacy() {
    return {
        QStringLiteral("I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003 esclusivamente per "
                       "l'erogazione del servizio e non saranno forniti a terzi"),
        QStringLiteral("o utilizzati per l'invio di pubblicità."),
    };
}

// A row drawn as a full-width outline plus a second outline from x 99.5 to 187 shows a divider at
// 99.5. That divider splits the row into two columns, whose captions sit at x 13 and 100.5.
QList<PageBox> JobSheetBoxes() {
    return {
        PageFrameBox(),
        NumberBox(),
        OutlineBox(94, 67, 187, 87), // payment and contacts
        SolidBox(12, 89, 187, 89.1), // rule under the header
        band(96),                    // device
        OutlineBox(12, 103, 187, 110), OutlineBox(99.5, 103, 187, 110),
        OutlineBox(12, 110, 187, 117), OutlineBox(99.5, 110, 187, 117),
        OutlineBox(12, 117, 187, 124), OutlineBox(99.5, 117, 187, 124),
        OutlineBox(12, 124, 187, 131),
        band(133),                // requested work
        OutlineBox(12, 140, 187, 147), OutlineBox(12, 147, 187, 154), OutlineBox(12, 154, 187, 161),
        OutlineBox(12, 161, 187, 168), OutlineBox(99.5, 161, 187, 168),
        band(170),                // repair
        OutlineBox(12, 177, 187, 184), OutlineBox(12, 184, 187, 191),
        OutlineBox(12, 193, 187, 200), OutlineBox(70, 193, 187, 200), OutlineBox(128, 193, 187, 200),
        OutlineBox(12, 256, 187, 263), // print date
        OutlineBox(12, 202, 187, 227), // conditions
        SolidBox(13, 247, 80, 247.1), SolidBox(120, 247, 187, 247.1), // signature lines
    };
}

// Builds every table row with the same Value lookup, skipping the optional rows whose control is
// blank. It then appends the texts placed by a count or a fixed spot: the conditions, the two
// signature captions, the footer and the privacy lines.
QList<PageText> JobSheetTexts(const PageTexts &editor, const QDateTime &printedAt) {
    using S = PageStyle;
    const QString bullet = QStringLiteral("  \u2022  ");
    // fixed makes a row that prints a constant; field makes a row that prints one control's value.
    // Both capture their argument by value, so the rows keep no reference to these locals.
    auto fixed = [](const QString &t) { return [t](const Value &) { return t; }; };
    auto field = [](const char *name) { return [name](const Value &v) { return v(name); }; };

    // The list order is the drawing order. The customer's tax-code and VAT rows name their own
    // control as `when`. A blank one leaves an empty gap at y 47 or 51; later rows do not move up.
    const QList<TextRow> rows{
        {12, 64, 12, S::Bold, field("txtDitta")},
        {12, 68, 12, S::Bold, field("txtViaDitta")},
        {12, 72, 12, S::Bold,
         [](const Value &v) { return v("txtCapDitta") + ' ' + v("txtCittaDitta") + ' ' + v("txtProvDitta"); }},
        {12, 76, 12, S::Bold,
         [](const Value &v) { return "P.I. " + v("txtIvaDitta") + "  C.F. " + v("txtCodFiscDitta"); }},
        {12, 80, 12, S::Regular, field("txtLibero01")},
        {12, 84, 12, S::Regular, field("txtLibero02")},
        {96, 15, 12, S::Bold, [](const Value &v) { return "SCHEDA LAVORO N. " + v("txtNumScheda"); }},
        {96, 20, 12, S::Bold, [](const Value &v) { return "Data emissione: " + v("txtData"); }},
        {94, 29, 12, S::Regular, fixed(QStringLiteral("Spettabile Cliente:"))},
        {94, 33, 12, S::Bold, field("txtCliente")},
        {94, 37, 12, S::Bold, field("txtViaCliente")},
        {94, 41, 12, S::Bold,
         [](const Value &v) { return v("txtCapCliente") + ' ' + v("txtCittaCliente") + ' ' + v("txtProvCliente"); }},
        {94, 47, 12, S::Regular, [](const Value &v) { return "Codice fiscale:  " + v("txtCodFiscCliente"); },
         "txtCodFiscCliente"},
        {94, 51, 12, S::Regular, [](const Value &v) { return "Partita IVA:      " + v("txtIvaCliente"); },
         "txtIvaCliente"},
        {94, 57, 12, S::Bold, fixed(QStringLiteral("Stato lavori:"))},
        {94, 61, 12, S::Regular, [bullet](const Value &v) { return bullet + v("txtStato"); }},
        {96, 69, 10, S::Bold, fixed(QStringLiteral("Pagamento:"))},
        {96, 72, 10, S::Regular, [bullet](const Value &v) { return bullet + v("txtPagamento"); }},
        {96, 76, 10, S::Bold, fixed(QStringLiteral("Recapiti Cliente:"))},
        {96, 79, 10, S::Regular, [](const Value &v) { return "  \u2022  Tel.        " + v("txtRecapito"); }},
        {96, 82, 10, S::Regular, [](const Value &v) { return "  \u2022  E-mail:   " + v("txtEmail"); }},
        {12, 90.5, 10, S::Bold, fixed(QStringLiteral("Estremi ricevuta o fattura:"))},
        {50, 90.5, 10, S::Regular, field("txtFattura")},
        {13, 97.5, 12, S::Bold, fixed(QStringLiteral("DATI DISPOSITIVO"))},
        {13, 103.5, 8, S::Bold, fixed(QStringLiteral("CODICE ARTICOLO:"))},
        {15, 106.5, 8, S::Regular, field("txtCodice")},
        {100.5, 103.5, 8, S::Bold, fixed(QStringLiteral("MARCA E MODELLO:"))},
        {102.5, 106.5, 8, S::Regular, field("txtMarca")},
        {13, 110.5, 8, S::Bold, fixed(QStringLiteral("SISTEMA OPERATIVO:"))},
        {15, 113.5, 8, S::Regular, field("txtOS")},
        {100.5, 110.5, 8, S::Bold, fixed(QStringLiteral("PROCESSORE:"))},
        {102.5, 113.5, 8, S::Regular, field("txtProcessore")},
        {13, 117.5, 8, S::Bold, fixed(QStringLiteral("RAM:"))},
        {15, 120.5, 8, S::Regular, field("txtRAM")},
        {100.5, 117.5, 8, S::Bold, fixed(QStringLiteral("DISCO RIGIDO:"))},
        {102.5, 120.5, 8, S::Regular, field("txtDisco")},
        {13, 124.5, 8, S::Bold, fixed(QStringLiteral("ACCESSORI:"))},
        {15, 127.5, 8, S::Regular, field("txtAccessori")},
        {13, 134.5, 12, S::Bold, fixed(QStringLiteral("INTERVENTO RICHIESTO DAL CLIENTE"))},
        {13, 140.5, 8, S::Bold, fixed(QStringLiteral("GUASTO DA RIPARARE:"))},
        {15, 143.5, 8, S::Regular, field("txtGuasto")},
        {13, 147.5, 8, S::Bold, fixed(QStringLiteral("DATI DA SALVARE:"))},
        {15, 150.5, 8, S::Regular, field("txtDati")},
        {13, 154.5, 8, S::Bold, fixed(QStringLiteral("SOFTWARE DA REINSTALLARE:"))},
        {15, 157.5, 8, S::Regular, field("txtSoftware")},
        {13, 161.5, 8, S::Bold, fixed(QStringLiteral("PASSWORD ALL'ACCENSIONE:"))},
        {15, 164.5, 8, S::Regular, field("txtPassword")},
        {100.5, 161.5, 8, S::Bold, fixed(QStringLiteral("FIRMA DEL CLIENTE PER CONFERMA:"))},
        {13, 171.5, 12, S::Bold, fixed(QStringLiteral("DETTAGLI RIPARAZIONE"))},
        {13, 177.5, 8, S::Bold, fixed(QStringLiteral("INTERVENTO TECNICO ESEGUITO:"))},
        {15, 180.5, 8, S::Regular, field("txtIntervento")},
        {13, 184.5, 8, S::Bold, fixed(QStringLiteral("RICAMBI SOSTITUITI:"))},
        {15, 187.5, 8, S::Regular, field("txtRicambi")},
        {13, 194.5, 12, S::Regular, [](const Value &v) { return "ORE OCCORRENTI:  " + v("txtOre"); }},
        {71, 194.5, 12, S::Regular,
         [&editor](const Value &) { return "PRODOTTO IN GARANZIA:  " + yesNo(editor.checked(QStringLiteral("chkGaranzia"))); }},
        {129, 194.5, 12, S::Regular,
         [&editor](const Value &) { return "CONTO SALDATO:  " + yesNo(editor.checked(QStringLiteral("chkSaldato"))); }},
        {13, 202.5, 8, S::Bold, fixed(QStringLiteral("CONDIZIONI PER IL SERVIZIO DI RIPARAZIONE:"))},
    };

    // Every row goes through this lookup, so all printed values are trimmed. Control names are
    // plain literals, converted as Latin-1.
    const Value value = [&editor](const char *name) { return Trim(editor.text(QString::fromLatin1(name))); };
    QList<PageText> out;
    for (const TextRow &row : rows) {
        // Checked against the trimmed text, so a value made only of spaces counts as blank and its
        // row is dropped.
        if (row.when && value(row.when).isEmpty())
            continue;
        out.append({QPointF(row.x, row.y), row.size, row.style, row.text(value)});
    }
    const QStringList conditions = JobSheetConditions();
    for (int i = 0; i < conditions.size(); ++i)
        out.append({QPointF(15, 205.5 + 3 * i), 8, S::Regular, conditions[i]});
    out.append({QPointF(13, 234.5), 10, S::Bold, QStringLiteral("TIMBRO E FIRMA DELLA DITTA")});
    out.append({QPointF(120, 234.5), 10, S::Bold, QStringLiteral("FIRMA DEL CLIENTE PER ACCETTAZIONE")});
    // The date and time come from printedAt, not the clock, so the caller decides the moment shown
    // on every copy.
    out.append({QPointF(13, 257.8), 12, S::Bold,
                QStringLiteral("Scheda di Lavoro stampata in data ") + DateToText(printedAt.date()) +
                    QStringLiteral(" alle ore ") + TimeToText(printedAt.time())});
    const QStringList privacy = JobSheetPrivacy();
    // Italic, 3.7 units apart, below the print-date box that ends at 263.
    out.append({QPointF(12, 264.8), 10, S::Italic, privacy[0]});
    out.append({QPointF(12, 268.5), 10, S::Italic, privacy[1]});
    return out;
}

void PaintJobSheetPage(Canvas &canvas, const PageTexts &editor, const QImage &logo, const QDateTime &printedAt) {
    // Computed once per page and passed to every painter, so the logo, boxes and texts share one
    // scale.
    const double unit = PageUnit(canvas);
    BeginPage(canvas);
    PaintCompanyLogo(canvas, unit, logo);
    PaintPageBoxes(canvas, unit, JobSheetBoxes());
    PaintPageTexts(canvas, unit, JobSheetTexts(editor, printedAt));
}

} // namespace orb
