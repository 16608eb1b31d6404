/*
 * Supplies Italian for a fixed set of texts that Qt's print dialog, printer properties dialog and
 * file icon provider ask their translators for. translate scans the table for a row whose context,
 * source text and disambiguation all match the request exactly. It returns the UTF-8 Italian of
 * the first match, or an empty string so that the lookup moves on to the next translator.
 */
#include "platform/QtItalian.h"

#include <QByteArrayView>

namespace orb {
namespace {

// One table row. The first three fields are compared byte for byte with Qt's request, so
// punctuation, spacing and line wrapping must equal Qt's own text exactly. The italian field is
// read as UTF-8.
struct Text {
    const char *context;
    const char *source;
    const char *disambiguation; // "" for none
    const char *italian;
};

// Context, source text and disambiguation exactly as Qt 6 asks for them.
const Text kTexts[] = {
    // The print dialog: its page range, its options tab and its checks on "Stampa".
    {"QPrintSettingsOutput", "Pages", "", "Pagine"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "",
     "Indica pagine o intervalli separati da virgole. Un intervallo si indica con due numeri separati da un "
     "trattino. Es.: 3,5-7,9 stampa le pagine 3, 5, 6, 7 e 9."},
    {"QPrintSettingsOutput", "Double Sided Printing", "", "Stampa fronte/retro"},
    {"QPrintSettingsOutput", "Off", "", "Disattivata"},
    {"QPrintSettingsOutput", "Long side binding", "", "Rilegatura sul lato lungo"},
    {"QPrintSettingsOutput", "Short side binding", "", "Rilegatura sul lato corto"},
    {"QPrintDialog", "Invalid Pages Definition", "", "Pagine indicate non valide"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges "
     "and make sure ranges do not intersect with each other.",
     "",
     "%1 non rispetta la sintassi corretta. Usa ',' per separare intervalli e pagine, '-' per indicare un "
     "intervallo, e verifica che gli intervalli non si sovrappongano."},
    {"QPrintDialog", "Duplex Settings Conflicts", "", "Conflitto nelle impostazioni fronte/retro"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?", "",
     "Le impostazioni fronte/retro sono in conflitto con altre opzioni. Vuoi correggerle?"},
    // The printer's properties dialog.
    {"QPrintPropertiesWidget", "Advanced", "", "Avanzate"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.", "",
     "Alcune opzioni sono in conflitto tra loro. Correggile."},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "", "Conflitto tra le opzioni avanzate"},
    {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?", "",
     "Alcune opzioni avanzate sono in conflitto tra loro. Vuoi correggerle?"},
    // The file dialogs' "Tipo" column (also the print dialog's output file).
    {"QAbstractFileIconProvider", "Drive", "", "Unità"},
    {"QAbstractFileIconProvider", "Folder", "All other platforms", "Cartella"},
    {"QAbstractFileIconProvider", "Unknown", "", "Sconosciuto"},
};

} // namespace

// The plural count n is ignored, so every row has a single form whatever count Qt passes.
QString QtItalianSupplement::translate(const char *context, const char *sourceText, const char *disambiguation,
                                       int) const {
    // A null disambiguation (the header's default) becomes "", so it matches the rows whose
    // disambiguation is empty. "Folder" matches only when Qt passes "All other platforms".
    const QByteArrayView c(context), s(sourceText), d(disambiguation ? disambiguation : "");
    // The first matching row wins, so a duplicate row lower in the table would never be returned.
    for (const Text &t : kTexts)
        if (c == t.context && s == t.source && d == t.disambiguation)
            return QString::fromUtf8(t.italian);
    return {}; // not ours: Qt's catalogue answers
}

} // namespace orb
