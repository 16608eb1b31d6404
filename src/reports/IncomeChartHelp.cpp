/*
 * Holds the help text of the income charts: a title and four Italian paragraphs on choosing the
 * year, opening the chart, switching between bars and pie, and printing. The topic is a
 * function-local static, so it is built once, on the first call, and lives until the program ends;
 * the returned reference can be kept.
 */
#include "reports/IncomeChartHelp.h"

namespace orb {

const HelpTopic &IncomeChartHelpTopic() {
    static const HelpTopic topic{
        QStringLiteral("Applicazione Statistiche Incassi."),
        {QStringLiteral("L'applicazione Statistiche Incassi consente di visualizzare e stampare grafici statistici "
                        "sulle entrate mensili in base alle ricevute o fatture emesse nell'anno solare selezionato. "
                        "L'utente può scegliere se visualizzare i dati sotto forma di grafico a torta oppure di "
                        "grafico a barre tridimensionali. Il grafico mostra le entrate al lordo dell'IVA relative a "
                        "ciascun mese dell'anno arrotondando i totali all'euro."),
         QStringLiteral("La prima operazione da eseguire per visualizzare i grafici statistici è quella di indicare "
                        "l'anno solare di interesse. A questo punto, facendo clic sul pulsante Apri, si avrà accesso "
                        "ad una nuova finestra in cui compare il grafico statistico degli incassi."),
         QStringLiteral("Il grafico che appare è costituito da dodici barre tridimensionali, ognuna corrispondente "
                        "a un mese dell'anno solare. Più la barra è alta, più le entrate sono maggiori. L'utente ha "
                        "la possibilità di visualizzare le stesse statistiche sotto forma di grafico a torta facendo "
                        "clic sull'apposito pulsante posizionato in basso. Per tornare a visualizzare il grafico a "
                        "barre, basta premere il pulsante corrispondente."),
         QStringLiteral("Il pulsante Stampa grafico consente di ottenere su carta il grafico visualizzato in quel "
                        "momento unitamente ai dati relativi alle entrate mensili.")}};
    return topic;
}

namespace {
// Built during static initialization, this entry registers under 1402 the function rather than the
// topic, so the text is only constructed when it is first asked for.
const HelpTopicEntry kEntry(1402, IncomeChartHelpTopic);
} // namespace

} // namespace orb
