/*
 * Exercises the form toolkit through Qt Test: FormBuilder's named controls, key and mouse clicks,
 * the exception guard around click handlers, fixed and maximised dialogs, satellite dialogs,
 * main-window hand-over to the launcher, hover hints, combo wheel handling and centred panels.
 * Slots that show messages or modal dialogs first create an orbtest::ServicesGuard, whose recorded
 * messages and shown-dialog names the asserts then read. Modal dialogs are driven by scripts
 * stored in modalScripts under the dialog's class name; each script receives the dialog while it
 * is up and plays the user's part. Helper classes in the anonymous namespace count their show and
 * close hooks, so tests can check how often the framework calls them.
 */
#include "TestSupport.h"
#include "common/Fields.h"
#include "common/Form.h"
#include "common/Messages.h"
#include "common/Registry.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <stdexcept>

using namespace orb;

namespace {

// Records shows and hides of the windows it watches, in order.
class ShowHideLog : public QObject {
public:
    // Entries read like "show frmAvvio", appended in the order the events arrive.
    QStringList log;
    void watch(QWidget *w) { w->installEventFilter(this); }
protected:
    // Returning false lets every event still reach the watched widget, so the filter only
    // observes.
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Show)
            log << "show " + o->objectName();
        else if (e->type() == QEvent::Hide)
            log << "hide " + o->objectName();
        return false;
    }
};

// Registered under "frmAvvio", which frmAvvio() returns while this object exists.
class Launcher : public MainWindow {
public:
    Launcher() : MainWindow("frmAvvio", " Orbisan") {}
    int closes = 0;
protected:
    void formClose() override { ++closes; }
};

// A main window whose close hook hands back to the launcher through ReturnToLauncher, passing the
// settings callback along.
class Editor : public MainWindow {
public:
    Editor() : MainWindow("frmEditor", " Orbisan - Editor") {
        FormBuilder(this).edit("txtNome", {10, 10, 100, 24});
    }
    int shows = 0;
    // Empty unless a test assigns it; failingSettingsStillReturnToTheLauncher makes it throw an
    // IniWriteError.
    std::function<void()> settings;
protected:
    void formShow() override { ++shows; }
    void formClose() override { ReturnToLauncher(this, settings); }
};

// Fixed 300x200 dialog whose cmdEsci button is meant as its only way out, through closeCommand.
class TfrmProva : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmProva(QWidget *owner, Placement p = Placement::Screen)
        : FixedDialog(owner, "frmProva", " Prova", {300, 200}, p) {
        FormBuilder b(this);
        b.hidden("lblMemory");
        cmdEsci = b.button("cmdEsci", {10, 10, 80, 24}, "Esci");
        OnClick(cmdEsci, [this] { closeCommand(); });
        ++alive;
    }
    ~TfrmProva() override { --alive; }
    QPushButton *cmdEsci;
    int shows = 0, closes = 0;
    // Static and shared by every instance in every test, so it drops back to 0 only once each
    // dialog made has been destroyed.
    static inline int alive = 0;
protected:
    void formShow() override { ++shows; }
    void formClose() override { ++closes; }
};

} // namespace

