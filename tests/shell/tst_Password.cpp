/*
 * Drives the log-in and change-password windows through simulated keys and clicks. It checks what
 * the windows show, which messages the fake services record, and what ends up in the password file
 * "unins000.dll". Each test opens a ServicesGuard, whose messages and file paths the checks read,
 * and then builds a Program, which shows the start-up windows with the log-in window active. The
 * helpers below reach both windows through Program's casts. Log-in cases cover legacy scrambled
 * values, argon2id hashes, trimming and case, unreadable stored values and a failed rewrite;
 * change cases cover the Return chain, refusals, a failed write and a restart that reads the new
 * password back.
 */
#include "TestSupport.h"
#include "common/Crypt.h"
#include "common/Fields.h"
#include "common/Registry.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "shell/StartUp.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>


using namespace orb;

namespace {

// The start-up windows with the log-in window active.
struct Program : orbtest::Program {
    // Every test starts with the log-in window active, which the key-driven helpers below rely on.
    Program() { orbtest::activate(login()); }
    // Both accessors use qobject_cast, which gives null if the window behind the pointer is of
    // another class.
    static TfrmPassword *login() { return qobject_cast<TfrmPassword *>(frmPassword()); }
    static TfrmCambiaPassword *change() { return qobject_cast<TfrmCambiaPassword *>(frmCambiaPassword()); }
};

using orbtest::FileSizeLimit;
using orbtest::visibleWindows;

// The stored password of most cases, in capitals; tests type it in lower case and with surrounding
// blanks, which log-in accepts.
const QString kFirst = QStringLiteral("BROMFELQUINTAR");

// Types any text, accented letters included, one key at a time.
void typeText(QWidget *field, const QString &text) {
    // Gives the field focus first, unless it already has it, so typing goes where a user's would.
    if (!field->hasFocus())
        orbtest::focusTo(field);
    for (QChar c : text) {
        // ASCII characters go through keyClick, which maps the char to its key. Any other
        // character, for example è, is sent as an unknown key carrying the character as its text,
        // which QLineEdit still inserts.
        if (c.unicode() < 128)
            QTest::keyClick(field, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Lets any pending events run before the caller's checks.
    QApplication::processEvents();
}

// Stores the password in the legacy scrambled form rather than as a hash.
void storeLegacy(const QString &clear) { WriteStoredPassword(ScrambleText(clear)); }

// Once a check is done no label keeps a legacy value (it unscrambles to the password);
// a hash may stay.
bool keepsNoLegacyValue(QLabel *memory) {
    // A hash in the label is allowed because it does not yield the password back; an empty label
    // passes as well.
    return memory->text().isEmpty() || IsPasswordHash(memory->text());
}

// The typed text is appended to whatever the field already holds, then submitted by Return or by
// clicking OK.
void logIn(const QString &typed, bool byReturn = false) {
    TfrmPassword *w = Program::login();
    typeText(w->txtPassword, typed);
    if (byReturn)
        orbtest::pressKey(w->txtPassword, Qt::Key_Return);
    else
        orbtest::clickWidget(w->cmdOK);
}

// The change window is reached through the log-in window's button and then made active, so typing
// and focus checks apply to it.
void openChange() {
    orbtest::clickWidget(Program::login()->btnCambiaPassword);
    orbtest::activate(Program::change());
}

// Types the three fields in order; each typeText call focuses its field first.
void fillChange(const QString &oldPw, const QString &newPw, const QString &confirm) {
    TfrmCambiaPassword *c = Program::change();
    typeText(c->txtPasswordOld, oldPw);
    typeText(c->txtPasswordNew, newPw);
    typeText(c->txtConferma, confirm);
}

} // namespace

// Each slot is a Qt Test case; a slot ending in _data supplies the rows of the case of the same
// name.
class TestPassword : public QObject {
    Q_OBJECT

private slots:
    // Both stored forms are accepted: one row submits by OK and the other by Return, so each form
    // and each way of submitting is covered once.
    void logInShowsTheLauncher_data() {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("legacy value, OK") << true << false;
        QTest::newRow("hash, Return") << false << true;
    }
    void logInShowsTheLauncher() {
        QFETCH(bool, legacy);
        QFETCH(bool, byReturn);
        orbtest::ServicesGuard s;
        if (legacy)
            storeLegacy(kFirst);
        else
            WriteStoredPassword(HashPassword(kFirst));
        Program p;
        TfrmPassword *w = Program::login();
        QVERIFY(!w->cmdOK->isEnabled());
        // Leading spaces, a trailing tab and changed letter case are all tolerated against the
        // stored capitals.
        logIn(QStringLiteral("  bromfelQuintar \t"), byReturn);

        // A right password shows no message, replaces the log-in window with frmAvvio and empties
        // the field, which disables OK again.
        QVERIFY(s->messages.isEmpty());
        QCOMPARE(visibleWindows(), QStringList{"frmAvvio"});
        QCOMPARE(w->txtPassword->text(), QString());
        QVERIFY(!w->cmdOK->isEnabled());
        // The clear password is kept nowhere; the file now holds a hash in any case.
        const QString stored = ReadStoredPassword();
        // The legacy row also ends with an argon2id hash, so a successful log-in rewrites a legacy
        // value as a hash.
        QVERIFY(stored.startsWith("$argon2id$"));
        QVERIFY(VerifyPassword(kFirst, stored));
        // The label named lblMemory must not carry the clear password in either row.
        QVERIFY(!w->lblMemory->text().contains(kFirst, Qt::CaseInsensitive));
        // Logging in does not end the program, unlike cmdEsci in esciEndsTheProgram.
        QCOMPARE(p.ends, 0);
    }

    // Log-in still succeeds when the hash cannot be written: the file keeps its legacy bytes and
    // the label stays empty.
    void legacyValueStaysWhenItCannotBeReplaced() {
        orbtest::ServicesGuard s;
        storeLegacy(kFirst);
        const QByteArray before = orbtest::readFile(s->file("unins000.dll"));
        Program p;
        {
            // The FileSizeLimit guard lives only for the log-in, so the rewrite that follows a
            // right password runs under it, and the later file read does not.
            FileSizeLimit full;
            logIn(QStringLiteral("bromfelquintar"));
        }
        QVERIFY(s->messages.isEmpty());
        QCOMPARE(visibleWindows(), QStringList{"frmAvvio"});
        QCOMPARE(orbtest::readFile(s->file("unins000.dll")), before);
        QCOMPARE(Program::login()->lblMemory->text(), QString());
    }

    // Each row writes the password file, or none, and types a password. It expects one message of
    // the given kind, the log-in window still shown, and the field as stated.
    void logInRefusals_data() {
        QTest::addColumn<QString>("file");     // "" = no password file
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("left");     // the field afterwards
        const QString legacy = "[Accesso]\r\nValore=" + ScrambleText(kFirst) + "\r\n";
        QTest::newRow("wrong") << legacy << "bromfel" << int(MsgKind::Warning) << msg::WrongPassword << "";
        // Only È and è differ between stored and typed text, and the log-in refuses it, so case is
        // not ignored for this accented letter.
        QTest::newRow("accented case differs") << "[Accesso]\r\nValore=" + ScrambleText("CAFFÈ") + "\r\n" << "caffè"
                                               << int(MsgKind::Warning) << msg::WrongPassword << "";
        // A missing file or a missing Valore key reads as a wrong password, not as a read error.
        QTest::newRow("no file") << "" << "bromfelquintar" << int(MsgKind::Warning) << msg::WrongPassword << "";
        QTest::newRow("no key") << "[Accesso]\r\nAltro=1\r\n" << "bromfelquintar" << int(MsgKind::Warning)
                                << msg::WrongPassword << "";
        // An unreadable value is a Plain read error, and the typed text stays in the field, so OK
        // stays enabled.
        QTest::newRow("not hex") << "[Accesso]\r\nValore=48E1ZZ30\r\n" << "bromfelquintar" << int(MsgKind::Plain)
                                 << msg::PasswordReadError << "bromfelquintar";
        // A hash that is not whole, or asks for more than the program ever stores, cannot
        // be read: reinstalling is the way out, not typing again.
        const QString hash = HashPassword(kFirst);
        QTest::newRow("hash cut") << "[Accesso]\r\nValore=" + hash.chopped(4) + "\r\n" << "bromfelquintar"
                                  << int(MsgKind::Plain) << msg::PasswordReadError << "bromfelquintar";
        // In the argon2 string, m is the memory cost in KiB: 65536 is 64 MiB and 1048576 is the 1
        // GiB of the row's name.
        QTest::newRow("hash asking for 1 GiB")
            << "[Accesso]\r\nValore=" + QString(hash).replace("m=65536", "m=1048576") + "\r\n" << "bromfelquintar"
            << int(MsgKind::Plain) << msg::PasswordReadError << "bromfelquintar";
    }
    void logInRefusals() {
        QFETCH(QString, file);
        QFETCH(QString, typed);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, left);
        orbtest::ServicesGuard s;
        // An empty file column means no password file is written at all.
        if (!file.isEmpty())
            orbtest::writeFile(s->file("unins000.dll"), file.toLatin1());
        Program p;
        TfrmPassword *w = Program::login();
        logIn(typed);
        QCOMPARE(s->messages.size(), 1);
        QCOMPARE(int(s->lastKind()), kind);
        QCOMPARE(s->lastMessage(), message);
        QCOMPARE(visibleWindows(), QStringList{"frmPassword"});
        QCOMPARE(w->txtPassword->text(), left);
        // OK follows the field: it is enabled only when text was kept, and an emptied field holds
        // the focus.
        QCOMPARE(w->cmdOK->isEnabled(), !left.isEmpty());
        if (left.isEmpty())
            QVERIFY(w->txtPassword->hasFocus());
        // No refusal alters the password file's bytes.
        QCOMPARE(orbtest::readFile(s->file("unins000.dll")), file.toLatin1());
        QVERIFY(keepsNoLegacyValue(w->lblMemory));
    }

    // OK depends on the trimmed text: blanks alone leave it disabled, and Return then does
    // nothing.
    void okFollowsTheTrimmedText() {
        orbtest::ServicesGuard s;
        storeLegacy(kFirst);
        Program p;
        TfrmPassword *w = Program::login();
        // The log-in field has no glow, unlike the change window's fields.
        QVERIFY(!GlowOf(w->txtPassword));
        orbtest::typeInto(w->txtPassword, "   ");
        QVERIFY(!w->cmdOK->isEnabled());
        orbtest::pressKey(w->txtPassword, Qt::Key_Return);
        QVERIFY(s->messages.isEmpty());
        QCOMPARE(visibleWindows(), QStringList{"frmPassword"});
        orbtest::typeInto(w->txtPassword, "x");
        QVERIFY(w->cmdOK->isEnabled());
        // Removing the one letter leaves only the earlier blanks, so OK goes off again.
        orbtest::pressKey(w->txtPassword, Qt::Key_Backspace);
        QVERIFY(!w->cmdOK->isEnabled());
    }

    void changeWindowFieldsAndChain() {
        orbtest::ServicesGuard s;
        storeLegacy(kFirst);
        Program p;
        orbtest::typeInto(Program::login()->txtPassword, "qualcosa");
        openChange();
        TfrmCambiaPassword *c = Program::change();
        QCOMPARE(visibleWindows(), QStringList{"frmCambiaPassword"});
        // The change window opens with focus and glow on the old-password field; the confirmation
        // field's glow is the object named effConferma.
        QVERIFY(c->txtPasswordOld->hasFocus());
        QVERIFY(GlowOf(c->txtPasswordOld)->isOn());
        QCOMPARE(GlowOf(c->txtConferma)->objectName(), QString("effConferma"));

        // OK only with all three filled; Return goes round and never changes anything.
        orbtest::typeInto(c->txtPasswordOld, "bromfelquintar");
        // Return moves the focus from old to new to confirmation and back to old, and the glow
        // follows the focus.
        orbtest::pressKey(c->txtPasswordOld, Qt::Key_Return);
        QVERIFY(c->txtPasswordNew->hasFocus());
        QVERIFY(!GlowOf(c->txtPasswordOld)->isOn());
        QVERIFY(GlowOf(c->txtPasswordNew)->isOn());
        QTest::keyClicks(c->txtPasswordNew, "nuova");
        orbtest::pressKey(c->txtPasswordNew, Qt::Key_Return);
        QVERIFY(c->txtConferma->hasFocus());
        QVERIFY(!c->cmdOK->isEnabled());
        // Blanks alone in the confirmation keep OK disabled.
        QTest::keyClicks(c->txtConferma, "  ");
        QVERIFY(!c->cmdOK->isEnabled());
        QTest::keyClicks(c->txtConferma, "nuova");
        QVERIFY(c->cmdOK->isEnabled());
        // Return on the last field wraps to the first instead of submitting, so no message appears
        // and the stored legacy value is unchanged.
        orbtest::pressKey(c->txtConferma, Qt::Key_Return);
        QVERIFY(c->txtPasswordOld->hasFocus());
        QVERIFY(s->messages.isEmpty());
        QVERIFY(ReadStoredPassword() == ScrambleText(kFirst));

        // "Chiudi" leads back to the log-in window, its field emptied; showing the change
        // window again starts it empty.
        orbtest::clickWidget(c->cmdEsci);
        // cmdEsci returns to the log-in window and clears the "qualcosa" typed there earlier.
        QCOMPARE(visibleWindows(), QStringList{"frmPassword"});
        QCOMPARE(Program::login()->txtPassword->text(), QString());
        QVERIFY(!Program::login()->cmdOK->isEnabled());
        openChange();
        // The old and confirmation fields were filled before, so their emptiness here shows that
        // reopening resets them.
        QCOMPARE(c->txtPasswordOld->text(), QString());
        QCOMPARE(c->txtConferma->text(), QString());
        QVERIFY(!c->cmdOK->isEnabled());
        // Any other way of closing it hands back too.
        c->hide();
        // Hiding the window directly also brings back the log-in window.
        QCOMPARE(visibleWindows(), QStringList{"frmPassword"});
        QCOMPARE(p.ends, 0);
    }

    // Each row fills the change window and clicks OK. It expects one Plain message, the window
    // still shown, and the fields and focus as listed.
    void changeRefusals_data() {
        QTest::addColumn<QString>("file"); // "" = a folder in place of the password file
        QTest::addColumn<QString>("oldPw");
        QTest::addColumn<QString>("newPw");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("left"); // old, new, confirmation afterwards
        QTest::addColumn<QString>("focus");
        const QString legacy = "[Accesso]\r\nValore=" + ScrambleText(kFirst) + "\r\n";
        // A wrong old password empties only the old field and focuses it.
        QTest::newRow("old wrong") << legacy << "bromfel" << "nuova" << "nuova" << msg::OldPasswordWrong
                                   << QStringList{"", "nuova", "nuova"} << "txtPasswordOld";
        // With a folder where the file should be, nothing can be read, and the old password counts
        // as wrong rather than as a read error.
        QTest::newRow("nothing readable") << "" << "bromfelquintar" << "nuova" << "nuova" << msg::OldPasswordWrong
                                          << QStringList{"", "nuova", "nuova"} << "txtPasswordOld";
        // The confirmation is compared after trimming but with case: " nuova " trims to nuova,
        // which differs from Nuova. So new and confirmation are emptied and the new field takes
        // the focus.
        QTest::newRow("confirmation differs in case")
            << legacy << "bromfelquintar" << "Nuova" << " nuova " << msg::PasswordNotConfirmed
            << QStringList{"bromfelquintar", "", ""} << "txtPasswordNew";
        // Stored values that cannot be read keep every field and give the change error; focus is
        // not checked for these rows.
        QTest::newRow("stored value not hex") << "[Accesso]\r\nValore=QQ\r\n" << "bromfelquintar" << "nuova"
                                              << "nuova" << msg::PasswordChangeError
                                              << QStringList{"bromfelquintar", "nuova", "nuova"} << "";
        QTest::newRow("stored hash cut") << "[Accesso]\r\nValore=" + HashPassword(kFirst).chopped(4) + "\r\n"
                                         << "bromfelquintar" << "nuova" << "nuova" << msg::PasswordChangeError
                                         << QStringList{"bromfelquintar", "nuova", "nuova"} << "";
    }
    void changeRefusals() {
        QFETCH(QString, file);
        QFETCH(QString, oldPw);
        QFETCH(QString, newPw);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        QFETCH(QStringList, left);
        QFETCH(QString, focus);
        orbtest::ServicesGuard s;
        const QString path = s->file("unins000.dll");
        // mkpath turns the password file's path into a directory.
        if (file.isEmpty())
            QVERIFY(QDir().mkpath(path));
        else
            orbtest::writeFile(path, file.toLatin1());
        Program p;
        openChange();
        fillChange(oldPw, newPw, confirm);
        TfrmCambiaPassword *c = Program::change();
        orbtest::clickWidget(c->cmdOK);
        QCOMPARE(s->messages.size(), 1);
        QCOMPARE(s->lastKind(), MsgKind::Plain);
        QCOMPARE(s->lastMessage(), message);
        QCOMPARE(visibleWindows(), QStringList{"frmCambiaPassword"});
        // The extra parentheses keep the braced list's commas from splitting the QCOMPARE macro
        // arguments.
        QCOMPARE((QStringList{c->txtPasswordOld->text(), c->txtPasswordNew->text(), c->txtConferma->text()}), left);
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // The folder or file is left exactly as it was.
        if (file.isEmpty())
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(orbtest::readFile(path), file.toLatin1());
        QVERIFY(keepsNoLegacyValue(c->lblMemory));
    }

    // A change that cannot be written keeps the old file, the window and its fields, and reports
    // the change error.
    void changeThatCannotBeWrittenChangesNothing() {
        orbtest::ServicesGuard s;
        storeLegacy(kFirst);
        const QByteArray before = orbtest::readFile(s->file("unins000.dll"));
        Program p;
        openChange();
        fillChange("bromfelquintar", "nuova", "nuova");
        {
            // Only the OK click runs under the FileSizeLimit guard.
            FileSizeLimit full;
            orbtest::clickWidget(Program::change()->cmdOK);
        }
        QCOMPARE(s->messages.size(), 1);
        QCOMPARE(s->lastKind(), MsgKind::Plain);
        QCOMPARE(s->lastMessage(), msg::PasswordChangeError);
        QCOMPARE(visibleWindows(), QStringList{"frmCambiaPassword"});
        QCOMPARE(Program::change()->txtPasswordNew->text(), QString("nuova"));
        QCOMPARE(orbtest::readFile(s->file("unins000.dll")), before);
        QVERIFY(keepsNoLegacyValue(Program::change()->lblMemory));
    }

    void changedPasswordReplacesTheOld() {
        orbtest::ServicesGuard s;
        storeLegacy(kFirst);
        {
            Program p;
            orbtest::typeInto(Program::login()->txtPassword, "bromfelquintar");
            openChange();
            // The old password is matched trimmed and regardless of case; the new password and its
            // confirmation match once trimmed.
            fillChange(" BromfelQuintar", "  Segreta è ", "Segreta è");
            TfrmCambiaPassword *c = Program::change();
            QVERIFY(c->cmdOK->isEnabled());
            orbtest::clickWidget(c->cmdOK);
            // Success gives one Plain PasswordChanged message and returns to the log-in window,
            // with its field emptied and focused and the change fields emptied too.
            QCOMPARE(s->messages.size(), 1);
            QCOMPARE(s->lastKind(), MsgKind::Plain);
            QCOMPARE(s->lastMessage(), msg::PasswordChanged);
            QCOMPARE(visibleWindows(), QStringList{"frmPassword"});
            QCOMPARE(Program::login()->txtPassword->text(), QString());
            QVERIFY(Program::login()->txtPassword->hasFocus());
            for (QLineEdit *f : {c->txtPasswordOld, c->txtPasswordNew, c->txtConferma})
                QCOMPARE(f->text(), QString());
            QVERIFY(!c->lblMemory->text().contains("SEGRETA", Qt::CaseInsensitive));
            // The new password is stored as an argon2id hash, replacing the legacy value.
            QVERIFY(ReadStoredPassword().startsWith("$argon2id$"));

            s->clearRecords();
            logIn("bromfelquintar");
            // The old password no longer works.
            QCOMPARE(s->lastMessage(), msg::WrongPassword);
            QCOMPARE(visibleWindows(), QStringList{"frmPassword"});
            // The new password is accepted in lower case, with è as it was stored.
            logIn("segreta è");
            // The one message is the WrongPassword above; the right log-in adds none.
            QCOMPARE(s->messages.size(), 1);
            QCOMPARE(visibleWindows(), QStringList{"frmAvvio"});
        }
        // After a restart the new password is read from the file.
        s->clearRecords();
        // A second Program, built after the first has gone out of scope, must take the new
        // password from the file.
        Program again;
        logIn("SEGRETA è");
        QVERIFY(s->messages.isEmpty());
        QCOMPARE(visibleWindows(), QStringList{"frmAvvio"});
    }

    void esciEndsTheProgram() {
        orbtest::ServicesGuard s;
        Program p;
        orbtest::clickWidget(Program::login()->cmdEsci);
        // cmdEsci ends the program once and hides the log-in window.
        QCOMPARE(p.ends, 1);
        QVERIFY(!Program::login()->isVisible());
    }
};

// QTEST_MAIN supplies main with a QApplication, which the widgets need; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestPassword)
#include "tst_Password.moc"
