/*
 * Exports the whole computer archive to a spreadsheet. Design fixes the window's names, file and
 * sheet, plus each column's object name, headings and widths for the preview grid and the file.
 * cellTexts gives the text a record puts into each column. The two lists line up entry by entry,
 * 25 each, so a column added to one needs its cell at the same position in the other.
 */
#include "pricelist/ExpComputer.h"

#include "platform/Services.h"
#include "pricelist/ComputerRecord.h"
#include "pricelist/ExpComputerHelp.h"

namespace orb {
namespace {

ExportWindowOptions Design() {
    ExportWindowOptions s;
    s.name = QStringLiteral("frmExpComputer");
    s.caption = QStringLiteral(" Esporta listino computer in Microsoft Excel");
    s.title = QStringLiteral("Esporta listino computer in Microsoft Excel");
    s.fileName = QStringLiteral("Computer.xls");
    s.sheetName = QStringLiteral("Listino computer");
    // A column whose preview and file headings are written out here, with the number flag off.
    auto col = [](const char *name, const QString &grid, int gridWidth, const QString &file, int fileWidth) {
        return PreviewColumn{QLatin1String(name), grid, gridWidth, file, fileWidth, false};
    };
    // A column of one field, headed in the preview and the file with the editor's caption.
    auto field = [](const char *name, int gridWidth = 250, int fileWidth = 250) {
        // The heading is the editor's caption from ComputerTable, so changing a caption there also
        // changes the export's header. The object name is "col" plus the field name.
        const QString heading = ComputerTable().heading(QLatin1String(name));
        return PreviewColumn{QStringLiteral("col") + QLatin1String(name), heading, gridWidth, heading, fileWidth, false};
    };
    // Takes the column by value and returns the copy with number set; only Prezzo is marked this
    // way.
    auto number = [](PreviewColumn c) {
        c.number = true;
        return c;
    };
    // colPorteUno holds the combined port counts and colPeriferiche the monitor, keyboard and
    // mouse. The "Porte" field has its own column, headed by its editor caption.
    s.columns = {
        col("colTipologia", QStringLiteral("Tipologia di computer"), 200, QStringLiteral("Tipologia computer"), 250),
        field("Codice"),
        col("colMarca", QStringLiteral("Marca e modello"), 250, QStringLiteral("Marca e modello"), 250),
        number(field("Prezzo", 150, 200)),
        field("Anno", 150, 200),
        field("OS"),
        field("Software", 300, 400),
        field("Processore"),
        field("RAM"),
        field("Disco"),
        field("Madre"),
        col("colLettori", QStringLiteral("Lettori multimediali /Masterizzatori"), 250,
            QStringLiteral("Lettori multimediali o masterizzatori"), 300),
        field("Audio"),
        field("Video"),
        field("Rete"),
        col("colModem", QStringLiteral("Modem/Router"), 250, QStringLiteral("Modem/Router"), 250),
        field("Alimentatore"),
        field("Memoria", 250, 300),
        field("Schede", 250, 300),
        col("colPorteUno", QStringLiteral("Porte"), 300, QStringLiteral("Porte"), 400),
        field("Porte", 300, 400),
        field("Accessori", 300, 400),
        col("colPeriferiche", QStringLiteral("Periferiche"), 300, QStringLiteral("Periferiche"), 400),
        field("Note", 350, 400),
        field("Disponibile", 200, 200),
    };
    return s;
}

} // namespace

// The window is built from Design's fixed options; the archive, layout, cells and help come from
// the overrides below.
TfrmExpComputer::TfrmExpComputer(QWidget *owner) : ExportWindow(owner, Design()) {}

QString TfrmExpComputer::archivePath() const { return programFile(QLatin1String(kComputerFile)); }

const RecordLayout &TfrmExpComputer::layout() const { return ComputerLayout(); }

// Built once as a static. The four port counts share one cell, e.g. "USB: 2  HDMI: 1  FireWire: 0
// Thunderbolt: 1", and monitor, keyboard and mouse share another. So the 37 record fields fill 25
// cells, and the File and Desc fields are not exported.
const QVector<RecordText> &TfrmExpComputer::cellTexts() const {
    using namespace ComputerField;
    // Starts a cell template holding only the field at `index`.
    auto f = [](int index) { return RecordText().field(index); };
    static const QVector<RecordText> cells{
        f(Tipologia),
        f(Codice),
        f(Marca).text(QStringLiteral(" ")).field(Modello),
        f(Prezzo),
        f(Anno),
        f(OS),
        f(Software),
        f(Processore),
        f(RAM),
        f(Disco),
        f(Madre),
        f(Lettori),
        f(Audio),
        f(Video),
        f(Rete),
        f(Modem),
        f(Alimentatore),
        f(Memoria),
        f(Schede),
        RecordText()
            .text(QStringLiteral("USB: ")).field(USB)
            .text(QStringLiteral("  HDMI: ")).field(HDMI)
            .text(QStringLiteral("  FireWire: ")).field(FireWire)
            .text(QStringLiteral("  Thunderbolt: ")).field(Thunderbolt),
        f(Porte),
        f(Accessori),
        RecordText()
            .text(QStringLiteral("Monitor: ")).field(Monitor)
            .text(QStringLiteral("  Tastiera: ")).field(Tastiera)
            .text(QStringLiteral("  Mouse: ")).field(Mouse),
        f(Note),
        f(Disponibile),
    };
    return cells;
}

// The help for this window is the topic registered in ExpComputerHelp.cpp.
const HelpTopic &TfrmExpComputer::helpTopic() const { return ExpComputerHelpTopic(); }

} // namespace orb
