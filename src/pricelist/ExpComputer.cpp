#include "pricelist/ExpComputer.h"

#include "pricelist/ComputerRecord.h"
#include "pricelist/ExpComputerHelp.h"
#include "platform/Services.h"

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
    s.columns = {
        col("colTipologia", QStringLiteral("Tipologia di computer"), 200, QStringLiteral("Tipologia computer"), 250),
        col("colCodice", QStringLiteral("Codice articolo"), 250, QStringLiteral("Codice articolo"), 250),
        col("colMarca", QStringLiteral("Marca e modello"), 250, QStringLiteral("Marca e modello"), 250),
        col("colPrezzo", QStringLiteral("Prezzo"), 150, QStringLiteral("Prezzo"), 200),
        col("colAnno", QStringLiteral("Anno produzione"), 150, QStringLiteral("Anno produzione"), 200),
        col("colOS", QStringLiteral("Sistema operativo"), 250, QStringLiteral("Sistema operativo"), 250),
        col("colSoftware", QStringLiteral("Software preinstallati"), 300, QStringLiteral("Software preinstallati"), 400),
        col("colProcessore", QStringLiteral("Processore"), 250, QStringLiteral("Processore"), 250),
        col("colRAM", QStringLiteral("RAM"), 250, QStringLiteral("RAM"), 250),
        col("colDisco", QStringLiteral("Disco rigido"), 250, QStringLiteral("Disco rigido"), 250),
        col("colMadre", QStringLiteral("Scheda madre"), 250, QStringLiteral("Scheda madre"), 250),
        col("colLettori", QStringLiteral("Lettori multimediali /Masterizzatori"), 250,
            QStringLiteral("Lettori multimediali o masterizzatori"), 300),
        col("colAudio", QStringLiteral("Scheda audio"), 250, QStringLiteral("Scheda audio"), 250),
        col("colVideo", QStringLiteral("Scheda video"), 250, QStringLiteral("Scheda video"), 250),
        col("colRete", QStringLiteral("Scheda di rete"), 250, QStringLiteral("Scheda di rete"), 250),
        col("colModem", QStringLiteral("Modem/Router"), 250, QStringLiteral("Modem/Router"), 250),
        col("colAlimentatore", QStringLiteral("Alimentatore"), 250, QStringLiteral("Alimentatore"), 250),
        col("colMemoria", QStringLiteral("Schede di memoria"), 250, QStringLiteral("Schede di memoria"), 300),
        col("colSchede", QStringLiteral("Altre schede"), 250, QStringLiteral("Altre schede"), 300),
        col("colPorteUno", QStringLiteral("Porte"), 300, QStringLiteral("Porte"), 400),
        col("colPorte", QStringLiteral("Altre porte di comunicazione"), 300,
            QStringLiteral("Altre porte di comunicazione"), 400),
        col("colAccessori", QStringLiteral("Accessori"), 300, QStringLiteral("Accessori"), 400),
        col("colPeriferiche", QStringLiteral("Periferiche"), 300, QStringLiteral("Periferiche"), 400),
        col("colNote", QStringLiteral("Note"), 350, QStringLiteral("Note"), 400),
        col("colDisponibile", QStringLiteral("Disponibile subito"), 200, QStringLiteral("Disponibile subito"), 200),
    };
    return s;
}

} // namespace

TfrmExpComputer::TfrmExpComputer(QWidget *owner) : ExportWindow(owner, Design()) {}

QString TfrmExpComputer::archivePath() const { return programFile(QLatin1String(kComputerFile)); }

const RecordLayout &TfrmExpComputer::layout() const { return ComputerLayout(); }

const QVector<RecordText> *TfrmExpComputer::cellTexts() const {
    using namespace ComputerField;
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
    return &cells;
}

const HelpTopic &TfrmExpComputer::helpTopic() const { return ExpComputerHelpTopic(); }

} // namespace orb
