#pragma once
// The contract on screen as a rich-text document "Contratto_Assistenza_Tecnica.rtf": a
// complete Italian service contract with the contract's values set into fixed clauses,
// Windows-1252, all on one line (no CR or LF byte anywhere).
//
// Inserted values are trimmed; \, { and } are escaped and a character that Windows-1252
// cannot hold is written as \uN? so that no typed text can end the document early or add
// control words. Other accented letters stay single Windows-1252 bytes.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

class QWidget;

namespace orb {

inline constexpr const char *kContractTextFile = "Contratto_Assistenza_Tecnica.rtf";

// The editor's texts that the document inserts, named after the contract record's fields.
// Each is taken as the control shows it; the document trims it.
struct ContractTextValues {
    QString Ditta, Cliente, Citta, Prov, Cap, Via, PartitaIva, CodFisc, Recapito, Email;
    QString Hardware, Antivirus, Sistemi, Software, Scadenza, Ore, Corrispettivo, Pagamento, Foro;
    QString Luogo, Data, Titolare;

    // The field names above, in the order the document uses them.
    static const QStringList &fieldNames();
    // Fills every value from `valueOf(field name)`, e.g. the text of control "txt" + name.
    static ContractTextValues from(const std::function<QString(const QString &field)> &valueOf);
};

// The file could not be written; the previous document, if any, is left as it was.
class ContractTextError : public std::runtime_error {
public:
    explicit ContractTextError(const QString &what);
};

// One inserted value as RTF text: trimmed, escaped, Windows-1252.
QByteArray RtfValue(const QString &text);

// The whole document.
QByteArray ContractRtf(const ContractTextValues &values);

// Writes the document at `path`, replacing a previous one whole: the bytes go to a
// temporary file beside it that is renamed over it once complete. Throws ContractTextError.
void WriteContractRtf(const QString &path, const ContractTextValues &values);

// The messages of the export command, exact characters.
inline const QString ContractTextConfirm = QStringLiteral(
    "Questa procedura creerà un documento in formato RTF contenente il Contratto di Assistenza.\r\n\r\n"
    "Si conferma la creazione del file?");
inline const QString ContractTextCreated = QStringLiteral(
    "Il file del Contratto di Assistenza è stato creato con successo.\r\n\r\n"
    "Si vuole aprire il documento?");
inline const QString ContractTextFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il documento non sia già aperto.");

// The export command of the contract text window: asks for confirmation, writes the
// document in the program's folder, offers to open it and opens it through the shell.
// A write failure is shown in a plain box. True when the document was opened, i.e. when
// the window closes; false when it stays open.
bool ExportContractText(const ContractTextValues &values, QWidget *parent = nullptr);

} // namespace orb
