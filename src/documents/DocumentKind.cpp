/*
 * Fills the three DocumentKind entries that the editor reads its kind-dependent words and names
 * from. quote() spells each text out, while invoice() and receipt() both go through paid(), which
 * derives every name, caption, hint and satellite class from a few word forms of the kind.
 * DocumentKindOf builds the three once, on its first call, into an array indexed by the enum
 * value. DocumentRowTag turns a kind's row-tag prefix and a row number into the article picker's
 * tag.
 */
#include "documents/DocumentKind.h"

#include "common/SettingsKeys.h"

namespace orb {
namespace {

// Shared start of every save warning; each kind's numberMissing and dateMissing append only the
// missing item.
const QString kSavePrefix = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");

// The only kind built by hand: it leaves hasImportAndSummaries false and hintImporta, the summary
// hints, winImporta and the three summary windows as empty strings, so a quote has no import and
// no summaries.
DocumentKind quote() {
    DocumentKind k;
    k.id = DocumentKindId::Quote;
    k.reference = QStringLiteral("frmPreventivi");
    k.extension = QStringLiteral(".pre");
    k.numberingSection = ini::NumerazionePreventivi;
    k.tag = QStringLiteral("preventivi");
    k.rowTagPrefix = QStringLiteral("pre_art_");
    k.caption = QStringLiteral(" Orbisan - Emissione Preventivi");
    k.yearCaption = QStringLiteral(" Orbisan - Emissione Preventivi anno ");
    k.numberLabel = QStringLiteral("PREVENTIVO N.");
    k.totalLabel = QStringLiteral("TOTALE PREVENTIVO:");
    k.flagCaption = QStringLiteral("In sospeso");
    k.picture = TileKind::Preventivi;
    k.numberingCaption = QStringLiteral("Impostazione inizio numerazione preventivi");
    k.numberMissing = kSavePrefix + QStringLiteral("il numero del preventivo.");
    k.dateMissing = kSavePrefix + QStringLiteral("la data del preventivo.");
    k.hintNuovo = QStringLiteral("Predispone la schermata per l'emissione di un nuovo preventivo.");
    k.hintSalva = QStringLiteral("Salva o aggiorna il preventivo corrente.");
    k.hintTrova = QStringLiteral("Trova un preventivo in archivio.");
    k.hintSospese = QStringLiteral("Visualizza il riepilogo dei preventivi in sospeso.");
    k.hintStampa = QStringLiteral("Stampa il preventivo corrente.");
    k.hintPrimo = QStringLiteral("Visualizza il primo preventivo in archivio.");
    k.hintIndietro = QStringLiteral("Visualizza il preventivo precedente in archivio.");
    k.hintAvanti = QStringLiteral("Visualizza il preventivo successivo in archivio.");
    k.hintUltimo = QStringLiteral("Visualizza l'ultimo preventivo in archivio.");
    k.hintEsporta = QStringLiteral("Esporta i preventivi in archivio in un file di Microsoft Excel.");
    k.hintNumerazione =
        QStringLiteral("Imposta il numero da cui si vuole far partire la numerazione dei preventivi.");
    k.hintSaldata = QStringLiteral("Contrassegna come preventivo in sospeso.");
    k.winStampa = QStringLiteral("TfrmStampaPre");
    k.winTrova = QStringLiteral("TfrmTrovaPreventivi");
    k.winSospese = QStringLiteral("TfrmSospesePre");
    k.winEsporta = QStringLiteral("TfrmExpPreventivi");
    return k;
}

// Invoices and receipts differ in their words only: their names follow from the capitalised
// plural, and the receipt's pending list and summaries carry "Ric" after the invoice's names.
DocumentKind paid(DocumentKindId id, const QString &plural, const QString &singular, const QString &capital,
                  const QString &upper, const QString &numberingSection, const QString &satelliteSuffix,
                  TileKind picture) {
    // Every text below puts a feminine article (una, della, la prima) before singular, so paid()
    // fits only feminine nouns such as fattura and ricevuta.
    DocumentKind k;
    k.id = id;
    k.picture = picture;
    k.reference = QStringLiteral("frm") + capital;
    // The first three letters of the plural give both the extension and the row prefix: fatture
    // gives .fat and fat_art_, and ricevute gives .ric and ric_art_.
    k.extension = QStringLiteral(".") + plural.left(3);
    k.numberingSection = numberingSection;
    k.tag = plural;
    k.rowTagPrefix = plural.left(3) + QStringLiteral("_art_");
    // capital gives the class names: Fatture yields TfrmStampaFat and TfrmTrovaFatture, and
    // Ricevute yields TfrmStampaRic and TfrmTrovaRicevute.
    k.winStampa = QStringLiteral("TfrmStampa") + capital.left(3);
    k.winTrova = QStringLiteral("TfrmTrova") + capital;
    // satelliteSuffix is empty for invoices, giving TfrmSospese and TfrmRiepMensile, and is Ric
    // for receipts, giving TfrmSospeseRic and TfrmRiepMensileRic.
    k.winSospese = QStringLiteral("TfrmSospese") + satelliteSuffix;
    k.winEsporta = QStringLiteral("TfrmExp") + capital;
    k.winRiepMensile = QStringLiteral("TfrmRiepMensile") + satelliteSuffix;
    k.winRiepTrimestrale = QStringLiteral("TfrmRiepTrimestrale") + satelliteSuffix;
    k.winRiepAnnuale = QStringLiteral("TfrmRiepAnnuale") + satelliteSuffix;
    k.caption = QStringLiteral(" Orbisan - Emissione ") + capital;
    // Built from the caption just set, so the two always agree, e.g. " Orbisan - Emissione Fatture
    // anno ", to which the year is appended.
    k.yearCaption = k.caption + QStringLiteral(" anno ");
    k.numberLabel = upper + QStringLiteral(" N.");
    k.totalLabel = QStringLiteral("TOTALE ") + upper + QStringLiteral(":");
    k.flagCaption = QStringLiteral("Saldata");
    k.numberingCaption = QStringLiteral("Impostazione inizio numerazione ") + plural;
    k.numberMissing = kSavePrefix + QStringLiteral("il numero della ") + singular + QStringLiteral(".");
    k.dateMissing = kSavePrefix + QStringLiteral("la data della ") + singular + QStringLiteral(".");
    k.hintNuovo = QStringLiteral("Predispone la schermata per l'emissione di una nuova ") + singular + ".";
    k.hintSalva = QStringLiteral("Salva o aggiorna la ") + singular + QStringLiteral(" corrente.");
    k.hintTrova = QStringLiteral("Trova una ") + singular + QStringLiteral(" in archivio.");
    k.hintSospese = QStringLiteral("Visualizza il riepilogo delle ") + plural + QStringLiteral(" non saldate.");
    k.hintStampa = QStringLiteral("Stampa la ") + singular + QStringLiteral(" corrente.");
    k.hintPrimo = QStringLiteral("Visualizza la prima ") + singular + QStringLiteral(" in archivio.");
    k.hintIndietro = QStringLiteral("Visualizza la ") + singular + QStringLiteral(" precedente in archivio.");
    k.hintAvanti = QStringLiteral("Visualizza la ") + singular + QStringLiteral(" successiva in archivio.");
    k.hintUltimo = QStringLiteral("Visualizza l'ultima ") + singular + QStringLiteral(" in archivio.");
    k.hintEsporta = QStringLiteral("Esporta le ") + plural + QStringLiteral(" in archivio in un file di Microsoft Excel.");
    k.hintNumerazione =
        QStringLiteral("Imposta il numero da cui si vuole far partire la numerazione delle ") + plural + ".";
    k.hintSaldata = QStringLiteral("Contrassegna come ") + singular + QStringLiteral(" saldata.");
    k.hasImportAndSummaries = true;
    // The import wording and its window are the same for both kinds, since both import from a
    // quote.
    k.hintImporta = QStringLiteral("Importa dati da preventivo.");
    k.hintRiepMensile = QStringLiteral("Visualizza il riepilogo mensile delle ") + plural + QStringLiteral(" emesse.");
    k.hintRiepTrimestrale =
        QStringLiteral("Visualizza il riepilogo trimestrale delle ") + plural + QStringLiteral(" emesse.");
    k.hintRiepAnnuale = QStringLiteral("Visualizza il riepilogo annuale delle ") + plural + QStringLiteral(" emesse.");
    k.winImporta = QStringLiteral("TfrmImportaPreventivi");
    return k;
}

DocumentKind invoice() {
    return paid(DocumentKindId::Invoice, QStringLiteral("fatture"), QStringLiteral("fattura"),
                QStringLiteral("Fatture"), QStringLiteral("FATTURA"), ini::NumerazioneFatture, QString(),
                TileKind::Fatture);
}

DocumentKind receipt() {
    return paid(DocumentKindId::Receipt, QStringLiteral("ricevute"), QStringLiteral("ricevuta"),
                QStringLiteral("Ricevute"), QStringLiteral("RICEVUTA"), ini::NumerazioneRicevute,
                QStringLiteral("Ric"), TileKind::Ricevute);
}

} // namespace

const DocumentKind &DocumentKindOf(DocumentKindId id) {
    // The array's order must match the enumerators' order (Quote, Invoice, Receipt) because the
    // lookup below indexes it by the enum's integer value; it is built once, on the first call.
    static const DocumentKind kinds[] = {quote(), invoice(), receipt()};
    return kinds[int(id)];
}

QString DocumentRowTag(const DocumentKind &kind, int row) {
    // rightJustified pads to two digits without cutting: row 7 of an invoice gives fat_art_07, row
    // 30 gives fat_art_30, and a three-digit row would keep all three digits.
    return kind.rowTagPrefix + QString::number(row).rightJustified(2, QLatin1Char('0'));
}

} // namespace orb
