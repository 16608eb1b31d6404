/*
 * Holds the job-sheet editor's help as a title and seven Italian paragraphs. LavoroHelpTopic hands
 * them out as one HelpTopic, and a file-local HelpTopicEntry receives that function during static
 * initialization. The text describes the editor's fields and its Nuovo, Trova, Numerazione,
 * Stampa, Non saldate and Esporta commands.
 */
#include "jobs/LavoroHelp.h"

namespace orb {
namespace {

// The paragraphs in display order. They state behaviour of other code: numbering starts from 1 in
// an empty archive, and company and payment data are kept when the window closes. A change to that
// behaviour leaves this text stating the old one.
const QStringList kParagraphs{
    QStringLiteral(
        "La Scheda di Lavoro registra ogni intervento di riparazione: la data di emissione, il Cliente, il "
        "dispositivo da riparare (codice articolo o numero di serie, marca e modello, sistema operativo, processore, "
        "RAM, disco rigido, accessori consegnati), il lavoro richiesto (guasto da riparare, dati da salvare, software "
        "da reinstallare, password all'accensione), i dettagli della riparazione (intervento tecnico eseguito, "
        "ricambi sostituiti), le ore occorrenti, da detrarre dal monte ore del contratto di assistenza se il Cliente "
        "ne ha uno, lo stato dei lavori (In attesa, In riparazione, Non riparabile, Riparato), la garanzia, il "
        "pagamento concordato e, a saldo avvenuto, gli estremi della ricevuta o della fattura emessa."),
    QStringLiteral(
        "Per aggiungere una scheda premere Nuovo, compilarla e premere Salva. Per modificare una scheda già "
        "archiviata, richiamarla con Trova oppure scorrere l'archivio con le frecce in basso, apportare le modifiche "
        "e premere Salva. I dati del Cliente e del dispositivo possono essere importati dall'Anagrafica Clienti e dal "
        "Listino Computer con i pulsanti posti accanto ai rispettivi campi."),
    QStringLiteral(
        "Il pulsante Nuovo assegna alla scheda il numero successivo in base alle schede già presenti nell'archivio "
        "dell'anno: in un archivio vuoto la numerazione parte da 1. Con il comando Numerazione si può far partire la "
        "numerazione da un numero superiore."),
    QStringLiteral(
        "Il pulsante Stampa stampa la scheda visualizzata, con gli spazi per la firma del Cliente e della Ditta. I "
        "dati della Ditta emittente e il pagamento vengono memorizzati alla chiusura della finestra e ricompaiono già "
        "compilati alla successiva apertura."),
    QStringLiteral(
        "Il pulsante Trova permette di cercare le schede combinando più criteri, ad esempio tutti i dispositivi non "
        "riparabili, tutti gli interventi eseguiti su un certo dispositivo, le schede di un giorno o di un mese, "
        "oppure quelle di un Cliente. Il pulsante Non saldate elenca le schede non ancora saldate."),
    QStringLiteral(
        "È buona norma stampare la scheda in due copie alla consegna del dispositivo, una per il Cliente e una per "
        "la Ditta, e stamparla di nuovo al termine del lavoro. Conviene tenere informato il Cliente sull'andamento "
        "della riparazione e indicare i costi in un preventivo già al momento della richiesta dell'intervento."),
    QStringLiteral(
        "Esporta archivio salva tutte le schede dell'archivio dell'anno in un file di Microsoft Excel, che può essere "
        "aperto con qualsiasi programma in grado di leggere questo formato."),
};

} // namespace

// Built on the first call and kept for the program's life, so every caller gets the same object by
// reference. kParagraphs is defined earlier in this file, so it is initialized before kEntry, a
// later definition in the same file.
const HelpTopic &LavoroHelpTopic() {
    static const HelpTopic topic{QStringLiteral("Emissione Schede di Lavoro."), kParagraphs};
    return topic;
}

namespace {
// The function is passed, not the topic, so the topic is built only when the function is called.
// Nothing else in this file refers to kEntry; it exists for the work its constructor does with
// these two arguments.
const HelpTopicEntry kEntry(400, LavoroHelpTopic);
} // namespace

} // namespace orb
