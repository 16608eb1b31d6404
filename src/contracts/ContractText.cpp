/*
 * Builds the service contract as an RTF document from 22 named card values and saves it to a file
 * in the program folder. kMembers pairs each name with a member of ContractTextValues; fieldNames
 * and from walk it in the same order, so a caller fetches values by the names fieldNames lists and
 * from fills the struct. ContractRtf streams fixed RTF pieces and the values through Doc, which
 * escapes only the QString values, using RtfValue. WriteContractRtf saves the bytes through
 * QSaveFile and throws ContractTextError on failure. ExportContractText wraps it with a
 * confirmation, a failure message and an offer to open the result.
 */
#include "contracts/ContractText.h"

#include "common/Text.h"
#include "platform/Ansi.h"
#include "platform/Services.h"

#include <QSaveFile>

namespace orb {
namespace {

using Member = QString ContractTextValues::*;
// One row of kMembers: the name that fieldNames lists and from passes to valueOf, and the pointer
// to the member that the returned value fills.
struct NamedMember {
    const char *name;
    Member member;
};

// The row order sets the order of fieldNames and the order in which from calls valueOf. A new
// contract value needs a member in ContractTextValues and a row here before from can fill it.
constexpr NamedMember kMembers[] = {
    {"Ditta", &ContractTextValues::Ditta},
    {"Cliente", &ContractTextValues::Cliente},
    {"Citta", &ContractTextValues::Citta},
    {"Prov", &ContractTextValues::Prov},
    {"Cap", &ContractTextValues::Cap},
    {"Via", &ContractTextValues::Via},
    {"PartitaIva", &ContractTextValues::PartitaIva},
    {"CodFisc", &ContractTextValues::CodFisc},
    {"Recapito", &ContractTextValues::Recapito},
    {"Email", &ContractTextValues::Email},
    {"Hardware", &ContractTextValues::Hardware},
    {"Antivirus", &ContractTextValues::Antivirus},
    {"Sistemi", &ContractTextValues::Sistemi},
    {"Software", &ContractTextValues::Software},
    {"Scadenza", &ContractTextValues::Scadenza},
    {"Ore", &ContractTextValues::Ore},
    {"Corrispettivo", &ContractTextValues::Corrispettivo},
    {"Pagamento", &ContractTextValues::Pagamento},
    {"Foro", &ContractTextValues::Foro},
    {"Luogo", &ContractTextValues::Luogo},
    {"Data", &ContractTextValues::Data},
    {"Titolare", &ContractTextValues::Titolare},
};

// The document's pieces are written one after another; values go through RtfValue.
class Doc {
public:
    // Raw RTF: the fixed pieces, rule42 and line35 go in byte for byte, so their control words and
    // braces stay markup.
    Doc &operator<<(const char *piece) {
        m_bytes += piece;
        return *this;
    }
    // A card value is trimmed and escaped by RtfValue before it joins the document, so a brace
    // typed into a field cannot open or close an RTF group.
    Doc &operator<<(const QString &value) {
        m_bytes += RtfValue(value);
        return *this;
    }
    // Returns the bytes gathered so far; ContractRtf calls it once, after its last piece.
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace

// Built once, on the first call, from kMembers, so the list has 22 names in row order, from Ditta
// to Titolare.
const QStringList &ContractTextValues::fieldNames() {
    static const QStringList names = [] {
        QStringList l;
        for (const NamedMember &m : kMembers)
            l << QLatin1String(m.name);
        return l;
    }();
    return names;
}

// Calls valueOf once per kMembers row, in row order, and stores each result through that row's
// member pointer. Whatever valueOf returns for a name is stored as given; this function adds no
// check or default.
ContractTextValues ContractTextValues::from(const std::function<QString(const QString &field)> &valueOf) {
    ContractTextValues v;
    for (const NamedMember &m : kMembers)
        v.*m.member = valueOf(QLatin1String(m.name));
    return v;
}

// The message is carried as a std::string through toStdString, which converts it to UTF-8.
ContractTextError::ContractTextError(const QString &what) : std::runtime_error(what.toStdString()) {}

// Trims the value first, then escapes it unit by unit. The reserve assumes one byte per unit, and
// out grows past it for escapes. Example: Via {1}, a tab, then A becomes Via \{1\}\tab A.
QByteArray RtfValue(const QString &text) {
    const QString t = Trim(text);
    QByteArray out;
    out.reserve(t.size());
    // Control codes below 32 other than tab become one blank each, except that the LF of a CR LF
    // pair adds nothing, so "a", CR, LF, "b" gives "a b", while a lone CR or lone LF gives a
    // blank.
    for (qsizetype i = 0; i < t.size(); ++i) {
        // Works on UTF-16 units, so a character outside the BMP arrives as two surrogate units,
        // and each goes through the last branch.
        const char16_t c = t.at(i).unicode();
        // Backslash and braces are RTF syntax, so each one is written after an escaping backslash.
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c == u'\t') {
            // The trailing blank ends the control word, so the letter that follows is not read as
            // part of it.
            out += "\\tab ";
        } else if (c < 32) {
            // The file has no line breaks; a break inside a value reads as one blank.
            if (!(c == u'\n' && i > 0 && t.at(i - 1) == u'\r'))
                out += ' ';
        } else if (AnsiCanEncode(QString(QChar(c)))) {
            out += AnsiEncode(QString(QChar(c)));
        } else {
            // RTF takes a signed 16-bit number; a surrogate pair is two of them, and \uc1
            // in the header makes "?" the one fallback character readers skip.
            out += "\\u" + QByteArray::number(int(qint16(c))) + '?';
        }
    }
    // An empty or all-blank value gives an empty result, which leaves the bold spot after its
    // label empty in the contract.
    return out;
}

QByteArray ContractRtf(const ContractTextValues &v) {
    // rule42 underlines the title; line35 is the signature line, used three times: for the
    // company, for the customer, and under the personal-data clause.
    const char *rule42 = "__________________________________________";
    const char *line35 = "___________________________________";
    // Pieces are appended in reading order: title, parties, the ten articles, place and date,
    // signatures, then the personal-data clause with its own signature.
    Doc d;
    d << R"rtf({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fnil Verdana;}{\f1\fnil\fcharset0 Verdana;}})rtf"
      << R"rtf({\colortbl ;\red0\green0\blue0;})rtf"
      << R"rtf(\viewkind4\uc1\pard\qc\cf1\b\f0\fs24 CONTRATTO DI ASSISTENZA HARDWARE E SOFTWARE\fs18)rtf"
      << R"rtf(\par \fs24 )rtf" << rule42
      << R"rtf(\par)rtf";

    // Preamble: the parties.
    d << R"rtf(\par \pard\b0\fs18 Con il presente contratto, la Ditta proponente \b\f1 )rtf" << v.Ditta
      << R"rtf(\b0\f0  (denominata di seguito Ditta) si impegna a fornire un servizio di assistenza tecnica informatica hardware e software al Cliente \b\f1 )rtf"
      << v.Cliente
      << R"rtf(\b0\f0  (denominato di seguito Cliente), avente residenza a\f1  \b )rtf" << v.Citta
      << R"rtf(\b0  (\b )rtf" << v.Prov
      << R"rtf(\b0 ), CAP: \b )rtf" << v.Cap
      << R"rtf(\b0 , all\rquote indirizzo \b )rtf" << v.Via
      << R"rtf(\b0 , partita IVA: \b )rtf" << v.PartitaIva
      << R"rtf(\b0 , codice fiscale: \b )rtf" << v.CodFisc
      << R"rtf(\b0 , recapito telefonico: \b )rtf" << v.Recapito
      << R"rtf(\b0 , Indirizzo e-mail: \b )rtf" << v.Email
      << R"rtf(\b0 , alle condizioni stese nei seguenti articoli, che gli stessi dichiarano di accettare e che potranno essere derogate solo con specifico accordo scritto tra le parti.\f0)rtf";

    // Art. 1
    d << R"rtf(\par)rtf"
      << R"rtf(\par \pard\qc\b\f1 Art. 1 \endash  Assistenza hardware.\f0)rtf"
      << R"rtf(\par \pard\b0 L\f1\rquote assistenza hardware comprende la mano d\rquote opera necessaria alla riparazione o alla sostituzione dei componenti difettosi, che il Cliente provvede ad acquistare o a ordinare presso la Ditta, la quale potr\'e0 richiederne il pagamento anticipato. Non sono coperti dal presente contratto i componenti divenuti di propriet\'e0 del Cliente che dovessero danneggiarsi o guastarsi per qualsiasi causa: la loro riparazione o sostituzione sar\'e0 fatturata a parte secondo le tariffe in vigore. La Ditta si impegna a mantenere in stato di efficienza le seguenti apparecchiature (elaboratori, periferiche, rete aziendale, servizi Internet) di propriet\'e0 del Cliente: \b )rtf"
      << v.Hardware << R"rtf(\b0 .)rtf";

    // Art. 2
    d << R"rtf(\par)rtf"
      << R"rtf(\par \pard\qc\b\f0 Art. 2 - Assistenza software.)rtf"
      << R"rtf(\par \pard\b0 L'assistenza software comprende il ripristino del sistema operativo in seguito a un guasto accidentale, all'azione di un virus informatico o a un errore dell'operatore commesso senza dolo. Il Cliente si impegna ad aggiornare periodicamente il software antivirus \b\f1 )rtf"
      << v.Antivirus
      << R"rtf(\b0\f0  gi\f1\'e0 installato nelle proprie macchine. I danni provocati da virus informatici sono coperti dal presente contratto soltanto se il suddetto antivirus risulta regolarmente aggiornato. L'assistenza riguarda le seguenti versioni del sistema operativo: \b )rtf"
      << v.Sistemi
      << R"rtf(\b0 , nonch\'e9 i seguenti software gi\'e0 presenti negli elaboratori: \b )rtf" << v.Software
      << R"rtf(\b0 . L'assistenza \'e8 prestata soltanto per software provvisto di regolare licenza d'uso e la Ditta declina ogni responsabilit\'e0 per software contraffatto o comunque illecito installato dal Cliente. Sono escluse dal presente contratto le attivit\'e0 di didattica e di formazione, che richiedono la stipula di un ulteriore contratto pertinente a tali pratiche.)rtf";

    // Art. 3
    d << R"rtf(\par)rtf"
      << R"rtf(\par \pard\qc\b\f0 Art. 3 - \f1 Responsabilit\'e0 del Cliente\f0 .)rtf"
      << R"rtf(\par \pard\b0 E\f1\rquote  responsabilit\'e0 del Cliente effettuare regolarmente le copie di sicurezza (backup) dei propri dati: la Ditta non risponde in alcun modo della perdita, dell\rquote alterazione o dell\rquote infezione dei dati e non \'e8 tenuta ad alcun risarcimento. L\rquote impianto elettrico del Cliente e la relativa messa a terra devono essere conformi alle norme vigenti; i guasti causati da un impianto non conforme non sono imputabili alla Ditta. Il Cliente si impegna a comunicare tempestivamente alla Ditta ogni variazione delle apparecchiature intervenuta nel corso del contratto. La Ditta non \'e8 tenuta a prestare assistenza su apparecchiature che, a suo giudizio tecnico, risultino non idonee all\rquote uso cui sono destinate o pericolose per la sicurezza dei propri tecnici o per quella del Cliente.)rtf";

    // Art. 4
    d << R"rtf(\par)rtf"
      << R"rtf(\par \pard\qc\b\f0 Art. 4 \f1 - Modalit\'e0 di erogazione dell\rquote assistenza tecnica.)rtf"
      << R"rtf(\par \pard\b0\f0 Le richieste di assistenza dovranno pervenire alla Ditta esclusivamente a mezzo telefono. La Ditta prester\'e0 in primo luogo assistenza telefonica o remota; qualora questa non sia sufficiente, invier\'e0 un proprio tecnico all\rquote indirizzo del Cliente indicato all\rquote atto della sottoscrizione e, se necessario, provveder\'e0 al ritiro delle apparecchiature presso il proprio laboratorio. Gli interventi saranno eseguiti in orario di lavoro nei giorni lavorativi e, di norma, entro 8 (otto) ore lavorative dalla richiesta. Soltanto i tecnici della Ditta potranno intervenire sulle macchine oggetto del presente contratto; il Cliente si limiter\'e0 a descrivere il guasto riscontrato. Effettuata la diagnosi, la Ditta provveder\'e0 al ripristino delle apparecchiature e alla loro riconsegna oppure, qualora occorrano parti di ricambio, invier\'e0 al Cliente un preventivo di riparazione dettagliato, e la riparazione sar\'e0 eseguita soltanto dopo la restituzione del preventivo debitamente sottoscritto. Qualora la riparazione risulti antieconomica, la scelta sar\'e0 rimessa al Cliente e, in caso di rinuncia, l\rquote apparecchiatura gli sar\'e0 restituita non riparata. I tempi di consegna dipendono dalla disponibilit\'e0 delle parti di ricambio e potranno superare i 90 (novanta) giorni lavorativi: il Cliente prende atto di questa eventualit\'e0.)rtf";

    // Art. 5
    d << R"rtf(\par)rtf"
      << R"rtf(\par \pard\qc\b\f0 Art. 5 \f1 - Durata del contratto.)rtf"
      << R"rtf(\par \pard\b0\f0 Il presente contratto, con inizio dalla data di sottoscrizione e scadenza in data \b\f1 )rtf"
      << v.Scadenza << R"rtf(\b0\f0 , prevede un numero complessivo di \b\f1 )rtf" << v.Ore
      << R"rtf(\b0\f0  ore di assistenza tecnica. Le ore potranno essere utilizzate fino alla data di scadenza; le ore non utilizzate entro tale data non saranno riportate in un nuovo contratto n\'e9 rimborsate e andranno perdute, intendendosi il relativo corrispettivo versato a fondo perduto. Gli interventi presso la sede del Cliente e in laboratorio saranno detratti dal monte ore secondo il tempo effettivamente impiegato; l\rquote assistenza telefonica sar\'e0 conteggiata a scatti anticipati di 5 minuti, l\rquote assistenza remota a scatti anticipati di 20 minuti e l\rquote assistenza a mezzo e-mail in base al tempo necessario alla redazione della risposta. Le ore impiegate saranno contabilizzate mediante schede di lavoro consegnate al Cliente al termine di ciascun intervento di manutenzione o riparazione.)rtf";

    // Art. 6
    d << R"rtf(\par)rtf"
      << R"rtf(\par \pard\qc\b\f0 Art. 6 \f1 - Corrispettivo e modalit\'e0 di pagamento.)rtf"
      << R"rtf(\par \pard\b0\f0 Il corrispettivo del presente contratto \f1\'e8 stabilito in euro \b\f1 )rtf"
      << v.Corrispettivo
      << R"rtf(\b0\f0  per il monte ore di assistenza tecnica indicato nell'articolo 5. Il pagamento dovr\'e0 essere effettuato dal Cliente con le seguenti modalit\'e0: \b )rtf"
      << v.Pagamento
      << R"rtf(\b0 . Il corrispettivo comprende gli interventi di cui agli articoli 1 e 2, prestati secondo le modalit\'e0 dell'articolo 4, fino all'esaurimento del monte ore. Le forniture di hardware e di software, le pratiche amministrative aggiuntive e ogni prestazione non compresa nel presente pacchetto saranno fatturate a parte, con modalit\'e0 di pagamento da concordare. In caso di mancato pagamento delle fatture la Ditta potr\'e0 sospendere il servizio fino al saldo di quanto dovuto, maggiorato degli interessi legali di mora, senza che la sospensione sposti in avanti la scadenza del contratto.)rtf";

    // Art. 7
    d << R"rtf(\par)rtf"
      << R"rtf(\par \pard\qc\b\f0 Art. 7 \f1 - Rinnovo del contratto.)rtf"
      << R"rtf(\par \pard\b0\f0 L'efficacia del presente contratto cesser\f1\'e0 alla data di scadenza indicata nell'articolo 5 oppure, se anteriore, al momento dell'esaurimento del monte ore. Da quel momento il servizio di assistenza rester\'e0 sospeso fino al pagamento del rinnovo. Ciascun rinnovo sar\'e0 regolato dalle condizioni e dalle tariffe in vigore al momento della stipula del nuovo contratto.)rtf";

    // Art. 8
    d << R"rtf(\par)rtf"
      << R"rtf(\par \pard\qc\b\f0 Art. 8 - Assenza di dichiarazioni mendaci.)rtf"
      << R"rtf(\par \pard\b0 Il Cliente dichiara, consapevole di essere perseguibile in caso di dichiarazione mendace, che i dati forniti sono veritieri e che i documenti consegnati sono autentici, o copie conformi di documenti autentici, e tuttora in corso di validit\'e0. La Ditta rilascia la medesima dichiarazione nei confronti del Cliente.)rtf";

    // Art. 9
    d << R"rtf(\par)rtf"
      << R"rtf(\par \pard\qc\b\f0 Art. 9 - Risoluzione del contratto.)rtf"
      << R"rtf(\par \pard\b0 Il presente contratto potr\f1\'e0 essere risolto anticipatamente, ai sensi dell\rquote articolo 1456 del Codice civile, da ciascuna delle parti in caso di inadempimento, insolvenza, fallimento o sottoposizione ad altra procedura concorsuale dell\rquote altra parte. La Ditta potr\'e0 inoltre recedere dal contratto in qualsiasi momento, qualora non sia possibile proseguire il servizio o per propria scelta, restituendo la quota dell\rquote importo annuo versato corrispondente alle ore non ancora utilizzate. Il Cliente potr\'e0 chiedere la risoluzione del contratto mediante lettera raccomandata con avviso di ricevimento, da inviare almeno 30 giorni prima della scadenza; nulla gli sar\'e0 dovuto qualora receda per propria scelta o per morosit\'e0.)rtf";

    // Art. 10
    d << R"rtf(\par)rtf"
      << R"rtf(\par \pard\qc\b\f0 Art. 10 - Foro di competenza.)rtf"
      << R"rtf(\par \pard\b0 Il contratto, di cui le presenti condizioni formano parte integrante, \'e8 regolato dalla legge italiana e sottoposto alla giurisdizione italiana; per quanto non espressamente previsto si applicano le norme vigenti in materia di contratti di assistenza tecnica e le disposizioni del Codice civile. Per ogni controversia relativa all\rquote interpretazione, all\rquote esecuzione o alla risoluzione del presente contratto sar\'e0 competente in via esclusiva il Tribunale del Foro di \b )rtf"
      << v.Foro << R"rtf(\b0 .)rtf";

    // Place, date and signatures.
    d << R"rtf(\par)rtf"
      << R"rtf(\par \b )rtf" << v.Luogo << R"rtf(\b0 , \b )rtf" << v.Data << R"rtf(\b0 .\b)rtf"
      << R"rtf(\par)rtf"
      << R"rtf(\par \b0\f0 Letto, confermato e sottoscritto.)rtf"
      << R"rtf(\par)rtf"
      << R"rtf(\par \b\f1 LA DITTA\b0\f0)rtf"
      << R"rtf(\par)rtf"
      << R"rtf(\par )rtf" << line35
      << R"rtf(\par \b\f1 TIMBRO E FIRMA\b0\f0)rtf"
      << R"rtf(\par)rtf"
      << R"rtf(\par Ai sensi degli artt. 1341 e ss. del Codice civile, il Cliente dichiara di aver letto attentamente e di approvare e accettare tutti gli articoli del presente contratto e, specificatamente, gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10.)rtf"
      << R"rtf(\par)rtf"
      << R"rtf(\par \b\f1 IL CLIENTE\b0\f0)rtf"
      << R"rtf(\par)rtf"
      << R"rtf(\par )rtf" << line35
      << R"rtf(\par \b\f1 FIRMA\b0\f0)rtf"
      << R"rtf(\par)rtf";

    // Personal data.
    d << R"rtf(\par \b\f1 TRATTAMENTO DEI DATI PERSONALI\b0\f0)rtf"
      << R"rtf(\par Ai sensi del D.Lgs. 30 giugno 2003, n. 196 (Codice in materia di protezione dei dati personali), con la sottoscrizione del presente contratto il Cliente dichiara di essere stato informato che i dati personali che lo riguardano potranno essere oggetto di trattamento nel rispetto della suddetta normativa. Titolare del trattamento, ai sensi della Legge, \f1\'e8 \b )rtf"
      << v.Titolare
      << R"rtf(\b0 . I dati sono trattati per la conclusione e l\rquote esecuzione del presente contratto, per la tenuta di un archivio clienti destinato alle medesime finalit\'e0 e per la gestione dei sistemi di pagamento concordati con la Ditta, con modalit\'e0 e strumenti idonei a garantirne la sicurezza e la riservatezza. Il conferimento dei dati e il consenso al loro trattamento sono liberi, ma necessari alla conclusione del contratto. Il Cliente potr\'e0 in qualsiasi momento ottenere l\rquote aggiornamento, la rettifica o la cancellazione dei dati che lo riguardano.)rtf"
      << R"rtf(\par)rtf"
      << R"rtf(\par \b IL CLIENTE\b0)rtf"
      << R"rtf(\par)rtf"
      << R"rtf(\par )rtf" << line35
      << R"rtf(\par \b FIRMA\b0\f0)rtf"
      << R"rtf(\par })rtf";
    // A copy of the whole document; nothing has touched the disk yet.
    return d.bytes();
}

// The whole document is built before the file is opened, so no half-built text is ever written.
// QSaveFile leaves any existing file at path as it was until commit succeeds. On failure the
// thrown message is the path, ": " and the file's errorString.
void WriteContractRtf(const QString &path, const ContractTextValues &values) {
    const QByteArray bytes = ContractRtf(values);
    QSaveFile file(path);
    // Unbuffered, so that a short write shows here: a buffered one is flushed by commit,
    // which then reports success. Without commit the temporary file is removed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() ||
        !file.commit())
        throw ContractTextError(path + QStringLiteral(": ") + file.errorString());
}

// Returns true only when the file was written and the user then chose to open it. Declining the
// second question returns false but still leaves the new file on disk.
bool ExportContractText(const ContractTextValues &values, QWidget *parent) {
    Services &s = services();
    // Declining the first question writes nothing.
    if (!s.question(ContractTextConfirm, parent))
        return false;
    // The name is fixed inside the program folder, so each export replaces the file written by the
    // previous one.
    const QString path = programFile(QLatin1String(kContractTextFile));
    try {
        WriteContractRtf(path, values);
    } catch (const ContractTextError &) {
        s.message(MsgKind::Plain, ContractTextFailed, parent);
        return false;
    }
    if (!s.question(ContractTextCreated, parent))
        return false;
    // The path is wrapped in double quotes so that a path containing spaces reaches shellOpen as
    // one piece.
    s.shellOpen(QLatin1Char('"') + path + QLatin1Char('"'));
    return true;
}

} // namespace orb
