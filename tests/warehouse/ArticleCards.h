#pragma once
// Warehouse records for tests, built from the archive's own offset table (not from the
// program's layout), and a writer of small archives.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>

namespace orbtest {

struct ArticleSlot {
    const char *field;
    int capacity;
    int offset;
};
inline const ArticleSlot kArticleSlots[] = {
    {"Codice", 30, 0},          {"Tipologia", 250, 31},     {"Marca", 250, 282},       {"Modello", 250, 533},
    {"Accessori", 250, 784},    {"Descrizione", 250, 1035}, {"Fornitore", 250, 1286}, {"Recapiti", 250, 1537},
    {"Data", 50, 1788},         {"Costo", 15, 1839},        {"Valore", 15, 1855},     {"Documento", 250, 1871},
    {"Ordine", 250, 2122},      {"Prezzo", 15, 2373},       {"PercIva", 2, 2389},     {"Prezzo_con_Iva", 15, 2392},
    {"Collocazione", 250, 2408}, {"Giacenza", 15, 2659},    {"Sottoscorta", 15, 2675}, {"Note", 250, 2691},
    {"File01", 250, 2942},      {"File02", 250, 3193},      {"File03", 250, 3444},    {"Desc01", 250, 3695},
    {"Desc02", 250, 3946},      {"Desc03", 250, 4197},      {"Cartella", 250, 4448},  {"CartellaDesc", 250, 4699},
};
inline constexpr int kArticleSize = 4950;

// Windows-1252 for the characters these tests use (ASCII, Latin-1 and the euro sign).
inline QByteArray ansi(const QString &text) {
    QByteArray out;
    for (QChar c : text)
        out += c == QChar(0x20AC) ? char(0x80) : char(c.unicode());
    return out;
}

// A whole record: each field its length byte and text, zeros after.
inline QByteArray articleBytes(const QHash<QString, QString> &values) {
    QByteArray r(kArticleSize, '\0');
    for (const ArticleSlot &s : kArticleSlots) {
        const QByteArray text = ansi(values.value(QLatin1String(s.field)));
        r[s.offset] = char(text.size());
        r.replace(s.offset + 1, text.size(), text);
    }
    return r;
}

// A short article: code, brand, model, type, cost, stock, threshold, value, price with VAT.
inline QHash<QString, QString> article(const QString &code, const QString &brand, const QString &model,
                                       const QString &type = {}, const QString &cost = "0,00",
                                       const QString &stock = "0", const QString &threshold = "0",
                                       const QString &value = "0,00", const QString &gross = "0,00") {
    return {{"Codice", code},   {"Marca", brand},    {"Modello", model},         {"Tipologia", type},
            {"Costo", cost},    {"Giacenza", stock}, {"Sottoscorta", threshold}, {"Valore", value},
            {"Prezzo_con_Iva", gross}, {"Prezzo", "0,00"}, {"PercIva", "0"}};
}

inline void writeArticles(const QString &path, const QList<QHash<QString, QString>> &records) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (const auto &r : records)
        f.write(articleBytes(r));
}

} // namespace orbtest
