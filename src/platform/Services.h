#pragma once
// The host platform as the windows see it: message boxes, prompts, dialogs, printing,
// the shell, the clock and the program folder. One instance is installed at start-up;
// tests install a fake (see tests/support) for the length of a test.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

class QWidget;
class QDialog;

namespace orb {

class Canvas;

enum class MsgKind {
    Warning,     // OK + Cancel, answer ignored
    Error,       // OK + Cancel, answer ignored
    Information, // OK + Cancel, answer ignored
    Plain,       // OK alone
};

// The one-page printouts ask for portrait whatever was chosen in the print dialog.
enum class PageOrientation { PrinterDefault, Landscape, Portrait };

class Services {
public:
    virtual ~Services() = default;

    virtual void message(MsgKind kind, const QString &text, QWidget *parent = nullptr) = 0;
    // Yes/No question; true for Yes.
    virtual bool question(const QString &text, QWidget *parent = nullptr) = 0;
    // One-line input box; nullopt when cancelled.
    virtual std::optional<QString> inputQuery(const QString &caption, const QString &prompt,
                                              const QString &value, QWidget *parent = nullptr) = 0;
    // File-open dialog; the chosen file's full path, nullopt when cancelled.
    virtual std::optional<QString> openFile(const QString &title, const QString &filterDescription,
                                            QWidget *parent = nullptr) = 0;
    // Print dialog proposing `copies`; on OK `copies` holds the count chosen and the chosen
    // printer becomes the one that beginPrintJob prints on. False when cancelled.
    virtual bool printDialog(int &copies, QWidget *parent = nullptr) = 0;
    // Starts one print job (one copy) at 1200 dpi on the chosen printer. The job ends with
    // Canvas::endDocument().
    virtual std::unique_ptr<Canvas> beginPrintJob(PageOrientation orientation) = 0;
    // Shows an on-demand window modally and returns when it has closed.
    virtual void showModal(QDialog *dialog) = 0;
    // Hands a file, web address or mailto address to the desktop. A target between double
    // quotes loses them. The result is ignored.
    virtual void shellOpen(const QString &target) = 0;
    virtual QDate today() = 0;
    virtual QDateTime now() = 0;
    // The program's folder, with its trailing separator.
    virtual QString programFolder() = 0;
};

// The installed services. Aborts if none is installed.
Services &services();
// Installs `s` (not owned) and returns the one it replaces.
Services *installServices(Services *s);

// Convenience: program folder + file name.
QString programFile(const QString &fileName);

} // namespace orb