class TestForm : public QObject {
    Q_OBJECT

private slots:
    // Controls built through b.in(pan) get pan as parent, and the builder applies its own
    // defaults, which the asserts below pin down.
    void builderPlacesNamedControls() {
        QWidget w;
        FormBuilder b(&w);
        QWidget *pan = b.panel("panDati", {5, 5, 400, 300}, Qt::white);
        FormBuilder p = b.in(pan);
        QLineEdit *e = p.edit("txtCliente", {10, 20, 200, 24}, "Rossi");
        // The text holds HTML tags, but the label is expected to be PlainText, so the tags show
        // literally. Verdana(10) comes out at 7.5 points, the same 3/4 ratio checked at the end
        // with 16 becoming 12.
        QLabel *l = p.label("lblFile", QRect{10, 50, 200, 20}, "<b>C:\\dati</b>", Verdana(10), Qt::red);
        QLabel *h = b.hidden("lblMemory", "x");
        QComboBox *c = p.combo("txtProv", {10, 80, 60, 24}, {"MI", "RM"});
        QPushButton *btn = p.button("cmdSalva", {10, 110, 80, 24}, "Salva");
        Picture *pic = p.picture("imgEsci", {100, 110, 32, 32}, {});
        Picture *deco = p.picture("imgLogo", {140, 110, 32, 32}, {}, false);
        QPlainTextEdit *m = p.memo("txtNote", {10, 150, 200, 60});
        QTableWidget *g = p.grid("grdRighe", {220, 20, 150, 100}, 3, 4);
        QListWidget *lst = p.list("lstRisultati", {220, 130, 150, 100});

        QCOMPARE(w.findChild<QLineEdit *>("txtCliente"), e);
        QCOMPARE(e->parentWidget(), pan);
        QCOMPARE(e->geometry(), QRect(10, 20, 200, 24));
        QCOMPARE(e->text(), QString("Rossi"));
        QCOMPARE(e->maxLength(), QLineEdit().maxLength());
        QCOMPARE(e->font().pointSizeF(), 9.0);
        QVERIFY(e->font().bold());
        QCOMPARE(l->textFormat(), Qt::PlainText);
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(l->font().pointSizeF(), 7.5);
        QVERIFY(h->isHidden());
        QCOMPARE(h->text(), QString("x"));
        QVERIFY(c->isEditable());
        QVERIFY(!c->completer());
        // Even with two items the combo starts with no selection: index -1 and empty text.
        QCOMPARE(c->currentIndex(), -1);
        QCOMPARE(c->currentText(), QString());
        QCOMPARE(c->count(), 2);
        // Without auto-default, Return inside a dialog cannot trigger some other button;
        // buttonsAndBoxesAnswerReturn relies on this.
        QVERIFY(!btn->autoDefault());
        QVERIFY(!btn->isDefault());
        QCOMPARE(pic->focusPolicy(), Qt::NoFocus);
        QCOMPARE(pic->cursor().shape(), Qt::PointingHandCursor);
        // Passing false as the fourth argument leaves imgLogo without the hand cursor given to
        // clickable pictures.
        QVERIFY(deco->cursor().shape() != Qt::PointingHandCursor);
        QVERIFY(m->tabChangesFocus());
        QCOMPARE(g->rowCount(), 3);
        QCOMPARE(g->columnCount(), 4);
        QCOMPARE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(lst->objectName(), QString("lstRisultati"));
        QCOMPARE(ScreenFont(Verdana(16)).pointSizeF(), 12.0);
    }

    // Return, keypad Enter and Space each click a focused button, giving three clicks, and Return
    // toggles a check box just as Space does.
    void buttonsAndBoxesAnswerReturn() {
        orbtest::ServicesGuard s;
        TfrmProva dlg(nullptr);
        FormBuilder b(&dlg);
        QPushButton *cmd = b.button("cmdCerca", {10, 50, 80, 24}, "Cerca");
        QCheckBox *chk = b.check("chkSaldata", {10, 80, 80, 24}, "Saldata");
        QSignalSpy clicks(cmd, &QPushButton::clicked);
        orbtest::activate(&dlg);
        orbtest::focusTo(cmd);
        orbtest::pressKey(cmd, Qt::Key_Return);
        orbtest::pressKey(cmd, Qt::Key_Enter, Qt::KeypadModifier);
        orbtest::pressKey(cmd, Qt::Key_Space);
        QCOMPARE(clicks.count(), 3);
        QVERIFY(dlg.isVisible()); // no default button steals Return
        orbtest::focusTo(chk);
        orbtest::pressKey(chk, Qt::Key_Return);
        QVERIFY(chk->isChecked());
        orbtest::pressKey(chk, Qt::Key_Space);
        QVERIFY(!chk->isChecked());
    }

    // A picture and a label with OnClick act on a mouse click but leave the focus in the edit
    // field.
    void picturesClickWithoutTakingTheFocus() {
        orbtest::ServicesGuard s;
        QWidget w;
        FormBuilder b(&w);
        QLineEdit *e = b.edit("txtNome", {10, 10, 100, 24});
        Picture *pic = b.picture("imgSalva", {10, 50, 32, 32}, {});
        QLabel *caption = b.label("lblSalva", QPoint{50, 60}, "Salva");
        int clicks = 0, presses = 0;
        OnClick(pic, [&] { ++clicks; });
        OnPress(pic, [&] { ++presses; });
        OnClick(caption, [&] { ++clicks; });
        orbtest::activate(&w);
        orbtest::focusTo(e);
        orbtest::clickWidget(pic);
        orbtest::clickWidget(caption);
        QCOMPARE(clicks, 2);
        // Only the picture has an OnPress handler, so the click on the caption adds no press.
        QCOMPARE(presses, 1);
        QVERIFY(e->hasFocus());
        // A release outside the picture is no click.
        QTest::mousePress(pic, Qt::LeftButton, {}, {5, 5});
        QTest::mouseRelease(pic, Qt::LeftButton, {}, {100, 100});
        QCOMPARE(clicks, 2);
    }

