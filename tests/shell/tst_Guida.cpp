/*
 * Tests the help window, the info window and the splash window: how a help topic fills the help
 * window, where the links lead, how the support mail address is encoded, and how a link changes
 * colour while the mouse is held. Each test that opens something creates an orbtest::ServicesGuard
 * and reads what it recorded: shellOpens for each target handed to the desktop, and modalShown for
 * each modal dialog by class name. ShellTarget turns a recorded target back into the QUrl it
 * stands for.
 */
#include "TestSupport.h"
#include "common/Contacts.h"
#include "common/Fields.h"
#include "platform/QtServices.h"
#include "shell/Guida.h"
#include "shell/HelpKit.h"
#include "shell/Info.h"
#include "shell/Splash.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>
#include <memory>

using namespace orb;

namespace {

// One of the three windows with a link, made over no owner.
struct LinkWindow {
    // Owns the window through its FixedDialog base; link and picture point into it and stay valid
    // only while window lives.
    std::unique_ptr<FixedDialog> window;
    QLabel *link = nullptr;
    QWidget *picture = nullptr;
};

// Any name other than guida or info gives the splash window. Each window pairs its web link with a
// different picture widget.
LinkWindow makeLinkWindow(const QString &which) {
    LinkWindow w;
    if (which == "guida") {
        auto *g = new TfrmGuida(nullptr);
        w = {std::unique_ptr<FixedDialog>(g), g->lnkWeb, g->imgPDF};
    } else if (which == "info") {
        auto *i = new TfrmInfo(nullptr);
        w = {std::unique_ptr<FixedDialog>(i), i->lnkWeb, i->imgEmail};
    } else {
        auto *s = new TfrmSplash(nullptr);
        w = {std::unique_ptr<FixedDialog>(s), s->lnkWeb, s->imgWeb};
    }
    return w;
}

} // namespace

class TestGuida : public QObject {
    Q_OBJECT
private slots:
    // Paragraphs are laid out with an empty line between them. No paragraphs still gives one empty
    // line, since splitting an empty text yields one empty string.
    void helpTopicFillsTheWindowAndIsDestroyed_data() {
        QTest::addColumn<QStringList>("paragraphs");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one") << QStringList{"Solo."} << QStringList{"Solo."};
        QTest::newRow("three") << QStringList{"Primo.", "Secondo, più lungo.", "Terzo."}
                               << QStringList{"Primo.", "", "Secondo, più lungo.", "", "Terzo."};
        QTest::newRow("none") << QStringList{} << QStringList{""};
    }
    void helpTopicFillsTheWindowAndIsDestroyed() {
        QFETCH(QStringList, paragraphs);
        QFETCH(QStringList, lines);
        orbtest::ServicesGuard s;
        QWidget owner;
        QPointer<QDialog> seen;
        // Runs while the help window is modal: it checks the parent, caption, title, text and
        // read-only state, then closes the window with Chiudi.
        s->modalScripts["TfrmGuida"] = [&](QDialog *d) {
            seen = d;
            auto *g = static_cast<TfrmGuida *>(d);
            QCOMPARE(g->parentWidget(), &owner);
            QCOMPARE(g->windowTitle(), QString(" Guida all'utilizzo del software"));
            QCOMPARE(g->lblTitolo->text(), QString("Argomento di prova."));
            QCOMPARE(g->txtGuida->toPlainText().split('\n'), lines);
            QVERIFY(g->txtGuida->isReadOnly());
            QCOMPARE(GlowOf(g->txtGuida), nullptr);
            QCOMPARE(g->clientRect().size(), QSize(670, 572)); // the designed client area; the frame goes round it
            orbtest::clickWidget(g->btnChiudi);
            QVERIFY(!g->isVisible());
        };
        ShowHelpTopic(&owner, HelpTopic{"Argomento di prova.", paragraphs});
        QCOMPARE(s->modalShown, QStringList{"TfrmGuida"});
        // The QPointer is null, so ShowHelpTopic destroyed the window before returning.
        QVERIFY(seen.isNull());
    }

    // The program folder name holds a blank, so the target is wrapped in double quotes. Both the
    // link and the PDF picture open the same file, and the guide stays open afterwards.
    void guideOpensQuotedFromAFolderWithBlanksAndTheWindowStays() {
        orbtest::ServicesGuard s;
        QTemporaryDir tmp;
        const QString folder = tmp.path() + "/Programmi Orbisan/";
        QDir().mkpath(folder);
        s->setProgramFolder(folder);
        TfrmGuida g(nullptr);
        orbtest::activate(&g);
        orbtest::clickWidget(g.lnkWeb);
        orbtest::clickWidget(g.imgPDF);
        const QString target = '"' + folder + "Guida.pdf" + '"';
        QCOMPARE(s->shellOpens, (QStringList{target, target}));
        QVERIFY(g.isVisible());
        // ShellTarget strips the quotes and gives a local-file URL for the same path.
        QCOMPARE(ShellTarget(target).toLocalFile(), folder + "Guida.pdf");
    }

