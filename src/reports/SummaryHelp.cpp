/*
 * Builds the help topics of the periodic invoice and receipt summaries from one set of paragraphs,
 * swapping in the receipt nouns for the receipt topic. Each getter builds its topic once, on its
 * first call, and returns that same object afterwards. Two file-scope entries pair each getter
 * with a number.
 */
#include "reports/SummaryHelp.h"

namespace orb {
namespace {

// One text for both kinds: the receipts' says "ricevute" and "ricevuta" where the invoices'
// says "fatture" and "fattura".
HelpTopic SummaryTopic(const QString &noun, const QString &singular) {
    // Paragraphs are written for invoices; the loop below rewrites them, so any new paragraph must
    // use these same lowercase nouns to follow the kind.
    QStringList p{
        QStringLiteral("Il programma consente di ottenere i riepiloghi mensili, trimestrali e annuali delle fatture "
                       "emesse utilizzando i pulsanti contraddistinti, rispettivamente, dalle lettere M, T e A."),
        QStringLiteral("Dopo aver premuto il pulsante relativo alla tipologia di riepilogo prescelta, bisogna "
                       "selezionare un mese o un trimestre all'interno dell'archivio annuale aperto dall'utente. "
                       "Ovviamente, se si vuole ottenere il riepilogo di tutte le fatture emesse nell'anno solare "
                       "non bisognerà effettuare nessuna selezione. A questo punto, facendo clic sul pulsante "
                       "Visualizza, si ottiene l'elenco completo di tutte le fatture emesse nell'intervallo di "
                       "tempo selezionato con in calce il totale dell'imponibile, dell'imposta, delle operazioni "
                       "esenti da IVA e della somma incassata al lordo dell'IVA."),
        QStringLiteral("Per rintracciare una certa fattura nell'elenco del riepilogo si può utilizzare la funzione "
                       "di ricerca presente in cima alla schermata di lavoro. A tal fine, si può, ad esempio, "
                       "indicare il nome del Cliente di interesse e premere il pulsante Trova. Così facendo, la "
                       "prima fattura in elenco riferita al Cliente indicato apparirà selezionata nella parte "
                       "visibile dell'elenco. Per spostarsi sulla fattura successiva intestata allo stesso "
                       "Cliente, basterà fare nuovamente clic sul pulsante Trova."),
        QStringLiteral("Il pulsante Stampa riepilogo permette di ottenere su carta il riepilogo visualizzato in "
                       "quel momento."),
    };
    // The replacement is case-sensitive, so a capitalised "Fattura" would stay unchanged.
    // "fatture" and "fattura" differ only in their last letter, so neither pass touches the
    // other's words. For the invoice topic both passes are identity replacements.
    for (QString &text : p) {
        text.replace(QStringLiteral("fatture"), noun);
        text.replace(QStringLiteral("fattura"), singular);
    }
    // The title is built from the plural noun: "Riepiloghi ricevute emesse." for receipts.
    return {QStringLiteral("Riepiloghi %1 emesse.").arg(noun), p};
}

} // namespace

const HelpTopic &InvoiceSummaryHelpTopic() {
    // A function-local static is initialised once, on the first call, and the returned reference
    // stays valid for the rest of the program.
    static const HelpTopic topic = SummaryTopic(QStringLiteral("fatture"), QStringLiteral("fattura"));
    return topic;
}

const HelpTopic &ReceiptSummaryHelpTopic() {
    static const HelpTopic topic = SummaryTopic(QStringLiteral("ricevute"), QStringLiteral("ricevuta"));
    return topic;
}

namespace {
// Each entry is given the getter, not a topic, and the two numbers keep the invoice and receipt
// topics apart.
const HelpTopicEntry kInvoiceEntry(1400, InvoiceSummaryHelpTopic);
const HelpTopicEntry kReceiptEntry(1401, ReceiptSummaryHelpTopic);
} // namespace

} // namespace orb
