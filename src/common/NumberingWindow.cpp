/*
 * Builds the numbering dialog from a NumberingDesign, laying out the explanation panel, the
 * start-number box, the optional year box and the buttons from top to bottom with a running y
 * coordinate. When the window is shown and when Applica is pressed, the trimmed text of the hidden
 * lblMemory label is matched against the design's tag list to pick a settings section. formShow
 * loads the start and the year flag from that section, and Applica writes them back before
 * closing. With a tag that matches no entry, nothing is read or stored, and the start shows 1.
 */
#include "common/NumberingWindow.h"

#include "common/Controls.h"
#include "common/Fields.h"
#include "common/SettingsFile.h"
#include "common/SettingsKeys.h"
#include "common/Text.h"
#include "platform/Artwork.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orb {
namespace {

const QColor SteelBlue(0x46, 0x82, 0xB4);
const QColor DarkRed(0x8B, 0x00, 0x00);
const QString Yes = QStringLiteral("Sì");
const QString No = QStringLiteral("No");

constexpr int Width = 470;
constexpr int LineStep = 18;

// Zero-pads to two digits, so the label names run lblRigo01, lblRigo02 and so on.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

NumberingWindow::NumberingWindow(QWidget *owner, const NumberingDesign &d)
    : FixedDialog(owner, d.name, d.caption, {Width, 10}, Placement::Owner), m_sections(d.sections) {
    setBackground(SteelBlue, Qt::white);
    FormBuilder window(this);

    // The explanation on a white panel, the warning lines a little apart from the others.
    const int textHeight = 16 + LineStep * int(d.lines.size() + d.warnings.size()) + 10 + 12;
    FormBuilder panel = window.in(window.panel(QStringLiteral("panSfondo"), {8, 8, Width - 16, textHeight}, Qt::white));
    panel.picture(QStringLiteral("imgNumerazione"), {14, 14, 40, 40}, IconArt(IconKind::Numbering), false);
    int y = 14;
    int n = 0;
    for (const QString &line : d.lines) {
        // n keeps counting through the warnings, so their label names continue the numbering of
        // the black lines.
        panel.label(QStringLiteral("lblRigo") + two(++n), QPoint(68, y), line);
        y += LineStep;
    }
    y += 10;
    for (const QString &line : d.warnings) {
        panel.label(QStringLiteral("lblRigo") + two(++n), QPoint(68, y), line, Verdana(), DarkRed);
        y += LineStep;
    }

    // The group box starts 12 below the panel, whose top is at 8.
    y = 8 + textHeight + 12;
    grpNumerazione = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    grpNumerazione->setObjectName(QStringLiteral("grpNumerazione"));
    grpNumerazione->setGeometry(16, y, 200, 62);
    grpNumerazione->setFont(ScreenFont(Verdana(12, true)));
    txtInizio = FormBuilder(grpNumerazione).edit(QStringLiteral("txtInizio"), {14, 26, 110, 24}, QStringLiteral("1"));
    y += 62 + 10;
    if (d.yearOption) {
        chkTipo = window.check(QStringLiteral("chkTipo"), {16, y, Width - 24, 24},
                               QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"),
                               Verdana());
        y += 24 + 10;
    }
    y += 8;
    btnAnnulla = window.button(QStringLiteral("btnAnnulla"), {Width - 16 - 150 - 8 - 120, y, 120, 32},
                               QStringLiteral("Annulla"));
    btnApplica = window.button(QStringLiteral("btnApplica"), {Width - 16 - 150, y, 150, 32},
                               QStringLiteral("Applica e chiudi"));
    lblMemory = window.hidden(QStringLiteral("lblMemory"), QStringLiteral("lblMemory"));
    // The window ends 14 below the 32-high buttons, so the year option makes it 34 taller.
    setFixedSize(Width, y + 32 + 14);

    // Digits only; the start is cut to five digits and read back as a whole number. A pasted
    // text longer than 15 characters is emptied by the next key; a shorter one is only cut.
    DeclareField(txtInizio, IntegerField(5, QStringLiteral("1"), btnApplica));
    OnClick(btnApplica, [this] { btnApplicaClick(); });
    OnClick(btnAnnulla, [this] { btnAnnullaClick(); });
}

QString NumberingWindow::section() const {
    const QString tag = Trim(lblMemory->text());
    for (const auto &[known, section] : m_sections)
        if (tag == known)
            return section;
    return {};
}

void NumberingWindow::formShow() {
    const QString s = section();
    if (!s.isEmpty()) {
        txtInizio->setText(SettingsRead(s, ini::Inizio));
        if (chkTipo)
            chkTipo->setChecked(SettingsRead(s, ini::AnnoSolare) == Yes);
    }
    // A blank start, whether stored or left in the field, becomes 1.
    if (Trim(txtInizio->text()).isEmpty())
        txtInizio->setText(QStringLiteral("1"));
    txtInizio->setFocus(Qt::OtherFocusReason);
}

// A write that fails leaves the window open with its error shown; the start is written first.
void NumberingWindow::btnApplicaClick() {
    const QString s = section();
    if (!s.isEmpty()) {
        SettingsWrite(s, ini::Inizio, Trim(txtInizio->text()));
        if (chkTipo)
            SettingsWrite(s, ini::AnnoSolare, chkTipo->isChecked() ? Yes : No);
    }
    closeCommand();
}

} // namespace orb
