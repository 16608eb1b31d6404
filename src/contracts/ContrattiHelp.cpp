/*
 * Holds the help texts of the contract editor and of the contract export window as two topics,
 * each a title followed by paragraphs. Each topic is built once, on the first call of its
 * function, and is kept for the rest of the program. The two HelpTopicEntry objects at the end
 * register the two functions under the ids 1300 and 1301. The paragraphs describe in words
 * behaviour that is coded elsewhere, so they have to follow any change to that behaviour.
 */
#include "contracts/ContrattiHelp.h"

namespace orb {
namespace {

// The editor topic's paragraphs, in the order of the list. Several of them restate code: the
// fourth says the contract text shows only the total hour bank, which matches ContractTextValues
// holding Ore but neither worked nor remaining hours. The fifth describes renewal by Duplica with
// new dates, which matches Design() clearing txtData and txtScadenza on a duplicate. The last but
// one speaks of Allega file, and the last of the export. The seventh paragraph is about the
// antivirus, whose editor field takes up to 50 characters.
const QStringList kParagraphs{
    QStringLiteral(
        "L'applicazione Contratti di Assistenza permette di redigere e stampare i contratti tipo con cui la ditta "
        "fornisce ai propri Clienti l'assistenza informatica hardware e software. Ogni contratto decorre dalla data "
        "della stipula e termina alla data di scadenza concordata con il Cliente: in questo periodo, a fronte del "
        "corrispettivo pattuito, viene garantito un numero complessivo di ore di assistenza, che il Cliente può "
        "utilizzare fino alla scadenza."),
    QStringLiteral(
        "Il contratto è di tipo assicurativo: le ore non utilizzate entro la scadenza non vengono riportate su un "
        "nuovo contratto né rimborsate. Le ore di assistenza si conteggiano tramite le Schede di Lavoro stampate con "
        "il programma e consegnate al Cliente al termine di ogni intervento di manutenzione o riparazione."),
    QStringLiteral(
        "Per registrare un contratto premere Nuovo, compilare i campi e premere Salva. Per aggiornare un contratto "
        "già archiviato, richiamarlo con Trova oppure scorrendo l'archivio con le frecce in basso, apportare le "
        "modifiche e premere Salva. I dati del Cliente possono essere ripresi dall'Anagrafica Clienti con il "
        "pulsante Importa dati. Il pulsante Stampa crea un documento in formato RTF con il testo del contratto, che "
        "può essere modificato e stampato. La Ditta proponente e il luogo della stipula vengono memorizzati alla "
        "chiusura della finestra e compaiono già compilati all'apertura successiva."),
    QStringLiteral(
        "Il Monte ore indica le ore di assistenza acquistate; le Ore lavorate vanno aggiornate man mano che "
        "l'assistenza viene prestata. Il pulsante Calcola ricava le Ore rimanenti sottraendo le ore lavorate dal "
        "monte ore. Nel testo del contratto compare soltanto il monte ore complessivo."),
    QStringLiteral(
        "Rinnovo: i contratti scaduti in attesa di rinnovo sono elencati nella finestra che si apre con il pulsante "
        "Scaduti. Quando il Cliente rinnova, spuntare la casella Cessato sulla vecchia scheda e salvarla, quindi "
        "premere Duplica, indicare le nuove date di stipula e di scadenza e salvare la nuova scheda. L'elenco dei "
        "contratti scaduti mostra soltanto i contratti scaduti la cui casella Cessato non è spuntata, e la casella "
        "va spuntata solo dopo il rinnovo: un vecchio contratto scaduto e rinnovato si ritrova con Trova e non con "
        "Scaduti."),
    QStringLiteral(
        "Assistenza hardware: comprende la manodopera per la riparazione o la sostituzione dei componenti guasti, che "
        "il Cliente acquista o ordina presso la ditta (la quale può chiederne il pagamento anticipato). Vengono "
        "mantenute in efficienza soltanto le apparecchiature del Cliente indicate nel contratto (computer, "
        "periferiche, rete aziendale, servizi Internet), e non tutto l'hardware che il Cliente acquisterà in futuro."),
    QStringLiteral(
        "Assistenza software: comprende il ripristino del sistema operativo dopo un guasto accidentale, un virus o un "
        "errore dell'operatore commesso senza dolo. Il Cliente mantiene aggiornato il programma antivirus approvato, "
        "e i danni da virus sono coperti soltanto se questo è in uso. Si presta assistenza solo al software munito "
        "di regolare licenza; la formazione e i servizi simili sono esclusi e richiedono un contratto a parte."),
    QStringLiteral(
        "Obblighi del Cliente: eseguire regolarmente le copie di sicurezza dei dati. La ditta non risponde dei dati "
        "persi né dei guasti causati da un impianto elettrico non a norma. Le modifiche alle apparecchiature durante "
        "il contratto vanno comunicate tempestivamente, e la ditta non è tenuta ad assistere le apparecchiature che "
        "giudica non idonee."),
    QStringLiteral(
        "Le richieste di intervento si fanno soltanto per telefono. La ditta tenta prima di risolvere il problema "
        "per telefono o con l'assistenza remota, poi invia un tecnico all'indirizzo del Cliente indicato alla "
        "stipula; se il guasto non si risolve sul posto, ritira le apparecchiature durante il normale orario di "
        "lavoro nei giorni feriali, di norma entro 8 (otto) ore lavorative dalla chiamata. Sulle macchine possono "
        "intervenire soltanto i tecnici della ditta, e il Cliente descrive con esattezza il guasto riscontrato."),
    QStringLiteral(
        "In laboratorio si esegue la diagnosi. Se non servono ricambi, le apparecchiature vengono ripristinate e "
        "riconsegnate; se servono ricambi, la ditta invia un preventivo di riparazione dettagliato e ripara soltanto "
        "dopo averlo ricevuto firmato. Quando una riparazione non conviene, il Cliente sceglie se ripararle "
        "comunque o riaverle non riparate. I tempi di riconsegna dipendono dalla disponibilità dei ricambi."),
    QStringLiteral(
        "Il contratto termina alla data di scadenza, oppure prima se il monte ore si esaurisce. Il servizio resta "
        "sospeso fino al pagamento del rinnovo, e a ogni rinnovo i prezzi seguono le condizioni in vigore."),
    QStringLiteral(
        "Con Allega file si possono collegare a ogni contratto fino a tre file di qualsiasi tipo, ad esempio il "
        "contratto firmato acquisito con lo scanner o il documento di identità del Cliente, ciascuno con una "
        "descrizione. Ogni file si apre in qualsiasi momento con il pulsante Apri."),
    QStringLiteral(
        "Esporta archivio esporta tutti i contratti in un foglio di lavoro di Microsoft Excel, che può essere aperto "
        "con qualsiasi programma in grado di gestire i file in formato .XLS (ad esempio Open Office o Microsoft "
        "Office)."),
};

} // namespace

// A function-local static is built on the first call, and that construction is thread-safe in
// C++11. The returned reference stays valid until the program ends. Within this file kParagraphs
// is defined before the entries below, so it is initialized before them.
const HelpTopic &ContrattiHelpTopic() {
    // The title is a full sentence ending with a period, in the same style as the export topic's
    // title.
    static const HelpTopic topic{QStringLiteral("Applicazione Contratti di Assistenza."), kParagraphs};
    return topic;
}

// The export topic keeps its three paragraphs inline, since no other code uses them. They explain
// the flow of the export window: open the grid, click the Excel icon, then answer the question to
// open the file that was created.
const HelpTopic &ExpContrattiHelpTopic() {
    static const HelpTopic topic{
        QStringLiteral("Esportazione archivio Contratti di Assistenza in Microsoft Excel."),
        {
            QStringLiteral("Il pulsante Esporta archivio consente di esportare tutti i Contratti di Assistenza in un "
                           "foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in "
                           "grado di gestire i file in formato .XLS (ad esempio, Open Office o Microsoft Office)."),
            QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona "
                           "di Excel. Questa operazione crea in tempo reale un file in formato .XLS contenente le "
                           "schede in archivio, che potrà essere aperto immediatamente rispondendo affermativamente "
                           "al messaggio di domanda che appare."),
            QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
                           "qualsiasi."),
        }};
    // As with the editor topic, this reference stays valid for the life of the program.
    return topic;
}

namespace {
// Registers the editor topic under id 1300. The entry receives the function rather than the topic,
// so the topic is built only when the function is first called.
const HelpTopicEntry kEditor(1300, ContrattiHelpTopic);
// Registers the export topic under id 1301, the id after the editor's.
const HelpTopicEntry kExport(1301, ExpContrattiHelpTopic);
} // namespace

} // namespace orb
