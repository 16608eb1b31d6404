/*
 * Builds the statistics menu window and decides which window follows it when it closes. The
 * constructor lays out a fixed 995x692 panel with title art, an instruction, two choice buttons,
 * and the help and exit commands. It also creates the hidden label lblMemory, which starts at
 * "avvio". Each choice button writes its tag into lblMemory and then calls closeCommand.
 * closeEvent always ignores Qt's own close and runs formClose, which passes the tag returned by
 * CallerTag to MenuStatsNext and hands over to the registered window that MenuStatsNext names.
 */
#include "reports/MenuStats.h"

#include "common/Controls.h"
#include "common/Registry.h"
#include "common/Text.h"
#include "platform/Artwork.h"
#include "reports/IncomeChartHelp.h"
#include "shell/Guida.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace orb {

// Only the trimmed text is compared, so " fatture " still maps to "frmStatistiche". The comparison
// is case-sensitive, so "Fatture" gets an empty result and formClose then hands over to nothing.
QString MenuStatsNext(const QString &tag) {
    const QString t = Trim(tag);
    if (t == QLatin1String("avvio"))
        return QStringLiteral("frmAvvio");
    if (t == QLatin1String("ricevute"))
        return QStringLiteral("frmStatisticheRic");
    if (t == QLatin1String("fatture"))
        return QStringLiteral("frmStatistiche");
    return {};
}

// All positions are fixed pixel rectangles inside panContainer. The title band sits at y 16-136,
// the choice box at y 274-476 and the footer at y 584-676.
TfrmMenuStats::TfrmMenuStats()
    : MainWindow(QStringLiteral("frmMenuStats"), QStringLiteral(" Orbisan - Statistiche incassi annuali")) {
    setBackground(QColor(0xDC, 0xD7, 0xF7), Qt::white);
    FormBuilder w(this);
    panContainer = w.centredPanel(QStringLiteral("panContainer"), QSize(995, 692));
    FormBuilder b = w.in(panContainer);
    b.gradient(QStringLiteral("shpCornice"), {0, 0, 995, 692}, QColor(0xD7, 0xD1, 0xD1), Qt::white,
               QColor(0xA9, 0xBC, 0xD9));
    b.shape(QStringLiteral("shpTitolo"), {16, 16, 963, 120}, QColor(0x71, 0xBF, 0xD3));
    b.shape(QStringLiteral("shpTitoloInterno"), {24, 24, 947, 104}, Qt::white);
    // The title picture carries the program's mark.
    b.picture(QStringLiteral("imgTitolo"), {40, 36, 800, 80},
              TitleArt(QStringLiteral("Statistiche incassi annuali"),
                       QStringLiteral("Grafici delle fatture e delle ricevute emesse")),
              false);
    b.picture(QStringLiteral("imgTitoloStats"), {871, 34, 84, 84}, TileArt(TileKind::Statistiche), false);

    lblIstruzione = b.label(QStringLiteral("lblIstruzione"), QPoint(208, 248),
                            QStringLiteral("Premere il pulsante relativo al tipo di statistiche da visualizzare."),
                            Verdana(12), QColor(0x1F, 0x3A, 0x68));
    b.shape(QStringLiteral("shpScelta"), {208, 274, 569, 202}, Qt::white, QColor(0xA9, 0xBC, 0xD9));
    imgStats = b.picture(QStringLiteral("imgStats"), {224, 294, 211, 167}, TileArt(TileKind::Statistiche), false);
    btnStatsRicevute = b.button(QStringLiteral("btnStatsRicevute"), {454, 320, 290, 44},
                                QStringLiteral("Statistiche ricevute emesse"), Verdana(14));
    btnStatsFatture = b.button(QStringLiteral("btnStatsFatture"), {454, 384, 290, 44},
                               QStringLiteral("Statistiche fatture emesse"), Verdana(14));
    // Both choice buttons get the hand cursor.
    for (QPushButton *button : {btnStatsRicevute, btnStatsFatture})
        button->setCursor(Qt::PointingHandCursor);
    // The tab order runs from the receipt button to the invoice button, which is the order in
    // which they are stacked on screen.
    setTabOrder(btnStatsRicevute, btnStatsFatture);

    b.shape(QStringLiteral("shpFondo"), {16, 584, 963, 92}, Qt::white);
    imgGuida = b.command(QStringLiteral("imgGuida"), {26, 613, 141, 34}, IconKind::Help, QStringLiteral("Guida"));
    imgEsci = b.command(QStringLiteral("imgEsci"), {826, 613, 140, 34}, IconKind::Exit, QStringLiteral("Esci"));
    // The starting text "avvio" is the tag that MenuStatsNext maps to "frmAvvio".
    lblMemory = b.hidden(QStringLiteral("lblMemory"), QStringLiteral("avvio"));

    OnClick(btnStatsFatture, [this] { btnStatsFattureClick(); });
    OnClick(btnStatsRicevute, [this] { btnStatsRicevuteClick(); });
    OnClick(imgGuida, [this] { imgGuidaClick(); });
    OnClick(imgEsci, [this] { imgEsciClick(); });
}

// The tag is written before closeCommand, so it is already in place when the close handling runs.
void TfrmMenuStats::btnStatsFattureClick() {
    lblMemory->setText(QStringLiteral("fatture"));
    closeCommand();
}

void TfrmMenuStats::btnStatsRicevuteClick() {
    lblMemory->setText(QStringLiteral("ricevute"));
    closeCommand();
}

void TfrmMenuStats::imgGuidaClick() { ShowHelpTopic(this, IncomeChartHelpTopic()); }

// An unknown tag gives an empty name, and the method returns without handing over. Because
// closeEvent has already ignored the event, the menu stays on screen.
void TfrmMenuStats::formClose() {
    const QString next = MenuStatsNext(CallerTag(this));
    if (next.isEmpty())
        return;
    HandOver(this, registeredWindow(next));
}

// Ignoring the event stops Qt from hiding the window by itself. What appears next is left entirely
// to formClose, which runs inside Guarded.
void TfrmMenuStats::closeEvent(QCloseEvent *event) {
    event->ignore();
    Guarded([this] { formClose(); });
}

} // namespace orb
