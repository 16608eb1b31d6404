/*
 * Holds the warehouse help text as three topics. Each is built once as a function-local static
 * HelpTopic from a title and a list of Italian paragraphs, and is returned by reference, so every
 * caller gets the same object. The first topic covers the article editor, the second the export of
 * the archive to an Excel file, and the third the inventory view. Three namespace-scope entries
 * pair each topic function with a number. They are given the function rather than the topic, so
 * the text is built only when a topic function is first called.
 */
#include "warehouse/WarehouseHelp.h"

namespace orb {

// The editor topic has a title and twelve paragraphs, in this order: the purpose of the archive,
// the fields of a card, new, edit, clear and print, stock, the three calculations, the low-stock
// threshold, type as the key of partial inventories, notes, search, web search, attachments, and
// export.
const HelpTopic &MagazzinoHelpTopic() {
    // A function-local static is initialised on the first call, once even when calls race, and
    // lives until the program exits. The reference returned below therefore stays valid for every
    // caller.
    static const HelpTopic topic{
        QStringLiteral("Applicazione Magazzino Articoli."),
        {
            QStringLiteral(
                "Il Magazzino Articoli cataloga i prodotti e i servizi della Ditta, che possono poi essere richiamati "
                "durante la compilazione di preventivi, ricevute e fatture senza doverli digitare di nuovo. Dal "
                "magazzino si ottengono inoltre l'elenco degli articoli in esaurimento e gli inventari, parziali o "
                "totali, con il valore complessivo della merce in giacenza."),
            QStringLiteral(
                "Ogni scheda registra il codice dell'articolo, la tipologia, la marca e il modello, la descrizione, "
                "gli accessori, la collocazione in magazzino, il fornitore con i suoi recapiti, la data di acquisto e "
                "gli estremi del documento di acquisto. Il pulsante accanto al campo Tipologia riprende i dati di un "
                "computer dal Listino Computer."),
            QStringLiteral(
                "Per inserire un nuovo articolo premere Nuovo, compilare la scheda e premere Salva. Per modificare "
                "una scheda già archiviata, richiamarla con Trova oppure scorrere l'archivio con le frecce in basso, "
                "apportare le modifiche e premere Salva. Il comando Cancella svuota la scheda visualizzata, che resta "
                "disponibile per registrare un nuovo articolo. Il comando Stampa stampa la scheda visualizzata."),
            QStringLiteral(
                "Il campo Giacenza indica la quantità presente in magazzino: i pulsanti \"+\" e \"-\" aggiungono o "
                "sottraggono una quantità. La giacenza diminuisce anche quando un preventivo, una ricevuta o una "
                "fattura importa l'articolo dal magazzino con l'aggiornamento della giacenza."),
            QStringLiteral(
                "Tre pulsanti eseguono i calcoli della scheda: Calcola ricava il prezzo IVA inclusa dal prezzo e "
                "dall'aliquota IVA; Calcola valore moltiplica il costo per la giacenza; Scorpora ricava il prezzo "
                "senza IVA dal prezzo IVA inclusa e dall'aliquota. Al salvataggio il prezzo con IVA e il valore "
                "vengono sempre ricalcolati."),
            QStringLiteral(
                "Il campo Avviso sottoscorta indica la quantità minima sotto la quale l'articolo è considerato in "
                "esaurimento: il comando Sottoscorta mostra l'elenco degli articoli la cui giacenza è pari o "
                "inferiore a questa soglia."),
            QStringLiteral(
                "Il campo Tipologia è la chiave degli inventari parziali: tutte le schede di uno stesso gruppo di "
                "articoli devono riportare esattamente la stessa tipologia."),
            QStringLiteral(
                "Il campo Note accoglie qualsiasi informazione utile alla ricerca, ad esempio merce prenotata, "
                "difettosa o danneggiata."),
            QStringLiteral(
                "Il comando Trova cerca le schede con una chiave anche parziale su uno o più campi "
                "contemporaneamente; l'elenco dei risultati può essere stampato."),
            QStringLiteral(
                "Il comando Cerca sul Web apre il motore di ricerca Google sulla marca e sul modello dell'articolo "
                "della scheda visualizzata."),
            QStringLiteral(
                "A ogni scheda si possono allegare fino a tre file, ad esempio un documento di videoscrittura che "
                "riporta i carichi e gli scarichi della merce."),
            QStringLiteral(
                "Il comando Esporta archivio esporta tutte le schede del magazzino in un foglio di calcolo nel "
                "formato .XLS di Microsoft Excel."),
        }};
    return topic;
}

// The export topic has three paragraphs: what the file is and where it goes, how to run the
// export, and saving a copy under another name, since each export rewrites the file from the
// start.
const HelpTopic &ExpMagazzinoHelpTopic() {
    static const HelpTopic topic{
        QStringLiteral("Esportazione archivio magazzino in Microsoft Excel."),
        {
            QStringLiteral("Questo ambiente di lavoro esporta tutte le schede del magazzino in un foglio di calcolo "
                           "nel formato di Microsoft Excel, il file Magazzino.xls che viene salvato nella cartella "
                           "del programma. Il file può essere aperto con Microsoft Excel o con qualsiasi altro "
                           "programma in grado di leggere questo formato."),
            QStringLiteral("Per esportare l'archivio fare clic sull'immagine Esporta e confermare: il file viene "
                           "scritto subito, con una riga per ogni scheda presente in archivio. Al termine il "
                           "programma chiede se aprire il file. Ogni nuova esportazione riscrive il file da capo."),
            QStringLiteral("Una volta aperto, il foglio di calcolo può essere salvato con qualsiasi nome e in "
                           "qualsiasi cartella, così da conservare una copia del magazzino alla data "
                           "dell'esportazione senza che venga sovrascritta dalla successiva."),
        }};
    return topic;
}

// The inventory topic has four paragraphs. Its third repeats the rule, also stated in the editor
// topic, that all cards of one group must carry exactly the same type. The two texts state that
// rule separately, so a change to it needs both edited.
const HelpTopic &InventarioHelpTopic() {
    static const HelpTopic topic{
        QStringLiteral("Visualizzazione inventario merce."),
        {
            QStringLiteral("Per visualizzare l'inventario fare clic sul riquadro Inventario della schermata "
                           "principale, indicare una tipologia di articoli e premere Visualizza. Premendo "
                           "Visualizza senza indicare alcuna tipologia si ottiene l'inventario di tutti gli "
                           "articoli in magazzino."),
            QStringLiteral("L'inventario riporta per ogni articolo il codice, la marca e il modello, il costo, la "
                           "giacenza e il valore, pari al costo moltiplicato per la giacenza. In fondo è indicato il "
                           "valore totale, cioè il capitale presente in magazzino, somma dei valori degli "
                           "articoli."),
            QStringLiteral("Il campo Tipologia della scheda articolo colloca l'articolo in una categoria per gli "
                           "inventari parziali: tutti gli articoli che devono comparire nello stesso inventario "
                           "parziale devono riportare la stessa tipologia."),
            QStringLiteral("Il pulsante Stampa inventario stampa l'elenco visualizzato con il valore totale in "
                           "fondo alla pagina."),
        }};
    return topic;
}

namespace {
// These are built during static initialisation, each pairing a number with the function of a
// topic. The anonymous namespace keeps the three objects out of other translation units, so their
// only effect is that of their construction.
const HelpTopicEntry kEditor(500, MagazzinoHelpTopic);
const HelpTopicEntry kExport(501, ExpMagazzinoHelpTopic);
const HelpTopicEntry kInventory(502, InventarioHelpTopic);
} // namespace

} // namespace orb