    // Kind 0 shows the std::exception text, kind 1 the IniWriteError wording "Unable to write to"
    // plus the path, and kind 2, a thrown int, the generic message.
    void guardShowsEveryException_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("std") << 0 << "qualcosa è andato storto";
        QTest::newRow("settings") << 1 << "Unable to write to /nessuna/Orbisan.ini";
        QTest::newRow("other") << 2 << "Si è verificato un errore imprevisto.";
    }
    void guardShowsEveryException() {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        orbtest::ServicesGuard s;
        QPushButton b;
        OnClick(&b, [kind] {
            if (kind == 0)
                throw std::runtime_error("qualcosa è andato storto");
            if (kind == 1)
                throw IniWriteError("/nessuna/Orbisan.ini");
            throw 42;
        });
        b.click(); // would terminate if anything crossed the event loop
        // Whatever is thrown, exactly one Plain message is expected.
        QCOMPARE(s->messages.size(), 1);
        QCOMPARE(s->lastKind(), MsgKind::Plain);
        QCOMPARE(s->lastMessage(), shown);
    }

    // Placed over its owner, with no system buttons, and fixed at 300x200.
    void fixedDialogFrameAndClosing() {
        orbtest::ServicesGuard s;
        QWidget owner;
        owner.setGeometry(100, 100, 600, 400);
        orbtest::activate(&owner);
        auto *dlg = new TfrmProva(&owner, FixedDialog::Placement::Owner);
        QPointer<TfrmProva> guard(dlg);
        const Qt::WindowFlags f = dlg->windowFlags();
        QVERIFY(!(f & Qt::WindowCloseButtonHint));
        QVERIFY(!(f & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(dlg->minimumSize(), QSize(300, 200));
        QCOMPARE(dlg->maximumSize(), QSize(300, 200));
        QCOMPARE(dlg->windowTitle(), QString(" Prova"));

        // Runs inside showModal, after the dialog's show hook, hence shows is already 1.
        s->modalScripts["TfrmProva"] = [&](QDialog *d) {
            auto *p = static_cast<TfrmProva *>(d);
            QCOMPARE(p->shows, 1);
            const QPoint off = p->frameGeometry().center() - owner.frameGeometry().center();
            // Allows up to 6 pixels of combined offset between the two frame centres.
            QVERIFY2(off.manhattanLength() <= 6, "centred on its owner");
            // Its own caption strip stands over the client area, which keeps its size and its
            // controls' places, and moves the window when dragged.
            auto *caption = p->findChild<QWidget *>("shpCaption");
            QVERIFY(caption && caption->isVisible());
            QCOMPARE(caption->geometry(), QRect(0, 0, 300, FixedDialog::CaptionHeight));
            // The client area starts below the caption strip, so cmdEsci, built at (10,10), sits
            // at (10, CaptionHeight + 10) in the dialog.
            QCOMPARE(p->clientRect(), QRect(0, FixedDialog::CaptionHeight, 300, 200));
            QCOMPARE(p->cmdEsci->geometry().topLeft(), QPoint(10, 10) + p->clientRect().topLeft());
            const QPoint before = p->pos();
            QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(50, 10));
            QTest::mouseMove(caption, QPoint(80, 30));
            QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(80, 30));
            // A drag from (50,10) to (80,30) on the caption moves the window by the same (30,20).
            QCOMPARE(p->pos(), before + QPoint(30, 20));
            // Escape is ignored as well; only cmdEsci closes, calling formClose once.
            orbtest::pressKey(p, Qt::Key_Escape);
            QVERIFY(p->isVisible());
            p->close(); // the system close command does nothing either
            QVERIFY(p->isVisible());
            orbtest::clickWidget(p->cmdEsci);
            QVERIFY(!p->isVisible());
            QCOMPARE(p->closes, 1);
        };
        services().showModal(dlg);
        QCOMPARE(s->modalShown, QStringList{"TfrmProva"});
        // The dialog has the owner as parent; deleting it here runs the destructor, which lowers
        // alive.
        delete dlg;
    }

    // Opens maximised and ignores Escape, yet close() hides it and emits finished exactly once.
    void maximisedDialogClosesByItsCloseBoxOnly() {
        orbtest::ServicesGuard s;
        QWidget owner;
        MaximisedDialog dlg(&owner, "frmRiepilogo", " Orbisan - Inventario Merce");
        QSignalSpy finished(&dlg, &QDialog::finished);
        QVERIFY(dlg.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(dlg.windowFlags() & Qt::WindowMaximizeButtonHint);
        orbtest::activate(&dlg);
        QVERIFY(dlg.isMaximized());
        orbtest::pressKey(&dlg, Qt::Key_Escape);
        QVERIFY(dlg.isVisible());
        dlg.close();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(finished.count(), 1);
    }

    // Each satellite call shows one dialog modally and destroys it afterwards, so alive is 0 after
    // each call; a tag is readable with CallerTag while the dialog is up.
    void satellitesAreMadeTaggedAndDestroyed() {
        orbtest::ServicesGuard s;
        QWidget owner;
        QString tagSeen;
        QWidget *ownerSeen = nullptr;
        s->modalScripts["TfrmProva"] = [&](QDialog *d) {
            tagSeen = CallerTag(d);
            ownerSeen = d->parentWidget();
        };
        TaggedSatellite<TfrmProva>(&owner, "fatture");
        QCOMPARE(tagSeen, QString("fatture"));
        QCOMPARE(ownerSeen, &owner);
        QCOMPARE(TfrmProva::alive, 0);
        ModalSatellite<TfrmProva>(&owner);
        // The second script run overwrites tagSeen; ModalSatellite sets no tag, so it reads empty.
        QCOMPARE(tagSeen, QString());
        QCOMPARE(s->modalShown.size(), 2);
        QCOMPARE(TfrmProva::alive, 0);
    }

    // HandOver hides the launcher and shows the editor, running its show hook; closing the editor
    // goes back to the launcher.
    void mainWindowCloseReturnsToTheLauncher() {
        orbtest::ServicesGuard s;
        Launcher launcher;
        Editor editor;
        QCOMPARE(frmAvvio(), &launcher);
        QCOMPARE(registeredWindow("frmEditor"), &editor);
        QCOMPARE(editor.windowState() & Qt::WindowMaximized, Qt::WindowMaximized);
        HandOver(&launcher, &editor);
        QCOMPARE(editor.shows, 1);
        QVERIFY(!launcher.isVisible());
        ShowHideLog log;
        log.watch(&launcher);
        log.watch(&editor);
        editor.close();
        // The launcher is shown before the editor is hidden, in that order.
        QCOMPARE(log.log, (QStringList{"show frmAvvio", "hide frmEditor"}));
        QVERIFY(launcher.isVisible());
        QVERIFY(launcher.isMaximized());
        QVERIFY(!editor.isVisible());
        QCOMPARE(registeredWindow("frmEditor"), &editor); // hidden, not destroyed
        // Shown again from the launcher: the show handler runs again.
        HandOver(&launcher, &editor);
        QCOMPARE(editor.shows, 2);
        QVERIFY(s->messages.isEmpty());
    }

    // The error from the settings callback becomes one Plain message, and the hand-back to the
    // launcher still happens.
    void failingSettingsStillReturnToTheLauncher() {
        orbtest::ServicesGuard s;
        Launcher launcher;
        Editor editor;
        const QString ini = s->file("nessuna/Orbisan.ini");
        editor.settings = [&] { throw IniWriteError(ini); };
        editor.show();
        editor.close();
        QCOMPARE(s->messages.size(), 1);
        QCOMPARE(s->lastKind(), MsgKind::Plain);
        // The message embeds the same path that was given to IniWriteError.
        QCOMPARE(s->lastMessage(), "Unable to write to " + ini);
        QVERIFY(launcher.isVisible());
        QVERIFY(!editor.isVisible());
    }

    // With no launcher registered, closing only hides the editor and shows no message.
    void closingWithoutALauncherHides() {
        orbtest::ServicesGuard s;
        Editor editor;
        QVERIFY(!frmAvvio());
        editor.show();
        editor.close();
        QVERIFY(!editor.isVisible());
        QVERIFY(s->messages.isEmpty());
    }

    // Hovering a hinted control writes its hint to panInfo, unhinted controls and labels leave the
    // text as it is, and pan (marked as background) and the window itself clear it.
    void hoverHintsSetClearOrLeave() {
        QWidget w;
        w.resize(400, 300);
        FormBuilder b(&w);
        QWidget *pan = b.panel("panSfondo", {0, 0, 400, 200});
        QLineEdit *field = b.in(pan).edit("txtNome", {10, 10, 100, 24});
        Picture *cmd = b.in(pan).picture("cmdNuovo", {150, 10, 40, 40}, {});
        QComboBox *combo = b.in(pan).combo("txtAnno", {10, 100, 100, 24}, {"2026"});
        QLabel *caption = b.label("lblNome", QPoint{10, 210}, "Nome:");
        QLabel *panInfo = b.label("panInfo", QRect{0, 270, 400, 30}, msg::IdleCard);
        HoverHints hints(&w, panInfo);
        hints.hint(cmd, "Crea una nuova scheda.");
        hints.hint(combo, "Anno.");
        hints.background(pan);
        orbtest::activate(&w);

        // Moves the pointer in window coordinates, then processes events so the hover handling
        // runs before the next check.
        auto moveTo = [&](QWidget *target, QPoint at) {
            QTest::mouseMove(w.windowHandle(), target->mapTo(&w, at));
            QApplication::processEvents();
        };
        moveTo(field, {5, 5});
        QCOMPARE(panInfo->text(), msg::IdleCard);
        moveTo(cmd, {5, 5});
        QCOMPARE(panInfo->text(), QString("Crea una nuova scheda."));
        // The field has no hint, so the previous text stays.
        moveTo(field, {20, 5});
        QCOMPARE(panInfo->text(), QString("Crea una nuova scheda."));
        moveTo(caption, {2, 2});
        QCOMPARE(panInfo->text(), QString("Crea una nuova scheda."));
        moveTo(pan, {300, 150});
        QCOMPARE(panInfo->text(), QString());
        // The combo's hint also covers its inner line edit.
        moveTo(combo->lineEdit(), {5, 5});
        QCOMPARE(panInfo->text(), QString("Anno."));
        moveTo(&w, {390, 230}); // the window's own background
        QCOMPARE(panInfo->text(), QString());
    }

    // A wheel notch over a combo that is not being edited changes nothing: not its text (a
    // typed one or a list item), not the focus.
    void wheelPassesUnfocusedCombo_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("overArrow");
        QTest::addColumn<int>("direction");
        QTest::newRow("typed text, wheel down over the text") << "Portatile da gioco" << false << -1;
        QTest::newRow("typed text, wheel up over the arrow") << "Portatile da gioco" << true << 1;
        QTest::newRow("list item, wheel down") << "Notebook" << false << -1;
        QTest::newRow("empty, wheel down") << "" << false << -1;
    }
    // Types into the combo, moves the focus away, then turns the wheel either over the arrow (6
    // pixels from the right edge, x = 194) or over the text (x = 40), at y = 13, the middle of the
    // 26-pixel height.
    void wheelPassesUnfocusedCombo() {
        QFETCH(QString, typed);
        QFETCH(bool, overArrow);
        QFETCH(int, direction);
        QWidget w;
        w.resize(300, 120);
        FormBuilder b(&w);
        QComboBox *combo = b.combo("txtTipologia", {10, 10, 200, 26}, {"Desktop", "Notebook", "Server"});
        QLineEdit *next = b.edit("txtMarca", {10, 60, 200, 26});
        orbtest::activate(&w);
        orbtest::typeInto(combo, typed);
        orbtest::focusTo(next);
        orbtest::wheelNotch(combo, overArrow ? QPoint(combo->width() - 6, 13) : QPoint(40, 13), direction);
        QCOMPARE(combo->currentText(), typed);
        QCOMPARE(QApplication::focusWidget(), next);
    }

    // The panel stays centred as its parent resizes: (400-200)/2 = 100 and (300-100)/2 = 100 at
    // first, then (1000-200)/2 = 400 and (700-100)/2 = 300.
    void centredPanelFollowsItsParent() {
        QWidget w;
        w.resize(400, 300);
        CentredPanel *p = FormBuilder(&w).centredPanel("panContainer", {200, 100});
        w.show();
        QCOMPARE(p->geometry(), QRect(100, 100, 200, 100));
        w.resize(1000, 700);
        QCOMPARE(p->geometry(), QRect(400, 300, 200, 100));
    }
};

// QTEST_MAIN supplies main() with the QApplication the widgets need; the .moc include that follows
// is required because TestForm and TfrmProva declare Q_OBJECT in this source file.
QTEST_MAIN(TestForm)
#include "tst_Form.moc"
