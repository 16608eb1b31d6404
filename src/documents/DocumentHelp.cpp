/*
 * Holds the help text of the quote, receipt and invoice editors: a title and six Italian
 * paragraphs, gathered into one HelpTopic on the first call of DocumentHelpTopic and handed, with
 * the number 600, to a HelpTopicEntry built at static initialization.
 */
#include "documents/DocumentHelp.h"

namespace orb {
namespace {

// Each string is one paragraph of running text; the topic takes the whole list as it stands, so
// adding, removing or reordering entries changes the help without touching any other code.
const QStringList kParagraphs{
    QStringLiteral(
        "Le sezioni Preventivi, Ricevute e Fatture servono a compilare e stampare questi documenti per i propri "
        "Clienti; per ogni anno solare viene creato un archivio nuovo. Le righe del documento possono essere prese "
        "dal Magazzino, scaricando o meno la giacenza dell'articolo, e i dati del Cliente e del suo computer possono "
        "essere importati dall'Anagrafica Clienti. I dati della Ditta emittente vengono salvati automaticamente alla "
        "chiusura della schermata. Nelle sezioni Ricevute e Fatture il pulsante Importa riprende i dati di un "
        "preventivo emesso in precedenza."),
    QStringLiteral(
        "Per emettere un nuovo documento premere Nuovo, compilare i campi e premere Salva. Il numero proposto conta "
        "i documenti già presenti in archivio e parte da 1 in un archivio vuoto; con il pulsante contrassegnato "
        "dalla lettera N si può far partire la numerazione da un numero più alto. Per modificare un documento già "
        "archiviato, visualizzarlo, apportare le modifiche e premere Salva; allo stesso modo lo si può contrassegnare "
        "come in sospeso."),
    QStringLiteral(
        "Sul documento può comparire il logo della propria Ditta. Il programma rispetta le regole sulla "
        "fatturazione: si può indicare qualsiasi aliquota IVA e ogni documento riceve un numero progressivo che lo "
        "identifica in modo univoco, contato nel corso dell'anno oppure seguito dall'anno di emissione, a scelta "
        "dell'operatore."),
    QStringLiteral(
        "Del Cliente va indicata la partita IVA, se si tratta di un'azienda, oppure il codice fiscale, se si tratta "
        "di un privato consumatore; ricevute e fatture riportano entrambi i dati. I preventivi, le ricevute e le "
        "fatture stampati riportano a piè di pagina l'informativa sulla privacy."),
    QStringLiteral(
        "I totali e l'IVA vengono calcolati dal programma; gli importi sono in euro con un massimo di quattro "
        "decimali e il totale viene arrotondato al centesimo. La casella Saldata si spunta quando il Cliente ha "
        "pagato, e un apposito pulsante elenca le ricevute o le fatture non ancora saldate. A ogni riga può essere "
        "applicata una percentuale di sconto."),
    QStringLiteral(
        "La ricerca (Trova) combina più criteri contemporaneamente, ad esempio le fatture di un giorno, di un "
        "Cliente o dei Clienti di una città. I riepiloghi mensili, trimestrali e annuali delle ricevute o delle "
        "fatture possono essere visualizzati e stampati."),
};

} // namespace

const HelpTopic &DocumentHelpTopic() {
    // A function-local static, so the topic is built once, on the first call, with initialization
    // the language makes thread-safe, and the returned reference stays valid until the program
    // exits.
    static const HelpTopic topic{QStringLiteral("Emissione preventivi, ricevute e fatture."), kParagraphs};
    return topic;
}

namespace {
// kParagraphs is defined above this object in the same file, so it is already initialized should
// the HelpTopicEntry constructor call DocumentHelpTopic right away; the accessor is passed, not
// the topic.
const HelpTopicEntry kEntry(600, DocumentHelpTopic);
} // namespace

} // namespace orb
