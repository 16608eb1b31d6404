#include "documents/DatiComputer.h"

#include "common/Controls.h"
#include "common/Fields.h"
#include "common/Registry.h"
#include "common/Text.h"
#include "platform/Artwork.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orb {
namespace {

const QColor SteelBlue(0x46, 0x82, 0xB4);

// Each field, the editor label it shows and its limit (the record field's capacity).
struct Row {
    const char *field, *label, *caption;
    int limit;
};
const Row Rows[] = {
    {"txtCodice", "memCodice", "Codice articolo:", 30},
    {"txtMarca", "memMarca", "Marca e modello:", 50},
    {"txtOS", "memOS", "Sistema operativo:", 50},
    {"txtProcessore", "memProcessore", "Processore:", 50},
    {"txtRAM", "memRAM", "RAM:", 50},
    {"txtDisco", "memDisco", "Disco rigido:", 50},
};

// Tag -> the long-lived editor it answers, tested in this order.
const std::pair<const char *, const char *> Callers[] = {
    {"preventivi", "frmPreventivi"},
    {"ricevute", "frmRicevute"},
    {"fatture", "frmFatture"},
};

} // namespace

TfrmDatiComputer::TfrmDatiComputer(QWidget *owner)
    : FixedDialog(owner, QStringLiteral("frmDatiComputer"), QStringLiteral(" Dati computer"), {640, 350},
                  Placement::Owner) {
    setBackground(SteelBlue, Qt::white);
    FormBuilder window(this);
    FormBuilder b = window.in(window.panel(QStringLiteral("panSfondo"), {8, 8, 624, 286}, Qt::white));
    b.picture(QStringLiteral("imgTitolo"), {12, 8, 600, 48},
              DialogTitleArt(IconKind::Computer, QStringLiteral("Dati del computer del Cliente")), false);
    QLineEdit *edits[6];
    for (int i = 0; i < 6; ++i) {
        const int y = 70 + 35 * i;
        b.label(QStringLiteral("lblCampo%1").arg(i + 1, 2, 10, QLatin1Char('0')), QRect(16, y, 160, 24),
                QString::fromUtf8(Rows[i].caption));
        edits[i] = b.edit(QString::fromLatin1(Rows[i].field), {180, y, 428, 24});
    }
    txtCodice = edits[0];
    txtMarca = edits[1];
    txtOS = edits[2];
    txtProcessore = edits[3];
    txtRAM = edits[4];
    txtDisco = edits[5];
    // Tab order follows creation: the fields, then Applica, then Annulla.
    btnApplica = window.button(QStringLiteral("btnApplica"), {474, 306, 150, 32}, QStringLiteral("Applica e chiudi"));
    btnAnnulla = window.button(QStringLiteral("btnAnnulla"), {346, 306, 120, 32}, QStringLiteral("Annulla"));
    lblMemory = window.hidden(QStringLiteral("lblMemory"));

    // Any character may be typed; Return moves down the fields and from the last to Applica.
    for (int i = 0; i < 6; ++i)
        DeclareField(edits[i], PlainField(Rows[i].limit, i < 5 ? static_cast<QWidget *>(edits[i + 1]) : btnApplica));
    OnClick(btnApplica, [this] { btnApplicaClick(); });
    OnClick(btnAnnulla, [this] { btnAnnullaClick(); });
}

void TfrmDatiComputer::formShow() { txtCodice->setFocus(Qt::OtherFocusReason); }

// Written into the editor of the tag only; with a tag it does not serve it writes nothing
// and closes all the same.
void TfrmDatiComputer::btnApplicaClick() {
    const QString tag = Trim(lblMemory->text());
    for (const auto &[callerTag, reference] : Callers) {
        if (tag != QLatin1String(callerTag))
            continue;
        QWidget *editor = registeredWindow(QString::fromLatin1(reference));
        for (const Row &r : Rows)
            SetControlText(editor, QString::fromLatin1(r.label), TrimmedText(this, QString::fromLatin1(r.field)));
    }
    closeCommand();
}

void OpenDatiComputer(QWidget *editor, const QString &tag) {
    TaggedSatellite<TfrmDatiComputer>(editor, tag, [editor](TfrmDatiComputer &w) {
        for (const Row &r : Rows)
            SetControlText(&w, QString::fromLatin1(r.field), TrimmedText(editor, QString::fromLatin1(r.label)));
    });
}

} // namespace orb
