/*
 * Computes and applies a stock change for the warehouse editor. OpenGiacenza primes the dialog
 * from the editor's stock, and the two fields read back as whole numbers when left.
 * ComputeStockTotal adds or subtracts according to the label's caption. "Applica e chiudi"
 * computes again, writes the total into frmMagazzino's txtGiacenza and closes the dialog.
 */
#include "warehouse/Giacenza.h"

#include "common/Controls.h"
#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Registry.h"
#include "common/Text.h"
#include "platform/Artwork.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orb {
namespace {

const QColor SteelBlue(0x46, 0x82, 0xB4);
const QColor Crimson(0xDC, 0x14, 0x3C);
const QColor LineGrey(0x70, 0x80, 0x90);
const QString Zero = QStringLiteral("0");

} // namespace

bool ComputeStockTotal(StockTexts &t, const QString &caption) {
    // Blanks become "0" before converting, so an empty field counts as zero rather than as an
    // error.
    for (QString *text : {&t.stock, &t.quantity, &t.total})
        if (Trim(*text).isEmpty())
            *text = Zero;
    const auto stock = TextToNumber(t.stock);
    const auto quantity = TextToNumber(t.quantity);
    // A failure resets all three texts, the total included, to "0". The caller writes them back
    // into the fields even so.
    if (!stock || !quantity) {
        t = {Zero, Zero, Zero};
        return false;
    }
    // The operation is chosen by comparing the trimmed label with the two captions. Example: stock
    // 10 and quantity 3 give "13" with the add caption and "7" with the subtract one, while stock
    // 2 minus 5 gives "-3". Any other caption leaves the total unchanged and still returns true.
    const QString c = Trim(caption);
    if (c == StockAddCaption)
        t.total = NumberToText(*stock + *quantity);
    else if (c == StockSubtractCaption)
        t.total = NumberToText(*stock - *quantity);
    return true;
}

TfrmGiacenza::TfrmGiacenza(QWidget *owner)
    : FixedDialog(owner, QStringLiteral("frmGiacenza"), QStringLiteral(" Aggiornamento giacenza"), {364, 339}) {
    setBackground(SteelBlue, Qt::white);
    FormBuilder b(this);
    b.panel(QStringLiteral("panTitolo"), {0, 0, 364, 72}, Qt::white);
    b.picture(QStringLiteral("imgArticolo"), {14, 12, 48, 48}, IconArt(IconKind::Chip), false);
    b.picture(QStringLiteral("imgTitolo"), {74, 12, 276, 48}, TitleArt(QStringLiteral("Giacenza articolo")), false);

    // Created in tab order.
    lblGiacenza = b.label(QStringLiteral("lblGiacenza"), QRect(16, 96, 190, 26), QStringLiteral("Giacenza attuale:"));
    txtGiacenza = b.edit(QStringLiteral("txtGiacenza"), {210, 96, 138, 26}, Zero);
    lblAggiunta = b.label(QStringLiteral("lblAggiunta"), QRect(16, 136, 190, 26), StockAddCaption);
    txtAggiunta = b.edit(QStringLiteral("txtAggiunta"), {210, 136, 138, 26}, Zero);
    b.shape(QStringLiteral("shpLinea"), {16, 184, 332, 2}, LineGrey);
    btnTotale = b.button(QStringLiteral("btnTotale"), {16, 206, 150, 32}, QStringLiteral("Calcola totale"));
    txtTotale = b.edit(QStringLiteral("txtTotale"), {210, 209, 138, 26}, Zero);
    // Read-only and shown in crimson: only the opening and "Calcola totale" set it.
    txtTotale->setReadOnly(true);
    QPalette pal = txtTotale->palette();
    pal.setColor(QPalette::Text, Crimson);
    txtTotale->setPalette(pal);
    btnAggiorna = b.button(QStringLiteral("btnAggiorna"), {198, 290, 150, 32}, QStringLiteral("Applica e chiudi"));
    btnChiudi = b.button(QStringLiteral("btnChiudi"), {16, 290, 120, 32}, QStringLiteral("Annulla"));

    // Whole numbers, typed as digits only; no glow and no cut here. Leaving a field reads it
    // back as a whole number, "0" when it holds none.
    FieldRules whole;
    whole.glow = false;
    whole.limit = 15;
    whole.keyUp = KeyUpRule::None;
    whole.keyDown = KeyDownRule::DigitsGuard;
    whole.exit = ExitRule::IntegerSecond;
    whole.fallback = Zero;
    // Both fields share the same rules; only next changes, leading from txtGiacenza to txtAggiunta
    // and from txtAggiunta to btnTotale.
    whole.next = txtAggiunta;
    DeclareField(txtGiacenza, whole);
    whole.next = btnTotale;
    DeclareField(txtAggiunta, whole);

    OnClick(btnTotale, [this] { btnTotaleClick(); });
    OnClick(btnAggiorna, [this] { btnAggiornaClick(); });
    OnClick(btnChiudi, [this] { btnChiudiClick(); });
}

void TfrmGiacenza::btnTotaleClick() {
    StockTexts t{txtGiacenza->text(), txtAggiunta->text(), txtTotale->text()};
    // The boolean result is not used: after a failure the zeroed texts are simply shown.
    ComputeStockTotal(t, lblAggiunta->text());
    SetControlText(txtGiacenza, t.stock);
    SetControlText(txtAggiunta, t.quantity);
    SetControlText(txtTotale, t.total);
}

// The total is always computed again, so what is applied is what the fields hold now.
void TfrmGiacenza::btnAggiornaClick() {
    btnTotaleClick();
    // The trimmed total is written into the editor's stock field, found by window and control
    // name.
    SetControlText(frmMagazzino(), QStringLiteral("txtGiacenza"), Trim(txtTotale->text()));
    closeCommand();
}

void OpenGiacenza(QWidget *editor, StockOperation operation) {
    // The blank is filled in the editor itself, so the editor also shows "0" afterwards.
    if (TrimmedText(editor, QStringLiteral("txtGiacenza")).isEmpty())
        SetControlText(editor, QStringLiteral("txtGiacenza"), Zero);
    const QString stock = TrimmedText(editor, QStringLiteral("txtGiacenza"));
    // The total starts equal to the stock and the quantity at "0", so applying without changes
    // keeps the stock as it was.
    ModalSatellite<TfrmGiacenza>(editor, [&](TfrmGiacenza &w) {
        w.lblAggiunta->setText(operation == StockOperation::Add ? StockAddCaption : StockSubtractCaption);
        w.txtGiacenza->setText(stock);
        w.txtAggiunta->setText(Zero);
        w.txtTotale->setText(stock);
    });
}

} // namespace orb
