/*
 * Builds the help topic of the job-sheet export: a title and three paragraphs. They tell where the
 * spreadsheet is written, how an export is started and confirmed, and that each export rewrites
 * the file.
 */
#include "jobs/ExpLavoroHelp.h"

namespace orb {

const HelpTopic &ExpLavoroHelpTopic() {
    // A function-local static, built on the first call and shared by every later caller, so the
    // returned reference stays valid for the program's life.
    static const HelpTopic topic{
        QStringLiteral("Esportazione archivio Schede di Lavoro in Microsoft Excel."),
        {
            QStringLiteral("Questo ambiente di lavoro esporta tutte le Schede di Lavoro dell'anno solare aperto "
                           "in un foglio di calcolo nel formato di Microsoft Excel, il file Schede_Lavoro.xls che "
                           "viene salvato nella cartella del programma. Il file può essere aperto con Microsoft "
                           "Excel o con qualsiasi altro programma in grado di leggere questo formato."),
            QStringLiteral("Per esportare l'archivio fare clic sull'immagine Esporta e confermare: il file viene "
                           "scritto subito, con una riga per ogni scheda dell'anno. Al termine il programma chiede "
                           "se aprire il file: rispondendo Sì, il foglio di calcolo si apre con il programma "
                           "associato ai file di Excel. Ogni nuova esportazione riscrive il file da capo."),
            QStringLiteral("Una volta aperto, il foglio di calcolo può essere salvato con qualsiasi nome e in "
                           "qualsiasi cartella, così da conservare le schede di ogni anno senza che la successiva "
                           "esportazione le sovrascriva."),
        }};
    return topic;
}

namespace {
// A namespace-scope constant, constructed during static initialisation, that pairs the number 401
// with the topic function.
const HelpTopicEntry kEntry(401, ExpLavoroHelpTopic);
} // namespace

} // namespace orb
