#include "TestSupport.h"
#include "common/Fields.h"
#include "common/ListWindow.h"
#include "common/Messages.h"
#include "common/Text.h"
#include "platform/Ansi.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <optional>

using namespace orb;

namespace {

const RecordLayout &TestLayout() {
    static const RecordLayout layout{{"Nome", 30, ""}, {"Citta", 30, ""}, {"Stato", 2, ""}};
    return layout;
}

QByteArray Card(const QString &nome, const QString &citta = {}, const QString &stato = {}) {
    Record r(TestLayout());
    r.setText("Nome", nome);
    r.setText("Citta", citta);
    r.setText("Stato", stato);
    return r.bytes();
}

void WriteArchive(const QString &path, const QList<QByteArray> &records) {
    QByteArray all;
    for (const QByteArray &r : records)
        all += r;
    orbtest::writeFile(path, all);
}

// The find of a list told over its texts: what the store's find, reading its bytes, gives.
int FindNextLine(const QStringList &lines, int selected, const QString &s, bool sameAsLast) {
    const int n = int(lines.size());
    if (n == 0 || s.isEmpty())
        return -1;
    const int start = sameAsLast ? std::clamp(selected, 0, n - 1) : n - 1;
    for (int k = 1; k <= n; ++k) {
        const int i = (start + k) % n;
        if (AsciiLower(lines.at(i)).contains(s))
            return i;
    }
    return -1;
}

const RecordText &Line() {
    static const RecordText line =
        RecordText().padded(12, RecordText().field(TestLayout().index("Nome"))).text("| ").field(TestLayout().index("Citta"));
    return line;
}

// A list that fills itself with the cards whose Stato is "Sì".
class TfrmProvaLista : public ListWindow {
public:
    explicit TfrmProvaLista(QWidget *owner, ListWindowOptions options = Design()) : ListWindow(owner, options) {}
    static ListWindowOptions Design() {
        ListWindowOptions s;
        s.name = "frmProvaLista";
        s.caption = " Prova";
        s.printTitle = "Elenco di prova";
        return s;
    }
    QString path = orb::programFile("Prova.pro");
    QStringList totals;
    QList<QPair<QString, int>> written;
protected:
    QString archivePath() const override { return path; }
    const RecordLayout &layout() const override { return TestLayout(); }
    const RecordText &lineText() const override { return Line(); }
    bool listed(const RecordView &r) const override { return r.text("Stato") == "Sì"; }
    void writeBack(const RecordView &r, int number) override { written.append({r.text("Nome"), number}); }
    QStringList totalLines() const override { return totals; }
};

class TfrmProvaRicerca : public SearchWindow {
public:
    explicit TfrmProvaRicerca(QWidget *owner,
                              const QVector<Criterion> &criteria = {{"txtNome", "Nome:", "Nome"},
                                                                    {"txtCitta", "Città:", "Citta"},
                                                                    {"txtStato", "Stato:", "Stato"}},
                              const ListWindowOptions &options = TfrmProvaLista::Design())
        : SearchWindow(owner, options, criteria) {}
    QString path = orb::programFile("Prova.pro");
protected:
    QString archivePath() const override { return path; }
    const RecordLayout &layout() const override { return TestLayout(); }
    const RecordText &lineText() const override { return Line(); }
};

} // namespace

class TestListWindow : public QObject {
    Q_OBJECT

private slots:
    void sortedListKeepsListOrder() {
        orbtest::ServicesGuard services;
        QWidget host;
        RecordList sorted(&host, true), plain(&host, false);
        // Letters compare without case; accents and punctuation by their code, after the letters.
        const QStringList given{"beta", "Alfa", "_x", "alfa!", "Àlfa", "alfa", "Zeta", "ALFA", "Alfa-2", "alfa 1"};
        sorted.fill([&](LineStore &s) { orbtest::appendLines(s, given); });
        plain.fill([&](LineStore &s) { orbtest::appendLines(s, given); });
        QCOMPARE(sorted.lines(), QStringList({"Alfa", "alfa", "ALFA", "alfa 1", "alfa!", "Alfa-2", "beta", "Zeta",
                                              "_x", "Àlfa"}));
        QCOMPARE(plain.lines(), given);
        QCOMPARE(sorted.objectName(), QString("lstRecords"));
        QCOMPARE(sorted.font().family(), QString("Courier New"));
        QCOMPARE(sorted.font().pointSizeF(), 11 * 0.75);
        QCOMPARE(sorted.selectedRow(), -1);
    }

