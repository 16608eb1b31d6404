#pragma once
// Help topics: a title and paragraphs, joined by an empty line (CR LF twice).

#include <QList>
#include <QString>
#include <QStringList>

namespace orb {

struct HelpTopic {
    QString title;
    QStringList paragraphs;
    QString text() const { return paragraphs.join(QStringLiteral("\r\n\r\n")); }
};

// Each window's topic lives beside the window; this is the one list of them (the guide is
// made from it).
const HelpTopic &LauncherHelpTopic();       // shell/AvvioHelp.cpp
const HelpTopic &ComputerHelpTopic();       // pricelist/ComputerHelp.cpp
const HelpTopic &ExpComputerHelpTopic();    // pricelist/ExpComputerHelp.cpp
const HelpTopic &InvoiceSummaryHelpTopic(); // reports/Riepiloghi.cpp
const HelpTopic &ReceiptSummaryHelpTopic(); // reports/Riepiloghi.cpp
const HelpTopic &IncomeChartHelpTopic();    // reports/IncomeChartWindow.cpp
QList<const HelpTopic *> AllHelpTopics();

} // namespace orb
