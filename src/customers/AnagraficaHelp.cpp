/*
 * Holds the Italian help text for the customer registry as eleven paragraphs. The text covers what
 * a card records, how to add, edit, delete, duplicate and search cards, the follow-up and
 * advertising flags, attachments, the field checks and the spreadsheet export. The text is exposed
 * as one HelpTopic with a title, which is built on the first call and kept for the rest of the
 * run. A static entry registers the accessor with the help index when the program loads.
 */
#include "customers/AnagraficaHelp.h"

namespace orb {
namespace {

// The paragraphs are handed to the topic in this order, and each string is one paragraph.
const QStringList kParagraphs{
    QStringLiteral(
        "L'Anagrafica Clienti raccoglie una volta per tutte i dati di ogni Cliente, così da velocizzare la "
        "compilazione dei Contratti di Assistenza, delle Schede di Lavoro, dei Preventivi, delle Ricevute e delle "
        "Fatture, che li importano direttamente da qui. Serve anche come rubrica: permette di inviare una e-mail al "
        "Cliente e di controllare il codice fiscale, la partita IVA, il numero della carta di credito e l'IBAN."),
    QStringLiteral(
        "Per ogni Cliente si registrano il codice Cliente, il cognome e il nome, l'indirizzo, la zona di "
        "appartenenza, i numeri di telefono di casa, dell'ufficio e del cellulare, il fax, l'indirizzo e-mail, il "
        "recapito preferenziale presso cui il Cliente desidera essere contattato, il codice fiscale, la partita IVA, "
        "il numero della carta di credito con la sua scadenza e l'IBAN."),
    QStringLiteral(
        "La scheda annota anche il prodotto principale acquistato dal Cliente: codice articolo, marca e modello, "
        "sistema operativo, processore, RAM e disco rigido, che si possono importare dal Listino Computer con il "
        "pulsante accanto al sistema operativo. Il campo Note accoglie qualsiasi altra annotazione."),
    QStringLiteral(
        "Per inserire un nuovo Cliente premere Nuovo, compilare la scheda e premere Salva. Per modificare una scheda "
        "già archiviata, richiamarla con le frecce in basso oppure con Trova, apportare le modifiche e premere "
        "Salva. Il pulsante Elimina cancella i dati della scheda visualizzata: la scheda vuota resta in archivio e "
        "può essere riutilizzata in seguito per registrare un altro Cliente."),
    QStringLiteral(
        "Nel campo Questioni in sospeso si annotano le questioni ancora aperte con il Cliente. Spuntando la casella "
        "Da ricontattare la scheda entra nell'elenco dei Clienti da ricontattare, che si apre con il pulsante "
        "Ricontatta."),
    QStringLiteral(
        "La casella Sì pubblicità indica che il Cliente acconsente a ricevere materiale pubblicitario e offerte "
        "promozionali. Il pulsante Pubblicità mostra l'elenco di questi Clienti, da contattare al loro recapito "
        "preferenziale."),
    QStringLiteral(
        "Lo stesso Cliente può avere più schede, una per ogni prodotto acquistato o servizio fornito. Per "
        "registrarle velocemente visualizzare la scheda già archiviata, premere Duplica, modificare i dati del nuovo "
        "prodotto e premere Salva: la nuova scheda viene aggiunta all'archivio e quella originale resta invariata."),
    QStringLiteral(
        "Il pulsante Trova cerca le schede applicando uno o più filtri contemporaneamente: ad esempio tutti i "
        "Clienti di una certa zona che possiedono un certo tipo di computer, oppure quelli con questioni in sospeso "
        "che riportano una determinata parola nelle note."),
    QStringLiteral(
        "Con Allega file si possono collegare a ogni Cliente fino a tre file di qualsiasi tipo, ad esempio la "
        "scansione di un documento di identità o il contratto di assistenza firmato, ciascuno con una breve "
        "descrizione. Un file allegato si apre con il pulsante Apri della finestra degli allegati."),
    QStringLiteral(
        "I pulsanti accanto ai campi controllano il codice fiscale, il numero della carta di credito, l'IBAN e la "
        "partita IVA; per una partita IVA valida viene indicato anche l'ufficio provinciale che l'ha rilasciata. Il "
        "pulsante accanto all'indirizzo e-mail avvia il programma di posta con l'indirizzo del Cliente già "
        "inserito."),
    QStringLiteral(
        "Il pulsante Esporta archivio salva tutte le schede in un file nel formato .XLS, che può essere aperto con "
        "Microsoft Excel o con qualsiasi altro programma in grado di leggere questo formato."),
};

} // namespace

// Being a function-local static, the topic is constructed on the first call, and every later call
// returns the same object.
const HelpTopic &AnagraficaHelpTopic() {
    static const HelpTopic topic{QStringLiteral("Applicazione Anagrafica Clienti."), kParagraphs};
    return topic;
}

namespace {
// kParagraphs is defined earlier in this translation unit, so it is initialised before this entry
// even if the entry calls the accessor during static initialisation.
const HelpTopicEntry kEntry(300, AnagraficaHelpTopic);
} // namespace

} // namespace orb
