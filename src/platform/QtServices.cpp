#include "platform/QtServices.h"

#include "platform/Canvas.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

namespace orb {
namespace {

const QString BoxTitle = QStringLiteral("Orbisan");

bool isBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// "Desc (p1; p2)" -> {"Desc", "p1;p2"}; without parentheses the patterns are empty.
std::pair<QString, QString> splitDescription(const QString &d) {
    static const QRegularExpression re(QStringLiteral("^(.*?)\\s*\\(([^()]*)\\)\\s*$"));
    const auto m = re.match(d);
    if (!m.hasMatch())
        return {d, QString()};
    return {m.captured(1), m.captured(2)};
}

QString patternList(const QString &patterns) {
    QStringList out;
    for (QString p : patterns.split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts)) {
        // On this platform "*.*" would hide the files without an extension.
        if (p == QLatin1String("*.*"))
            p = QStringLiteral("*");
        if (!out.contains(p))
            out << p;
    }
    if (out.isEmpty())
        out << QStringLiteral("*");
    return out.join(QLatin1Char(' '));
}

QString filterEntry(const QString &description, const QString &patterns) {
    QString name = splitDescription(description).first;
    if (name.isEmpty())
        name = QStringLiteral("File");
    return name + QStringLiteral(" (") + patternList(patterns) + QLatin1Char(')');
}

} // namespace

QString DisplayLineBreaks(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!isBreak(c)) {
            out += c;
            continue;
        }
        // A CR LF or LF CR pair is one break; a lone CR or LF is one too.
        if (i + 1 < text.size() && isBreak(text.at(i + 1)) && text.at(i + 1) != c)
            ++i;
        out += QLatin1Char('\n');
    }
    return out;
}

QUrl ShellTarget(const QString &target) {
    QString t = target;
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
        t = t.mid(1, t.size() - 2);
    // A scheme of two or more characters; "C:" is a drive, not a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]+:"));
    if (scheme.match(t).hasMatch())
        return QUrl(t, QUrl::TolerantMode);
    return QUrl::fromLocalFile(t);
}

QString FileDialogFilter(const QString &description) {
    if (!description.contains(QLatin1Char('|'))) {
        const auto [name, patterns] = splitDescription(description);
        return filterEntry(description, patterns);
    }
    const QStringList parts = description.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        entries << filterEntry(parts.at(i), i + 1 < parts.size() ? parts.at(i + 1) : QString());
    return entries.join(QStringLiteral(";;"));
}

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

void QtServices::message(MsgKind kind, const QString &text, QWidget *parent) {
    QMessageBox box(parent);
    box.setWindowTitle(BoxTitle);
    box.setText(DisplayLineBreaks(text));
    box.setTextFormat(Qt::PlainText);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (kind) {
    case MsgKind::Warning: icon = QMessageBox::Warning; break;
    case MsgKind::Error: icon = QMessageBox::Critical; break;
    case MsgKind::Information: icon = QMessageBox::Information; break;
    case MsgKind::Plain: break;
    }
    box.setIcon(icon);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    if (kind == MsgKind::Plain) {
        box.setEscapeButton(ok);
    } else {
        QPushButton *cancel = box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
    }
    box.setDefaultButton(ok);
    box.exec();
}

bool QtServices::question(const QString &text, QWidget *parent) {
    QMessageBox box(parent);
    box.setWindowTitle(BoxTitle);
    box.setText(DisplayLineBreaks(text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::Question);
    QPushButton *yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<QString> QtServices::inputQuery(const QString &caption, const QString &prompt,
                                              const QString &value, QWidget *parent) {
    QInputDialog dlg(parent);
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    dlg.setTextValue(value);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Annulla"));
    // Wide enough for the title bar to show the caption whole: title bars use a bold font and
    // keep room for the icon and the buttons.
    QFont titleFont = dlg.font();
    titleFont.setBold(true);
    const int room = QFontMetrics(titleFont).horizontalAdvance(caption) + 140;
    // The dialog's layout sets its minimum size, so the room goes to the text box.
    if (auto *edit = dlg.findChild<QLineEdit *>()) {
        const QMargins margins = dlg.layout() ? dlg.layout()->contentsMargins() : QMargins();
        edit->setMinimumWidth(room - margins.left() - margins.right());
    }
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

std::optional<QString> QtServices::openFile(const QString &title, const QString &filterDescription,
                                            QWidget *parent) {
    const QString path = QFileDialog::getOpenFileName(parent, title, QString(), FileDialogFilter(filterDescription));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

QPrinter &QtServices::printer() {
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setResolution(1200);
        m_defaultOrientation = m_printer->pageLayout().orientation();
    }
    return *m_printer;
}

bool QtServices::printDialog(int &copies, QWidget *parent) {
    QPrinter &p = printer();
    p.setCopyCount(qMax(1, copies));
    // The dialog shows the printer's own orientation, not the one the last job set.
    p.setPageOrientation(m_defaultOrientation);
    QPrintDialog dlg(&p, parent);
    dlg.setWindowTitle(QStringLiteral("Stampa"));
    // Every job prints all its pages, one job per copy: no page range, no collation.
    dlg.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    const bool accepted = dlg.exec() == QDialog::Accepted;
    // Each job sets its own orientation: a choice made here must not become the default of
    // later jobs (a list printed landscape would turn every later card landscape).
    if (accepted)
        copies = qMax(1, p.copyCount());
    // Every copy is a job of its own: the printer must not multiply them again.
    p.setCopyCount(1);
    return accepted;
}

std::unique_ptr<Canvas> QtServices::beginPrintJob(PageOrientation orientation) {
    QPrinter &p = printer();
    p.setCopyCount(1);
    p.setResolution(1200);
    switch (orientation) {
    case PageOrientation::Landscape: p.setPageOrientation(QPageLayout::Landscape); break;
    case PageOrientation::Portrait: p.setPageOrientation(QPageLayout::Portrait); break;
    case PageOrientation::PrinterDefault: p.setPageOrientation(m_defaultOrientation); break;
    }
    return std::make_unique<PainterCanvas>(&p);
}

void QtServices::showModal(QDialog *dialog) { dialog->exec(); }

void QtServices::shellOpen(const QString &target) {
    // Handed to the desktop as an address, never as a command line; the result is not used.
    (void)QDesktopServices::openUrl(ShellTarget(target));
}

QDate QtServices::today() { return QDate::currentDate(); }
QDateTime QtServices::now() { return QDateTime::currentDateTime(); }

QString QtServices::programFolder() { return QCoreApplication::applicationDirPath() + QLatin1Char('/'); }

} // namespace orb