    void supportMailIsAnEncodedAddress() {
        orbtest::ServicesGuard s;
        TfrmInfo info(nullptr);
        orbtest::activate(&info);
        orbtest::clickWidget(info.lnkWeb);
        // Percent-encoded: blank as %20, comma as %2C, colon as %3A. The whole address is then
        // quoted like the PDF target.
        const QString address = "mailto:" + kSupportEmail +
                                "?subject=Software%20Orbisan&body=Salve%2C%20desidererei%20avere%20le%20seguenti%"
                                "20informazioni%20sul%20software%20in%20oggetto%3A";
        QCOMPARE(s->shellOpens, QStringList{'"' + address + '"'});

        // What the desktop gets back is the same recipient, subject and body.
        const QUrl url = ShellTarget(s->shellOpens.first());
        QCOMPARE(url.scheme(), QString("mailto"));
        QCOMPARE(url.path(), kSupportEmail);
        const QUrlQuery q(url);
        QCOMPARE(q.queryItemValue("subject", QUrl::FullyDecoded), QString("Software Orbisan"));
        QCOMPARE(q.queryItemValue("body", QUrl::FullyDecoded),
                 QString("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
    }

    void mailtoKeepsDelimitersInsideTheirValues() {
        // A subject holding &body= and a body holding +, =, quotes and % both come back intact.
        // The body key appears once, so delimiters inside values are encoded instead of being read
        // as new items.
        const QUrl url = ShellTarget(MailtoAddress("a@b.it", "x&body=y", "1+1=2 \"ok\" 100%"));
        const QUrlQuery q(url);
        QCOMPARE(q.allQueryItemValues("body", QUrl::FullyDecoded), QStringList{"1+1=2 \"ok\" 100%"});
        QCOMPARE(q.queryItemValue("subject", QUrl::FullyDecoded), QString("x&body=y"));
        // The raw address contains neither a blank nor a double quote.
        QVERIFY(!MailtoAddress("a@b.it", "x", "a b\"c").contains(QRegularExpression("[ \"]")));
    }

    void splashOpensTheWebSiteWithItsDesignedSize() {
        orbtest::ServicesGuard s;
        QWidget owner;
        s->modalScripts["TfrmSplash"] = [&](QDialog *d) {
            auto *w = static_cast<TfrmSplash *>(d);
            QCOMPARE(w->clientRect().size(), QSize(661, 473));
            orbtest::clickWidget(w->imgWeb);
            orbtest::clickWidget(w->btnChiudi);
            QVERIFY(!w->isVisible());
        };
        ShowSplashWindow(&owner);
        // The web site target is recorded as kWebSite with no quotes added, unlike the PDF and
        // mail targets.
        QCOMPARE(s->shellOpens, QStringList{kWebSite});
        s->modalScripts["TfrmInfo"] = [&](QDialog *d) { orbtest::clickWidget(static_cast<TfrmInfo *>(d)->btnChiudi); };
        ShowInfoWindow(&owner);
        // Both windows were shown modally, in the order they were called.
        QCOMPARE(s->modalShown, (QStringList{"TfrmSplash", "TfrmInfo"}));
    }

    void linkTurnsOrangeWhileHeld_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("onPicture");
        for (const char *w : {"guida", "info", "splash"}) {
            QTest::newRow(qPrintable(QString(w) + " link")) << QString(w) << false;
            QTest::newRow(qPrintable(QString(w) + " picture")) << QString(w) << true;
        }
    }
    // Pressing on the link or on its picture turns the link orange. Only a left-button release
    // inside the pressed control restores dark blue and opens the target; a release outside
    // restores the colour without opening anything.
    void linkTurnsOrangeWhileHeld() {
        QFETCH(QString, window);
        QFETCH(bool, onPicture);
        orbtest::ServicesGuard s;
        LinkWindow w = makeLinkWindow(window);
        orbtest::activate(w.window.get());
        QWidget *target = onPicture ? w.picture : w.link;
        // The RGB values of the named colours dark blue and orange.
        const QColor darkBlue(0x00, 0x00, 0x8B), orange(0xFF, 0xA5, 0x00);
        QCOMPARE(LinkColour(w.link), darkBlue);

        // Released away from the control: the colour comes back, nothing is opened.
        QTest::mousePress(target, Qt::LeftButton, {}, target->rect().center());
        QCOMPARE(LinkColour(w.link), orange);
        // (-5, -5) lies outside the control, above and to its left.
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(LinkColour(w.link), darkBlue);
        QCOMPARE(s->shellOpens.size(), 0);

        QTest::mousePress(target, Qt::LeftButton, {}, target->rect().center());
        QCOMPARE(LinkColour(w.link), orange);
        QTest::mouseRelease(target, Qt::LeftButton, {}, target->rect().center());
        QCOMPARE(LinkColour(w.link), darkBlue);
        QCOMPARE(s->shellOpens.size(), 1);

        // The right button is no link click.
        QTest::mouseClick(target, Qt::RightButton, {}, target->rect().center());
        QCOMPARE(LinkColour(w.link), darkBlue);
        QCOMPARE(s->shellOpens.size(), 1);
    }
};

// Generates main with the QApplication and runs every slot; the .moc include serves the Q_OBJECT
// class defined in this file.
QTEST_MAIN(TestGuida)
#include "tst_Guida.moc"
