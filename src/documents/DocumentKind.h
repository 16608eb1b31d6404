#pragma once
// What tells a quote, an invoice and a receipt apart: the one editor reads every kind-worded
// text, file extension, settings section, tag and satellite from this table, nothing else.

#include "platform/ArtKit.h"

#include <QString>

namespace orb {

enum class DocumentKindId { Quote, Invoice, Receipt };

struct DocumentKind {
    DocumentKindId id;
    QString reference;        // "frmPreventivi": objectName and registry name
    QString extension;        // ".pre"
    QString numberingSection; // settings section of the numbering options
    QString tag;              // caller tag written into satellites' lblMemory
    QString rowTagPrefix;     // "pre_art_": the article picker's row tags, "pre_art_01".."pre_art_30"
    QString caption;          // window caption
    QString yearCaption;      // caption prefix once a year is open, followed by the year
    QString numberLabel;      // titNumFatt
    QString totalLabel;       // titTotFattura
    QString flagCaption;      // chkSaldata
    TileKind picture;         // the kind's picture, as on its launcher tile
    QString numberingCaption; // caption of the numbering window
    // Save warnings.
    QString numberMissing;
    QString dateMissing;
    // Hints of the kind-worded commands.
    QString hintNuovo, hintSalva, hintTrova, hintSospese, hintStampa, hintPrimo, hintIndietro, hintAvanti,
        hintUltimo, hintEsporta, hintNumerazione, hintSaldata;
    // Invoices and receipts only: import from a quote and the three summaries.
    bool hasImportAndSummaries = false;
    QString hintImporta, hintRiepMensile, hintRiepTrimestrale, hintRiepAnnuale;
    // Class names of the satellite windows each command opens ("" where the kind has none).
    QString winStampa, winTrova, winSospese, winEsporta, winImporta, winRiepMensile, winRiepTrimestrale,
        winRiepAnnuale;
};

const DocumentKind &DocumentKindOf(DocumentKindId id);

// Row tag of the article picker for row `row` (1..30): "fat_art_07".
QString DocumentRowTag(const DocumentKind &kind, int row);

} // namespace orb
