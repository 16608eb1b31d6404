#pragma once
// Test doubles and helpers without widgets: the fake services, a temporary program folder,
// files and fixtures. TestSupport.h adds the widget driving.

#include "common/LineStore.h"
#include "common/SpreadsheetExport.h"
#include "platform/Canvas.h"
#include "platform/Services.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <queue>

class QDialog;

namespace orbtest {

using orb::MsgKind;

// Records every call and answers from scripts. Defaults: questions answered Yes, input
// queries answered with their proposed value, file dialogs cancelled, print dialogs accepted
// with the proposed copies, modal windows shown and closed at once.
class FakeServices : public orb::Services {
public:
    struct Message {
        MsgKind kind;
        QString text;
    };
    struct Query {
        QString caption, prompt, value;
    };

    FakeServices();
    ~FakeServices() override;

    // --- scripts
    std::queue<bool> answers;                        // next question answers (default Yes)
    std::queue<std::optional<QString>> inputs;      // next input-query results
    std::queue<std::optional<QString>> files;       // next file-open results (default cancel)
    std::queue<std::optional<int>> printChoices;    // next print-dialog results: copies, or cancel
    // Run while a modal window is shown, keyed by its class name (metaObject()->className()).
    QHash<QString, std::function<void(QDialog *)>> modalScripts;
    // Print to PDF files in this folder instead of recording (job-1.pdf, job-2.pdf, ...).
    QString pdfFolder;
    QDate todayValue = QDate(2026, 12, 11);
    QTime timeValue = QTime(15, 4, 5);

    // --- records
    QList<Message> messages;
    QStringList questions;
    QList<Query> queries;
    QStringList fileTitles;
    QStringList fileFilters;                         // as passed, one per file dialog
    QList<int> printDialogProposals;
    QList<orb::PageOrientation> jobOrientations;
    QList<std::shared_ptr<orb::RecordingCanvas>> jobs; // one per print job (recording mode)
    QStringList pdfFiles;
    QStringList modalShown;                          // class names, in order
    QStringList shellOpens;

    // The program folder (a fresh temporary folder unless set).
    void setProgramFolder(const QString &folder);
    QString folder() const { return m_folder; }
    QString file(const QString &name) const { return m_folder + name; }

    // Message helpers for assertions.
    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().text; }
    MsgKind lastKind() const { return messages.last().kind; }
    void clearRecords();

    // Services
    void message(MsgKind kind, const QString &text, QWidget *parent) override;
    bool question(const QString &text, QWidget *parent) override;
    std::optional<QString> inputQuery(const QString &caption, const QString &prompt,
                                      const QString &value, QWidget *parent) override;
    std::optional<QString> openFile(const QString &title, const QString &filterDescription,
                                    QWidget *parent) override;
    bool printDialog(int &copies, QWidget *parent) override;
    std::unique_ptr<orb::Canvas> beginPrintJob(orb::PageOrientation orientation) override;
    void showModal(QDialog *dialog) override;
    void shellOpen(const QString &target) override;
    QDate today() override { return todayValue; }
    QDateTime now() override { return QDateTime(todayValue, timeValue); }
    QString programFolder() override { return m_folder; }

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_folder;
};

// Installs a FakeServices for its lifetime.
class ServicesGuard {
public:
    ServicesGuard();
    ~ServicesGuard();
    FakeServices &fake() { return m_fake; }
    FakeServices *operator->() { return &m_fake; }
private:
    FakeServices m_fake;
    orb::Services *m_previous;
};

// While it lives, writing past `bytes` into any file fails (as on a full disk; the limit
// binds root too); reading still works. The process is first set up as the program's start-up
// sets it (SetUpProcess), and nothing else: a writer is tested as the program runs it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes = 0);
    ~FileSizeLimit();
private:
    long long m_old;
};

// Runs `run` in a child process whose address space may grow by `room` bytes more than it
// has when it starts (memory running out, made to happen); gives the child's exit status, -1
// when it did not end normally. The fork copies this process as it is: the test's windows
// and files are there.
int runWithLittleMemory(long long room, const std::function<int()> &run);

QByteArray readFile(const QString &path);

// Appends each text (Windows-1252) as a line, written by a declared text of that one literal:
// the program's own way of filling a list, for lines a test makes up.
void appendLines(orb::LineStore &store, const QStringList &lines);
// The cells of a spreadsheet's rows, given as texts, as an export reads them.
orb::AnsiRowSource ansiRows(const QList<QStringList> &rows);
void writeFile(const QString &path, const QByteArray &bytes);
QString fixture(const QString &name);         // path of tests/fixtures/name
// Text of a PDF through pdftotext (empty when the tool is missing).
QString pdfText(const QString &pdfPath);

// What needs Qt Widgets (showing a window modally, printing to PDF) is done by the widget
// half of the support when it is linked (TestSupport.cpp); without it modal windows are only
// counted and PDF jobs fail.
struct WidgetHooks {
    std::function<void(FakeServices &, QDialog *)> showModal;
    // A PDF job at `path`: the canvas and what must outlive it.
    std::function<std::pair<std::shared_ptr<void>, std::shared_ptr<orb::Canvas>>(const QString &path,
                                                                               orb::PageOrientation)>
        pdfJob;
};
WidgetHooks &widgetHooks();

} // namespace orbtest
