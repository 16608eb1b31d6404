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
    auto col = [](const char *name, const QString &grid, int gridWidth, const QString &file, int fileWidth) {
        return PreviewColumn{QLatin1String(name), grid, gridWidth, file, fileWidth, false};
    };
    // A column of one field, headed in the preview and the file with the editor's caption.
    auto field = [](const char *name, int gridWidth = 250, int fileWidth = 250) {
        const QString heading = ComputerTable().heading(QLatin1String(name));
        return PreviewColumn{QStringLiteral("col") + QLatin1String(name), heading, gridWidth, heading, fileWidth, false};
    };
    s.columns = {
        col("colTipologia", QStringLiteral("Tipologia di computer"), 200, QStringLiteral("Tipologia computer"), 250),
        field("Codice"),
        col("colMarca", QStringLiteral("Marca e modello"), 250, QStringLiteral("Marca e modello"), 250),
        field("Prezzo", 150, 200),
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

TfrmExpComputer::TfrmExpComputer(QWidget *owner) : ExportWindow(owner, Design()) {}

QString TfrmExpComputer::archivePath() const { return programFile(QLatin1String(kComputerFile)); }

const RecordLayout &TfrmExpComputer::layout() const { return ComputerLayout(); }

QStringList TfrmExpComputer::previewCells(const RecordView &r) const {
    using namespace ComputerField;
    return {
        r.text(Tipologia),
        r.text(Codice),
        r.text(Marca) + QLatin1Char(' ') + r.text(Modello),
        r.text(Prezzo),
        r.text(Anno),
        r.text(OS),
        r.text(Software),
        r.text(Processore),
        r.text(RAM),
        r.text(Disco),
        r.text(Madre),
        r.text(Lettori),
        r.text(Audio),
        r.text(Video),
        r.text(Rete),
        r.text(Modem),
        r.text(Alimentatore),
        r.text(Memoria),
        r.text(Schede),
        QStringLiteral("USB: ") + r.text(USB) + QStringLiteral("  HDMI: ") + r.text(HDMI) +
            QStringLiteral("  FireWire: ") + r.text(FireWire) + QStringLiteral("  Thunderbolt: ") +
            r.text(Thunderbolt),
        r.text(Porte),
        r.text(Accessori),
        QStringLiteral("Monitor: ") + r.text(Monitor) + QStringLiteral("  Tastiera: ") + r.text(Tastiera) +
            QStringLiteral("  Mouse: ") + r.text(Mouse),
        r.text(Note),
        r.text(Disponibile),
    };
}

const HelpTopic &TfrmExpComputer::helpTopic() const { return ExpComputerHelpTopic(); }

} // namespace orb
