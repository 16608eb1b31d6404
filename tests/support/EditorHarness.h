#pragma once
// The setting most editor tests share: the launcher, one editor window of a laptop's size
// over the fake services' program folder, and short ways to reach its controls and records.

#include "TestSupport.h"
#include "common/Controls.h"
#include "common/Form.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QTest>

namespace orbtest {

// The start-up window the editors are opened from.
class Launcher : public orb::MainWindow {
public:
    Launcher() : orb::MainWindow("frmAvvio", " Orbisan") {}
};

// `Window` shown and active; `archive` is the file of fixed-size records it keeps.
template <class Window>
struct EditorHarness {
    ServicesGuard s;
    Launcher launcher;
    Window w;
    QString archive;
    int recordSize;

    // The offscreen screen is small: the window gets a laptop's size unless kept maximised.
    EditorHarness(const QString &archiveName, int recordSize, bool maximised = false)
        : archive(s->file(archiveName)), recordSize(recordSize) {
        if (!maximised) {
            w.setWindowState(Qt::WindowNoState);
            w.resize(1366, 768);
        }
        activate(&w);
    }
    template <class T = QWidget>
    T *c(const QString &name) {
        T *found = orb::control<T>(&w, name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QString text(const QString &name) { return orb::ControlText(&w, name); }
    void set(const QString &name, const QString &value) { orb::SetControlText(&w, name, value); }
    void click(const QString &name) { clickWidget(c(name)); }
    // The bytes of record `number` (from 1) as the archive holds them.
    QByteArray stored(int number) { return readFile(archive).mid((number - 1) * recordSize, recordSize); }
    int count() { return int(QFileInfo(archive).size() / recordSize); }
    QWidget *focus() { return QApplication::focusWidget(); }
};

// A field of a fixed-size record: its name, capacity and the offset of its length byte.
struct RecordSlot {
    const char *field;
    int capacity;
    int offset;
};

// A whole record of `size` bytes from field -> text, zeros after each text. The texts are
// ASCII, Latin-1 or the euro sign, which is all Windows-1252 these tests need.
template <std::size_t N>
QByteArray RecordBytes(const RecordSlot (&table)[N], int size, const QHash<QString, QString> &values) {
    QByteArray r(size, '\0');
    for (const RecordSlot &s : table) {
        QByteArray text;
        for (QChar ch : values.value(QString::fromLatin1(s.field)))
            text += ch == QChar(0x20AC) ? char(0x80) : char(ch.unicode());
        Q_ASSERT(text.size() <= s.capacity);
        r[s.offset] = char(text.size());
        r.replace(s.offset + 1, text.size(), text);
    }
    return r;
}

// Key clicks for any character (QTest's own take ASCII only).
inline void typeText(QWidget *w, const QString &text) {
    for (QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    QApplication::processEvents();
}

// Whether the focus is on `w` or inside it (a combo's own line edit).
inline bool hasFocus(QWidget *w) {
    QWidget *f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

} // namespace orbtest
