/*
 * Builds the help topic of each document kind's export window from the kind's list texts. The
 * title and the document phrase of the first paragraph vary by kind; the other two paragraphs are
 * the same for every kind. Each topic is built once, on first use, in a function-local static. The
 * same object is registered under its number and returned by DocumentExportHelpTopic.
 */
#include "documents/ExpDocumentiHelp.h"

namespace orb {
namespace {

// The first paragraph is three pieces joined: a fixed opening, the kind's helpDocuments phrase and
// a fixed ending. The phrase must read well inside that sentence.
HelpTopic Topic(DocumentKindId kind) {
    const DocumentListTexts &k = ListTexts(kind);
    return HelpTopic{
        k.helpTitle,
        {
            QStringLiteral("Il pulsante Esporta archivio consente di esportare ") + k.helpDocuments +
                QStringLiteral(" in un anno solare in un foglio di lavoro di Microsoft Excel, che potrà essere "
                               "aperto con qualsiasi software in grado di gestire i file in formato .XLS (ad "
                               "esempio, Open Office o Microsoft Office)."),
            QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
                           "sull'icona di Excel. Questa operazione crea in tempo reale un file in formato .XLS "
                           "contenente le schede in archivio, che potrà essere aperto immediatamente rispondendo "
                           "affermativamente al messaggio di domanda che appare."),
            QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un "
                           "nome qualsiasi."),
        }};
}

const HelpTopic &QuoteTopic() {
    // Built on the first call only, so the returned reference stays valid for the whole program.
    static const HelpTopic t = Topic(DocumentKindId::Quote);
    return t;
}
const HelpTopic &InvoiceTopic() {
    static const HelpTopic t = Topic(DocumentKindId::Invoice);
    return t;
}
const HelpTopic &ReceiptTopic() {
    static const HelpTopic t = Topic(DocumentKindId::Receipt);
    return t;
}

// The entries hold the functions rather than the topics, so a topic is only built when the help is
// first asked for.
const HelpTopicEntry kQuoteEntry(1200, QuoteTopic);
const HelpTopicEntry kInvoiceEntry(1201, InvoiceTopic);
const HelpTopicEntry kReceiptEntry(1202, ReceiptTopic);

} // namespace

// Quote and Invoice return early. Receipt, and any other value, falls out of the switch to the
// receipt topic, so every path returns.
const HelpTopic &DocumentExportHelpTopic(DocumentKindId kind) {
    switch (kind) {
    case DocumentKindId::Quote:
        return QuoteTopic();
    case DocumentKindId::Invoice:
        return InvoiceTopic();
    case DocumentKindId::Receipt:
        break;
    }
    return ReceiptTopic();
}

} // namespace orb
