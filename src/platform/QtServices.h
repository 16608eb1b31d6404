#pragma once
// The services on the real desktop: Qt dialogs, the chosen printer, the desktop's opener.

#include "platform/Services.h"

#include <QPageLayout>
#include <QUrl>
#include <memory>

class QPrinter;

namespace orb {

// What the desktop is asked to open for a shell-open target: one pair of surrounding double
// quotes is dropped; a target with a scheme (more than a drive letter: "mailto:", "http:",
// "https:", ...) is an address, anything else a local file path.
QUrl ShellTarget(const QString &target);

// A file-dialog name filter from a filter description: either one description such as
// "Tutti i file (*.*)" or "description|patterns|description|patterns". "*.*" means every
// file; a description without patterns shows every file.
QString FileDialogFilter(const QString &description);

// Message-box text with the line breaks the program's texts carry ("\r\n", "\n\r", "\r")
// turned into plain line feeds.
QString DisplayLineBreaks(const QString &text);

class QtServices : public Services {
public:
    QtServices();
    ~QtServices() override;

    void message(MsgKind kind, const QString &text, QWidget *parent) override;
    bool question(const QString &text, QWidget *parent) override;
    std::optional<QString> inputQuery(const QString &caption, const QString &prompt, const QString &value,
                                      QWidget *parent) override;
    std::optional<QString> openFile(const QString &title, const QString &filterDescription,
                                    QWidget *parent) override;
    bool printDialog(int &copies, QWidget *parent) override;
    std::unique_ptr<Canvas> beginPrintJob(PageOrientation orientation) override;
    void showModal(QDialog *dialog) override;
    void shellOpen(const QString &target) override;
    QDate today() override;
    QDateTime now() override;
    QString programFolder() override;

    // The printer the print dialog chose and the jobs print on (made on first use).
    QPrinter &printer();

private:
    std::unique_ptr<QPrinter> m_printer;
    // The printer's own orientation as first made, for the jobs that keep it.
    QPageLayout::Orientation m_defaultOrientation = QPageLayout::Portrait;
};

} // namespace orb