    // The box shows the rows it is scrolled to: a chosen row is brought into view, a point on
    // it gives it back, the keys move the selection and the scroll bar spans the lines.
    void listBoxScrollsToTheRowsItShows() {
        orbtest::ServicesGuard services;
        QWidget host;
        host.resize(400, 300);
        RecordList list(&host, false);
        list.setGeometry(0, 0, 400, 300);
        QStringList given;
        for (int i = 0; i < 1000; ++i)
            given << QString("riga %1").arg(i, 4, 10, QChar('0'));
        list.fill([&](LineStore &s) { orbtest::appendLines(s, given); });
        orbtest::activate(&host);
        list.setFocus();
        const int shown = list.viewport()->height() / list.visualRect(list.model()->index(0, 0)).height();
        QVERIFY(shown > 2);
        QCOMPARE(list.verticalScrollBar()->maximum(), 1000 - shown);
        for (int row : {900, 10, 999, 0}) {
            list.selectRow(row);
            QCOMPARE(list.selectedRow(), row);
            const QRect at = list.visualRect(list.model()->index(row, 0));
            QVERIFY2(at.top() >= 0 && at.bottom() < list.viewport()->height(), qPrintable(QString::number(row)));
            QCOMPARE(list.indexAt(at.center()).row(), row);
        }
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.selectedRow(), 1);
        QTest::keyClick(&list, Qt::Key_End);
        QCOMPARE(list.selectedRow(), 999);
        QTest::keyClick(&list, Qt::Key_PageUp);
        QCOMPARE(list.selectedRow(), 999 - shown);
        QTest::keyClick(&list, Qt::Key_Home);
        QCOMPARE(list.selectedRow(), 0);
        QCOMPARE(list.verticalScrollBar()->value(), 0);
        // A click on a line selects it; below the last line, nothing.
        list.verticalScrollBar()->setValue(500);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(503, 0)).center());
        QCOMPARE(list.selectedRow(), 503);
        list.fill([&](LineStore &s) { orbtest::appendLines(s, {"sola"}); });
        QVERIFY(!list.indexAt(QPoint(5, list.viewport()->height() - 2)).isValid());
    }

    // The store sorts by compact keys built once per line; the order must be ListLess's,
    // equal lines in the order given, whatever blanks, controls, accents, characters outside
    // Windows-1252 and long common beginnings the lines hold, given as texts or as bytes.
    void storeOrderIsListOrder() {
        QRandomGenerator random(12);
        const QList<QChar> alphabet{u' ', u' ', u' ', u' ', u'a', u'A', u'b', u'Z', u'!', u'\t', u'\x01',
                                    u'_', u'\u00E0', u'\u20AC', u'\u0081', u'\u00FF'};
        const QString prefix = QString("ROSSI MARIO") + QString(40, ' ') + "Via Roma 1";
        QStringList given;
        // Enough lines that the large runs take the store's counting sort, the small ones not.
        for (int i = 0; i < 15000; ++i) {
            QString line = random.bounded(3) == 0 ? prefix : QString();
            const int length = random.bounded(48);
            for (int k = 0; k < length; ++k) {
                // Runs of blanks of every length, across the sixteen a count byte holds, and
                // words long enough to be keyed many bytes at a time.
                if (random.bounded(8) == 0)
                    line += QString(random.bounded(40), ' ');
                else if (random.bounded(8) == 0)
                    line += QString("Pavilion 15 x360 Rossi&Figli ZENBOOK zz").mid(random.bounded(20), random.bounded(24));
                else
                    line += alphabet[random.bounded(alphabet.size())];
            }
            given << line;
            if (random.bounded(10) == 0)
                given << (random.bounded(2) ? line : line.toUpper()); // equal lines
        }
        QStringList expected = given;
        std::stable_sort(expected.begin(), expected.end(), ListLess);

        // A store told it will not be sorted reads its keys back when sorted all the same,
        // and so does one appended to after a sort.
        LineStore store, unkeyed(false), grown;
        orbtest::appendLines(store, given);
        orbtest::appendLines(unkeyed, given);
        for (const QString &line : given) {
            orbtest::appendLines(grown, {line});
            if (grown.count() == 100)
                grown.sort();
        }
        store.sort();
        unkeyed.sort();
        grown.sort();
        QCOMPARE(store.lines(), expected);
        QCOMPARE(unkeyed.lines(), expected);
        QCOMPARE(grown.lines(), expected);
        for (int row : {0, 1, 1500, int(expected.size()) - 1})
            QCOMPARE(store.line(row), expected[row]);
        QCOMPARE(store.line(-1), QString());
        QCOMPARE(store.line(int(expected.size())), QString());
        // Find reads the same lines, in list order, as the find over texts: pieces of lines,
        // pieces spanning two lines (found in neither), from the top or after a selection.
        for (int k = 0; k < 200; ++k) {
            const QString &line = expected[random.bounded(expected.size())];
            QString s = line.mid(random.bounded(line.size() + 1), 1 + random.bounded(6));
            if (k % 5 == 0)
                s = given[k].right(2) + given[k + 1].left(2); // neighbours in the store
            s = AsciiLower(s);
            const int selected = random.bounded(expected.size());
            const bool same = k % 2;
            QCOMPARE(store.findNext(selected, s, same), FindNextLine(expected, selected, s, same));
        }
    }

    // Where the temporary folder fails (none to be had, full while lines come, full at the
    // first read, full when the sort reads keys back), the lines go on in memory: the store
    // gives what it gives on a working folder, sorted and found alike.
    void failingTemporaryFolderKeepsTheLines_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("alike"); // leading characters the lines share
        QTest::newRow("no temporary file") << "no folder" << 3000 << 0;
        QTest::newRow("full while appending") << "appending" << 30000 << 0;
        QTest::newRow("full at the first read") << "reading" << 3000 << 0;
        QTest::newRow("full when the sort reads keys") << "reading" << 3000 << 60;
    }
    void failingTemporaryFolderKeepsTheLines() {
        QFETCH(QString, failing);
        QFETCH(int, lines);
        QFETCH(int, alike);
        QStringList given;
        for (int i = 0; i < lines; ++i)
            given << QString(alike, 'M') + QString("Riga %1 ").arg((i * 7919) % lines, 5, 10, QChar('0')) +
                         QString(40, QChar(0xE8));
        auto fill = [&](LineStore &store) { orbtest::appendLines(store, given); };
        auto result = [](LineStore &store) {
            store.sort();
            return std::make_pair(store.lines(), store.findNext(0, "riga 00007", false));
        };
        LineStore working;
        fill(working);
        const auto expected = result(working);
        QCOMPARE(expected.first.size(), lines);

        LineStore store;
        const QByteArray tmp = qgetenv("TMPDIR");
        if (failing == "no folder")
            qputenv("TMPDIR", QDir::temp().filePath("no-such-folder").toLocal8Bit());
        {
            // The first block fits, the second not whole.
            std::optional<orbtest::FileSizeLimit> limit;
            if (failing == "appending")
                limit.emplace(1536 * 1024);
            fill(store);
        }
        {
            std::optional<orbtest::FileSizeLimit> limit;
            if (failing == "reading")
                limit.emplace(1);
            QCOMPARE(result(store), expected);
        }
        if (tmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmp);
    }

    // Lines alike far beyond the head of their keys are told apart by the rest of their keys,
    // read from the file: at the head's end and well past it, across blank runs and
    // characters of several key bytes, as texts and as bytes.
    void storeOrderBeyondTheKeyHead_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("lines");
        QTest::newRow("39 letters") << QString(39, 'M') << 6000;
        QTest::newRow("40 letters") << QString(40, 'M') << 6000;
        QTest::newRow("41 letters") << QString(41, 'm') << 6000;
        QTest::newRow("blanks across the head") << QString("ROSSI") + QString(70, ' ') + "MARIO" << 6000;
        QTest::newRow("accents") << QString(30, QChar(u'\u00E8')) + QString(50, 'x') << 6000;
        QTest::newRow("long line") << QString("Fatt. n. 12/2026 del 01/02/2026  Cliente: ").repeated(6) << 6000;
        // So many alike that their bytes are compared a window at a time, in several passes.
        QTest::newRow("alike past a window") << QString("Fatt. n. 12/2026 del 01/02/2026  Cliente: ").repeated(7)
                                             << 70000;
    }
    void storeOrderBeyondTheKeyHead() {
        QFETCH(QString, prefix);
        QFETCH(int, lines);
        QRandomGenerator random(7);
        const QList<QChar> tail{u' ', u'a', u'A', u'B', u'b', u'!', u'\u00E0', u'\u20AC'};
        QStringList given;
        for (int i = 0; i < lines; ++i) {
            // Some in capitals: alike in order, not in their bytes.
            QString line = prefix.left(prefix.size() - random.bounded(3));
            if (random.bounded(4) == 0)
                line = AsciiUpper(line);
            for (int k = random.bounded(12); k > 0; --k)
                line += random.bounded(6) == 0 ? QString(random.bounded(20), ' ') : QString(tail[random.bounded(tail.size())]);
            given << line;
        }
        QStringList expected = given;
        std::stable_sort(expected.begin(), expected.end(), ListLess);
        LineStore store;
        orbtest::appendLines(store, given);
        store.sort();
        QCOMPARE(store.lines(), expected);
    }

    void findNextSequence() {
        orbtest::ServicesGuard services;
        ListWindowOptions options = TfrmProvaLista::Design();
        options.sorted = false;
        options.fillOnShow = false;
        TfrmProvaLista w(nullptr, options);
        orbtest::activate(&w);
        w.lstRecords->fill([&](LineStore &s) { orbtest::appendLines(s, {"ACER ASPIRE", "DELL VOSTRO", "HP 250", "Lenovo", "Dell Latitude", "hp elitebook"}); });

        auto find = [&](const QString &text) {
            w.txtTrova->setText(text);
            w.btnTrovaClick();
            return w.lstRecords->selectedRow();
        };
        QCOMPARE(find("dell"), 1);
        QCOMPARE(find("dell"), 4);
        QCOMPARE(find("dell"), 1);  // wraps
        QCOMPARE(find("Dell"), 4);  // a change of case is the same text
        QCOMPARE(find("hp"), 2);    // a new text starts from the top
        w.lstRecords->selectRow(3); // chosen by hand: the next click starts there
        QCOMPARE(find("hp"), 5);
        QCOMPARE(find("hp "), 2);   // searched with its blank
        QCOMPARE(find("dell "), 1);
        QCOMPARE(find("hp  "), 1);  // not found: the selection stays
        QCOMPARE(find(""), 1);      // an empty text finds nothing
        QCOMPARE(w.lastFindText(), QString());
        QVERIFY(services->messages.isEmpty());

        w.lstRecords->selectRow(-1);
        QCOMPARE(find("zzz"), 0);   // no selection: the first line is selected
    }

    // Both panels of a list or search window fill the designed client area, whatever the
    // screen; long lines scroll sideways.
    void windowsHaveTheirDesignedSize() {
        orbtest::ServicesGuard services;
        TfrmProvaLista list(nullptr);
        TfrmProvaRicerca search(nullptr);
        for (ListWindow *w : {static_cast<ListWindow *>(&list), static_cast<ListWindow *>(&search)}) {
            orbtest::activate(w);
            QCOMPARE(w->clientRect().size(), QSize(862, 560));
            QCOMPARE(w->minimumSize(), w->maximumSize());
            for (QWidget *panel : w->findChildren<QWidget *>(QRegularExpression("^pan"))) {
                QCOMPARE(panel->geometry(), QRect(QPoint(14, 15) + w->clientRect().topLeft(), QSize(833, 529)));
                for (QPushButton *b : panel->findChildren<QPushButton *>())
                    QVERIFY2(panel->rect().contains(b->geometry()), qPrintable(b->objectName()));
            }
        }
        QVERIFY(list.lstRecords->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
        list.lstRecords->fill([&](LineStore &s) { orbtest::appendLines(s, {QString(200, 'x')}); });
        QApplication::processEvents();
        QVERIFY(list.lstRecords->horizontalScrollBar()->maximum() > 0);
    }

    // Two criteria to a line in their order, a wide one alone across the panel; Tab runs along
    // them, then "Chiudi", then "Cerca"; Return along them and back to the first.
    void criteriaLinesAndTabOrder() {
        orbtest::ServicesGuard services;
        TfrmProvaRicerca w(nullptr, {{"txtA", "A:", "Nome"}, {"txtB", "B:", "Citta"}, {"txtC", "C:", "Stato", true},
                                     {"txtD", "D:", "Nome"}, {"txtE", "E:", "Citta", true}, {"txtF", "F:", "Nome"}});
        orbtest::activate(&w);
        auto at = [&](int i) { return w.criterion(i)->geometry(); };
        QCOMPARE(at(1).top(), at(0).top());
        QVERIFY(at(1).left() > at(0).right());
        QCOMPARE(at(1).width(), at(0).width());
        QVERIFY(at(2).top() > at(0).bottom());
        QCOMPARE(at(2).left(), at(0).left());
        QCOMPARE(at(2).right(), at(1).right());
        QVERIFY(at(3).top() > at(2).bottom()); // the line after a wide one starts on the left
        QCOMPARE(at(3), QRect(at(0).left(), at(3).top(), at(0).width(), at(0).height()));
        QVERIFY(at(4).top() > at(3).bottom()); // a wide one after a lone left one takes a new line
        QCOMPARE(at(4).width(), at(2).width());
        QVERIFY(at(5).top() > at(4).bottom());
        auto *caption = w.findChild<QLabel *>("lblA");
        QVERIFY(caption->geometry().bottom() < at(0).top());
        QCOMPARE(caption->font().bold(), true);

        QStringList tabs{w.focusWidget()->objectName()};
        for (int i = 0; i < 8; ++i) {
            orbtest::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
            tabs << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(tabs, QStringList({"txtA", "txtB", "txtC", "txtD", "txtE", "txtF", "btnAnnulla", "btnCerca", "txtA"}));
        orbtest::pressKey(w.criterion(5), Qt::Key_Return);
        QVERIFY(w.criterion(0)->hasFocus());

        // The captions take the window's font.
        ListWindowOptions plain = TfrmProvaLista::Design();
        plain.criteriaFont = Verdana(12, false);
        TfrmProvaRicerca regular(nullptr, {{"txtA", "A:", "Nome"}}, plain);
        QCOMPARE(regular.findChild<QLabel *>("lblA")->font().bold(), false);
    }

    void emptyListNotices_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("plain box") << int(MsgKind::Plain);
        QTest::newRow("information box") << int(MsgKind::Information);
    }
    void emptyListNotices() {
        QFETCH(int, kind);
        orbtest::ServicesGuard services;
        ListWindowOptions options = TfrmProvaLista::Design();
        options.emptyNotice = MsgKind(kind);
        TfrmProvaLista w(nullptr, options);
        orbtest::activate(&w);
        w.txtTrova->setText("x");
        w.btnTrovaClick();
        w.btnStampaClick();
        QCOMPARE(services->messages.size(), 2);
        QCOMPARE(int(services->messages[0].kind), kind);
        QCOMPARE(services->messages[0].text, msg::EmptyListFind);
        QCOMPARE(int(services->messages[1].kind), kind);
        QCOMPARE(services->messages[1].text, msg::EmptyListPrint);
        QVERIFY(services->questions.isEmpty());
        QVERIFY(services->jobs.isEmpty());
    }

    void returnInFindFieldMovesToTrova() {
        orbtest::ServicesGuard services;
        TfrmProvaLista w(nullptr);
        orbtest::activate(&w);
        QVERIFY(w.txtTrova->hasFocus());
        orbtest::pressKey(w.txtTrova, Qt::Key_Return);
        QVERIFY(w.btnTrova->hasFocus());
        QVERIFY(services->messages.isEmpty()); // moved, not clicked
        QVERIFY(GlowOf(w.txtTrova));
        QCOMPARE(GlowOf(w.txtTrova)->objectName(), QString("effTrova"));
    }

    void listFillsItselfWithItsFilter() {
        orbtest::ServicesGuard services;
        WriteArchive(services->file("Prova.pro"),
                     {Card("zeta", "Roma", "Sì"), Card("Beta", "Milano", "No"), Card("alfa", "Como", "Sì"),
                      Card("gamma", "Bari", " Sì")});
        TfrmProvaLista w(nullptr);
        orbtest::activate(&w);
        // " Sì" is stored trimmed, so it is listed too.
        QCOMPARE(w.lstRecords->lines(), QStringList({Line().text(RecordView(Record(TestLayout(), Card("alfa", "Como")))),
                                                     Line().text(RecordView(Record(TestLayout(), Card("gamma", "Bari")))),
                                                     Line().text(RecordView(Record(TestLayout(), Card("zeta", "Roma"))))}));
        QVERIFY(w.txtTrova->hasFocus());
        w.closeCommand();
        QCOMPARE(w.lstRecords->count(), 0);

        // An unreadable archive: an empty list and no message.
        QDir(services->folder()).mkdir("Cartella.pro");
        TfrmProvaLista broken(nullptr);
        broken.path = services->file("Cartella.pro");
        orbtest::activate(&broken);
        QCOMPARE(broken.lstRecords->count(), 0);
        QVERIFY(services->messages.isEmpty());
    }

    void lookupAppliesEveryEqualRecordThenCloses() {
        orbtest::ServicesGuard services;
        WriteArchive(services->file("Prova.pro"),
                     {Card("Rossi", "Roma", "Sì"), Card("Bianchi", "Roma", "Sì"), Card("Rossi ", "Roma", "No"),
                      Card("Rossi", "Roma ", "Sì")});
        TfrmProvaLista w(nullptr);
        orbtest::activate(&w);
        QCOMPARE(w.lstRecords->count(), 3);
        const int row = w.lstRecords->lines().indexOf(PadCut("Rossi", 12) + "| Roma");
        QVERIFY(row >= 0);
        const QRect at = w.lstRecords->visualRect(w.lstRecords->model()->index(row, 0));
        QTest::mouseDClick(w.lstRecords->viewport(), Qt::LeftButton, {}, at.center());
        QApplication::processEvents();
        // Whatever their flag, all three equal records, in archive order.
        QCOMPARE(w.written, (QList<QPair<QString, int>>{{"Rossi", 1}, {"Rossi", 3}, {"Rossi", 4}}));
        QVERIFY(!w.isVisible());

        // No line chosen: nothing written, the window closes.
        TfrmProvaLista none(nullptr);
        orbtest::activate(&none);
        none.lstRecordsDblClick();
        QVERIFY(none.written.isEmpty());
        QVERIFY(!none.isVisible());
        QVERIFY(services->messages.isEmpty());
    }

    void searchWindowFlow() {
        orbtest::ServicesGuard services;
        WriteArchive(services->file("Prova.pro"), {Card("Mario ROSSI", "Roma"), Card("Anna Verdi", "Como"), Card("")});
        TfrmProvaRicerca w(nullptr);
        orbtest::activate(&w);
        QVERIFY(w.panAvvio->isVisible());
        QVERIFY(!w.panContainer->isVisible());
        QVERIFY(w.criterion(0)->hasFocus());
        QVERIFY(w.lblConta->isHidden());
        QCOMPARE(w.lblConta->text(), QString("0"));
        QVERIFY(w.lblMemory->isHidden());

        // Return moves along the criteria and from the last back to the first.
        orbtest::pressKey(w.criterion(0), Qt::Key_Return);
        QVERIFY(w.criterion(1)->hasFocus());
        orbtest::pressKey(w.criterion(1), Qt::Key_Return);
        orbtest::pressKey(w.criterion(2), Qt::Key_Return);
        QVERIFY(w.criterion(0)->hasFocus());

        orbtest::typeInto(w.criterion(0), "rossi");
        // The wait notice shows as soon as the button goes down, before the search runs.
        QTest::mousePress(w.btnCerca, Qt::LeftButton, {}, w.btnCerca->rect().center());
        QVERIFY(w.lblAttendere->isVisible());
        QCOMPARE(w.lblAttendere->text(), QString("Ricerca schede in corso. Attendere..."));
        QVERIFY(w.panAvvio->isVisible());
        QTest::mouseRelease(w.btnCerca, Qt::LeftButton, {}, w.btnCerca->rect().center());
        QApplication::processEvents();

        QVERIFY(!w.panAvvio->isVisible());
        QVERIFY(w.panContainer->isVisible());
        QVERIFY(w.txtTrova->hasFocus());
        QCOMPARE(w.lblConta->text(), QString("1"));
        QCOMPARE(w.lstRecords->lines(), QStringList({PadCut("Mario ROSSI", 12) + "| Roma"}));
        QCOMPARE(w.lblTrovate->text(), QString("Il presente elenco contiene 1 schede."));

        w.closeCommand();
        QCOMPARE(w.lstRecords->count(), 0);
        QVERIFY(w.lblAttendere->isHidden());
    }

    // A failed search keeps the criteria and the wait notice that the mouse showed; a search
    // started from the keyboard shows none. Any mouse button shows the notice, also when it
    // is released away from "Cerca" and no search runs.
    void searchFailureStaysOnCriteria() {
        orbtest::ServicesGuard services;
        TfrmProvaRicerca w(nullptr);
        w.path = services->file("manca/Prova.pro"); // a folder that does not exist
        orbtest::activate(&w);
        orbtest::typeInto(w.criterion(0), "rossi");
        QTest::mouseClick(w.btnCerca, Qt::LeftButton);
        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(services->messages[0].kind, MsgKind::Plain);
        QCOMPARE(services->messages[0].text, msg::AccessFailure);
        QVERIFY(w.panAvvio->isVisible());
        QVERIFY(!w.panContainer->isVisible());
        QVERIFY(w.lblAttendere->isVisible());
        QCOMPARE(w.criterion(0)->text(), QString("rossi"));

        TfrmProvaRicerca keys(nullptr);
        keys.path = w.path;
        orbtest::activate(&keys);
        orbtest::focusTo(keys.btnCerca);
        orbtest::pressKey(keys.btnCerca, Qt::Key_Return);
        orbtest::pressKey(keys.btnCerca, Qt::Key_Space);
        QCOMPARE(services->messages.size(), 3);
        QVERIFY(keys.lblAttendere->isHidden());

        TfrmProvaRicerca right(nullptr);
        orbtest::activate(&right);
        QTest::mouseClick(right.btnCerca, Qt::RightButton);
        QVERIFY(right.lblAttendere->isVisible());
        QVERIFY(right.panAvvio->isVisible());
        QCOMPARE(services->messages.size(), 3);
    }

    // Memory running out in a search (an address-space limit, in a child process) ends as an
    // archive failure does: the message, the criteria panel, the archive as it was. A list that
    // fills itself keeps what it could show, in order, and says nothing.
    void outOfMemoryEndsInTheWindowsFailure() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer reserves more than any address-space limit lets through");
#endif
        orbtest::ServicesGuard services;
        const QString path = services->file("Prova.pro");
        {
            QByteArray all;
            for (int i = 0; i < 200000; ++i)
                all += Card(QString("Cliente %1").arg((i * 7919) % 200000), "Roma", "Sì");
            orbtest::writeFile(path, all);
        }
        const QByteArray archive = orbtest::readFile(path);
        TfrmProvaRicerca search(nullptr);
        orbtest::activate(&search);
        search.criterion(1)->setText("roma");
        TfrmProvaLista list(nullptr, [] {
            ListWindowOptions o = TfrmProvaLista::Design();
            o.fillOnShow = false;
            return o;
        }());
        orbtest::activate(&list);
        // Each in a process of its own, with a few mebibytes more than it has at the start.
        auto limited = [](const std::function<bool()> &run) {
            return orbtest::runWithLittleMemory(6 << 20, [&] { return run() ? 0 : 1; }) == 0;
        };
        QVERIFY(limited([&] {
            search.btnCercaClick();
            return services->messages.size() == 1 && services->messages[0].text == msg::AccessFailure &&
                   search.panAvvio->isVisibleTo(&search) && !search.panContainer->isVisibleTo(&search) &&
                   search.criterion(1)->text() == "roma" && search.lstRecords->count() == 0;
        }));
        QVERIFY(limited([&] {
            list.fillFromArchive();
            const QStringList shown = list.lstRecords->lines();
            QStringList sorted = shown;
            std::stable_sort(sorted.begin(), sorted.end(), ListLess);
            return services->messages.isEmpty() && shown == sorted && shown.size() < 200000;
        }));
        QCOMPARE(orbtest::readFile(path), archive);
    }

    void printoutPagesAndFooter() {
        orbtest::ServicesGuard services;
        ListWindowOptions options = TfrmProvaLista::Design();
        options.sorted = false;
        options.fillOnShow = false;
        TfrmProvaLista w(nullptr, options);
        QStringList lines;
        for (int i = 1; i <= 70; ++i)
            lines << QString("Riga %1").arg(i);
        w.lstRecords->fill([&](LineStore &s) { orbtest::appendLines(s, lines); });
        w.totals = QStringList{"VALORE TOTALE: 12,50"};
        w.btnStampaClick();

        QCOMPARE(services->questions, QStringList{msg::PrintRiepilogo});
        QCOMPARE(services->jobOrientations, QList<PageOrientation>{PageOrientation::Landscape});
        QCOMPARE(services->jobs.size(), 1);
        const RecordingCanvas &c = *services->jobs[0];
        QVERIFY(c.ended());
        QCOMPARE(c.pages(), 2);
        const int pw = c.pageWidth(), ph = c.pageHeight();

        QList<RecordingCanvas::Item> texts;
        for (const RecordingCanvas::Item &i : c.items())
            if (i.op == RecordingCanvas::Op::Text)
                texts << i;
        QCOMPARE(texts.size(), 1 + 70 + 1 + 1);
        const RecordingCanvas::Item &title = texts.first();
        QCOMPARE(title.text, QString("Elenco di prova"));
        QCOMPARE(title.font.family, QString("Courier New"));
        QCOMPARE(title.font.size, 14.0);
        QVERIFY(title.font.bold && title.font.underline);
        QCOMPARE(title.color, QColor(Qt::black));
        const int l = int(title.rect.top());
        QVERIFY(l > 100 && l < 400);
        QCOMPARE(title.rect, QRectF(QPointF(200, l), QPointF(pw - 200, ph - 200)));

        // Page 1 runs from 3l while there is room for three more lines; page 2 starts at 2l
        // without a title.
        int onFirst = 0;
        for (int i = 1; i <= 70; ++i) {
            const RecordingCanvas::Item &t = texts[i];
            QCOMPARE(t.text, lines[i - 1]);
            QCOMPARE(t.font.size, 10.0);
            QVERIFY(!t.font.bold && !t.font.underline);
            QCOMPARE(t.rect.left(), 200.0);
            if (t.page == 0) {
                ++onFirst;
                QCOMPARE(int(t.rect.top()), (2 + i) * l);
                QVERIFY(t.rect.top() < ph - 3 * l);
            }
        }
        QVERIFY(onFirst < 70);
        QVERIFY((3 + onFirst) * l >= ph - 3 * l); // the page was full
        QCOMPARE(texts[onFirst + 1].page, 1);
        QCOMPARE(int(texts[onFirst + 1].rect.top()), 2 * l);
        const int lastY = int(texts[70].rect.top());

        const RecordingCanvas::Item &total = texts[71];
        QCOMPARE(total.text, QString("VALORE TOTALE: 12,50"));
        QCOMPARE(int(total.rect.top()), lastY + 2 * l);
        QVERIFY(total.font.bold && !total.font.underline);
        QCOMPARE(total.font.size, 12.0);
        const RecordingCanvas::Item &footer = texts[72];
        QCOMPARE(footer.text, QString("Stampa eseguita in data 11/12/2026 alle ore 15:04:05"));
        QCOMPARE(int(footer.rect.top()), lastY + 4 * l);
        QVERIFY(footer.font.bold && footer.font.underline);
        QCOMPARE(footer.page, 1);
    }

    void printoutCopiesAndRefusals() {
        orbtest::ServicesGuard services;
        ListWindowOptions options = TfrmProvaLista::Design();
        options.fillOnShow = false;
        options.orientation = PageOrientation::PrinterDefault;
        options.printQuestion = msg::PrintElenco;
        TfrmProvaLista w(nullptr, options);
        w.lstRecords->fill([&](LineStore &s) { orbtest::appendLines(s, {"b", "a"}); });

        services->inputs.push(QString("3"));
        w.btnStampaClick();
        QCOMPARE(services->printDialogProposals, QList<int>{3});
        QCOMPARE(services->jobs.size(), 3); // one job per copy, each complete
        for (const auto &job : services->jobs) {
            QCOMPARE(job->texts(), QStringList({"Elenco di prova", "a", "b",
                                                "Stampa eseguita in data 11/12/2026 alle ore 15:04:05"}));
            QVERIFY(job->ended());
        }
        QCOMPARE(services->jobOrientations.first(), PageOrientation::PrinterDefault);
        QCOMPARE(services->questions.first(), msg::PrintElenco);

        services->clearRecords();
        services->answers.push(false);
        w.btnStampaClick();
        QVERIFY(services->queries.isEmpty());
        QVERIFY(services->jobs.isEmpty());

        services->inputs.push(std::nullopt);
        w.btnStampaClick();
        services->printChoices.push(std::nullopt);
        w.btnStampaClick();
        QVERIFY(services->jobs.isEmpty());
        QVERIFY(services->messages.isEmpty());
    }

    void printoutAsPdf() {
        orbtest::ServicesGuard services;
        QTemporaryDir pdf;
        services->pdfFolder = pdf.path();
        ListWindowOptions options = TfrmProvaLista::Design();
        options.fillOnShow = false;
        TfrmProvaLista w(nullptr, options);
        w.lstRecords->fill([&](LineStore &s) { orbtest::appendLines(s, {"Dell Vostro   Cod. 123", "Acer Aspire   Cod. 456"}); });
        w.btnStampaClick();
        QCOMPARE(services->pdfFiles.size(), 1);
        const QString text = orbtest::pdfText(services->pdfFiles[0]);
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        QVERIFY(text.contains("Elenco di prova"));
        QVERIFY(text.indexOf("Acer Aspire   Cod. 456") < text.indexOf("Dell Vostro   Cod. 123"));
        QVERIFY(text.contains("Stampa eseguita in data 11/12/2026 alle ore 15:04:05"));
    }
};

QTEST_MAIN(TestListWindow)
#include "tst_ListWindow.moc"
