/*
 * Holds the editor's text logic that needs no window: the proposed number of a new document, and
 * the wording and focus target of a refused save. Row controls are recognised by a known prefix
 * plus a two-digit suffix, and totals by exact name. TotalsFailureText reads the failing field's
 * capacity from DocumentLayout to word a TooWide failure.
 */
#include "documents/DocumentRules.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <QStringList>

namespace orb {

std::optional<QString> ProposedDocumentNumber(const QString &start, int count, const QString &yearOption,
                                              const QDate &today) {
    QString s = Trim(start);
    if (s.isEmpty())
        s = QStringLiteral("1");
    QString digits = s;
    // A leading sign is allowed, but the digit check runs on the text without it.
    if (digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-')))
        digits = digits.mid(1);
    // Ten digits at most: the sum then fits in 64 bits with room to spare.
    if (digits.isEmpty() || digits.size() > 10 || !IsAllDigits(digits))
        return std::nullopt;
    // toLongLong reads the sign and drops leading zeros: "-5" with 3 records gives -2, and "0041"
    // with 12 records gives 53.
    const qint64 n = s.toLongLong() + count;
    QString number = QString::number(n);
    // The option is compared after trimming and with exact case, so "si" or "Si" leave the number
    // without a year.
    if (Trim(yearOption) == QStringLiteral("Sì"))
        number += QLatin1Char('/') + QString::number(today.year()).rightJustified(4, QLatin1Char('0'));
    return number;
}

namespace {

struct RowWords {
    const char *prefix;
    const char *words;
};
const RowWords kRowWords[] = {
    {"txtQuant", "la quantità"},        {"txtPrezzo", "il prezzo"}, {"txtPercSconto", "lo sconto"},
    {"txtImporto", "l'importo"},
};

struct Words {
    const char *control;
    const char *words;
};
const Words kWords[] = {
    {"txtPercIva", "l'aliquota IVA"},         {"txtTotImponibile", "il totale imponibile"},
    {"txtTotImposta", "il totale imposta"},   {"txtTotIva", "il totale IVA inclusa"},
    {"txtTotEsente", "il totale esente"},     {"txtTotFattura", "il totale del documento"},
};

} // namespace

QString DocumentControlWords(const QString &control) {
    for (const RowWords &w : kRowWords) {
        const QString prefix = QLatin1String(w.prefix);
        // Exactly two digits must follow the prefix. "txtQuant07" gives "la quantità della riga
        // 7", because toInt drops the zero; "txtQuant007" falls through.
        const QString row = control.mid(prefix.size());
        if (control.startsWith(prefix) && row.size() == 2 && IsAllDigits(row))
            return QString::fromUtf8(w.words) + QStringLiteral(" della riga ") + QString::number(row.toInt());
    }
    for (const Words &w : kWords)
        if (control == QLatin1String(w.control))
            return QString::fromUtf8(w.words);
    // A control found in neither table is named by its own name.
    return control;
}

QString TotalsFailureText(const DocumentTotalsResult &result) {
    const QString words = DocumentControlWords(result.control);
    if (result.failure == TotalsFailure::TooWide) {
        // capacity stays 0 when no field has that control; if several match, the last one wins.
        int capacity = 0;
        for (const FieldDef &f : DocumentLayout().fields())
            if (f.control == result.control)
                capacity = f.capacity;
        // A computed amount or total comes down with the rows; a typed number is corrected.
        const bool computed = result.control.startsWith(QStringLiteral("txtImporto")) ||
                              result.control.startsWith(QStringLiteral("txtTot"));
        return QStringLiteral("Attenzione: ") + words + QLatin1Char(' ') + ExceedsFieldWords(capacity) +
               QStringLiteral(".\n\r\n\rPer poter salvare la scheda è necessario ") +
               (computed ? QStringLiteral("ridurre le quantità o i prezzi.")
                         : QStringLiteral("correggere il valore indicato."));
    }
    return QStringLiteral("Attenzione: ") + words +
           QStringLiteral(" non contiene un numero valido.\n\r\n\r"
                          "Per poter salvare la scheda è necessario correggere il valore indicato.");
}

QString TotalsFailureFocus(const QString &control) {
    const QString amount = QStringLiteral("txtImporto");
    // A computed row amount cannot be typed into, so the focus goes to the same row's quantity:
    // "txtImporto12" becomes "txtQuant12". Any total sends the focus to the VAT rate.
    if (control.startsWith(amount))
        return QStringLiteral("txtQuant") + control.mid(amount.size());
    if (control.startsWith(QStringLiteral("txtTot")))
        return QStringLiteral("txtPercIva");
    return control;
}

} // namespace orb
