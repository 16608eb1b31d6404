/*
 * Holds the Italian help text of the price list's spreadsheet export, built once as a static topic
 * of one title and three paragraphs. It is registered under the number 201 through a
 * namespace-scope HelpTopicEntry.
 */
#include "pricelist/ExpComputerHelp.h"

namespace orb {

// The topic is a function-local static, so every call returns the same object, built on first use.
const HelpTopic &ExpComputerHelpTopic() {
    static const HelpTopic topic{
        QStringLiteral("Esportazione listino computer in Microsoft Excel."),
        {
            QStringLiteral("Questo ambiente di lavoro esporta tutte le schede del listino computer in un foglio di "
                           "calcolo nel formato di Microsoft Excel, il file Computer.xls che viene salvato nella "
                           "cartella del programma. Il file può essere aperto con Microsoft Excel o con qualsiasi "
                           "altro programma in grado di leggere questo formato, ad esempio LibreOffice Calc."),
            QStringLiteral("Per esportare l'archivio fare clic sull'immagine Esporta e confermare: il file viene "
                           "scritto subito, con una riga per ogni scheda presente in archivio. Al termine il "
                           "programma chiede se aprire il file: rispondendo Sì, il foglio di calcolo si apre con "
                           "il programma associato ai file di Excel. Ogni nuova esportazione riscrive il file da "
                           "capo."),
            QStringLiteral("Una volta aperto, il foglio di calcolo può essere salvato con qualsiasi nome e in "
                           "qualsiasi cartella, così da conservare una copia del listino alla data "
                           "dell'esportazione senza che venga sovrascritta dalla successiva."),
        }};
    return topic;
}

namespace {
// Constructed at static initialisation; it receives the accessor function rather than the topic
// itself.
const HelpTopicEntry kEntry(201, ExpComputerHelpTopic);
} // namespace

} // namespace orb
