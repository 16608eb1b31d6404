/*
 * Holds the help topic of the customer export, a title and three paragraphs in Italian. A
 * namespace-scope entry pairs it with the number 301 in the help topics.
 */
#include "customers/ExpClientiHelp.h"

namespace orb {

const HelpTopic &ExpClientiHelpTopic() {
    // A function-local static, built on the first call, so the reference returned stays valid for
    // the rest of the program.
    static const HelpTopic topic{
        QStringLiteral("Esportazione archivio Clienti in Microsoft Excel."),
        {
            QStringLiteral("Questo ambiente di lavoro esporta tutte le schede dell'Anagrafica Clienti in un foglio "
                           "di calcolo nel formato di Microsoft Excel, il file Clienti.xls che viene salvato nella "
                           "cartella del programma. Il file può essere aperto con Microsoft Excel o con qualsiasi "
                           "altro programma in grado di leggere questo formato, ad esempio LibreOffice Calc."),
            QStringLiteral("La tabella mostra in anteprima le schede presenti in archivio. Per esportarle fare clic "
                           "sull'immagine Esporta e confermare: il file viene scritto con una riga per ogni scheda. "
                           "Al termine il programma chiede se aprire il file con il programma associato ai file di "
                           "Excel. Ogni nuova esportazione riscrive il file da capo."),
            QStringLiteral("Una volta aperto, il foglio di calcolo può essere salvato con un altro nome e in "
                           "un'altra cartella, così da conservare una copia dell'archivio Clienti alla data "
                           "dell'esportazione senza che venga sovrascritta dalla successiva."),
        }};
    return topic;
}

namespace {
// Constructed during static initialisation; it stores the accessor, and the topic text is built
// only when ExpClientiHelpTopic is first called.
const HelpTopicEntry kEntry(301, ExpClientiHelpTopic);
} // namespace

} // namespace orb
