/*
 * Generates benchmark archives of fixed-size records for six kinds of shop data, the same bytes
 * for the same record count on every run. Each Write function seeds its own Rng, fills one reused
 * Record field by field from pools of names, places and products, and hands the record's bytes to
 * a BlockWriter, while a Repeats instance slips in copies of recent originals. WriteArchives is
 * the entry point: it clears old files, writes a .part file, renames it into place and links any
 * extra names to it, removing everything if a step throws. ArchivesReady judges an archive by file
 * size alone, using the same ArchiveFiles and RecordSize that writing uses, and every date derives
 * from the fixed BenchToday.
 */
#include "BenchData.h"

#include "common/Archive.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "contracts/ContractRecord.h"
#include "customers/CustomerRecord.h"
#include "documents/DocumentRecord.h"
#include "jobs/JobSheetRecord.h"
#include "pricelist/ComputerRecord.h"
#include "warehouse/ArticleMath.h"
#include "warehouse/ArticleRecord.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <unistd.h>

namespace orb::bench {
namespace {

// ---------------------------------------------------------------- randomness

// splitmix64: small, fast and the same on every machine.
class Rng {
public:
    // The whole generator state is this one 64-bit counter, so two Rng objects built from the same
    // seed give the same sequence on every run; each writer below seeds its own, so one kind's
    // file does not depend on another's.
    explicit Rng(quint64 seed) : m_state(seed) {}
    // Each call advances the state by a fixed odd step and mixes a copy of it with shifts and
    // multiplies; the mixing never feeds back into m_state, so the output depends only on the seed
    // and the number of calls so far.
    quint64 next() {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits of a draw and scales them so the result lies in [0, 1) and never
    // reaches 1; skewed relies on that to keep its index below n.
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    // A value in 0..n-1 by remainder; n must be positive, as zero would divide by zero.
    int below(int n) { return int(next() % quint64(n)); }
    // Both ends are included: between(1, 6) gives 1 to 6, through below(6).
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // A percent of 0 is never true and 100 is always true; chance(85) holds when below(100) falls
    // in 0..84.
    bool chance(int percent) { return below(100) < percent; }
    // The first entries of a pool more often than the last: a few brands, cities and surnames
    // make much of a shop's cards, as in life. The first of n comes (1/n)^(1/power) of the time.
    int skewed(int n, double power = 2) { return std::min(n - 1, int(n * std::pow(unit(), power))); }
    // Uniform choice over a pool; the array size N is deduced from the pool itself, so adding
    // entries needs no count kept in step. Empty strings in a pool stand for a field left blank.
    template <size_t N>
    QString pick(const char *const (&pool)[N]) { return QString::fromUtf8(pool[below(int(N))]); }
    // Like pick but through skewed, so the pool's order sets frequency, first entry commonest:
    // with ten entries and power 2 the first is drawn when unit() is below the square root of
    // 1/10, about 32% of the time.
    template <size_t N>
    QString common(const char *const (&pool)[N], double power = 2) {
        return QString::fromUtf8(pool[skewed(int(N), power)]);
    }
private:
    quint64 m_state;
};

// Builds count decimal digits, each drawn on its own, so leading zeros stay in the text; a count
// of 0 gives an empty string.
QString Digits(Rng &g, int count) {
    QString s;
    s.reserve(count);
    for (int i = 0; i < count; ++i)
        s += QChar(u'0' + g.below(10));
    return s;
}

// Pads with zeros to at least width digits; width is a minimum, so Zeros(7, 2) is "07" while
// Zeros(123, 2) stays "123".
QString Zeros(qint64 value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

// Day, month and year as dd/mm/yyyy, each part zero-padded; every date field written here takes
// this form.
QString DateText(const QDate &d) {
    return QStringLiteral("%1/%2/%3").arg(Zeros(d.day(), 2), Zeros(d.month(), 2), Zeros(d.year(), 4));
}

// Every money text goes through here: the value is rounded to two decimals before it becomes text,
// so amounts built from sums or percentages carry no float remainder into the record.
QString Amount(double v) { return CompleteAmountText(NumberToText(RoundDecimals(v, 2))); }

// A price as shops write them: whole euros, ,90 or ,99 endings, now and then odd cents.
double ShopPrice(Rng &g, int lo, int hi) {
    // Whole euros drawn uniformly in [lo, hi], cents added on top.
    const int euros = g.between(lo, hi);
    // Three of the six endings are 0, so within the 85% branch about 42% of all prices come out as
    // whole euros, and 90, 99 and 50 about 14% each.
    static const int endings[] = {0, 0, 0, 90, 99, 50};
    // The other 15% take any cent value 0..99; 37 euros with ending 99 gives 37.99.
    const int cents = g.chance(85) ? endings[g.below(6)] : g.below(100);
    return euros + cents / 100.0;
}

// ---------------------------------------------------------------- people and places

const char *const kSurnames[] = {
    "Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci", "Marino", "Greco",
    "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa", "Giordano", "Rizzo", "Lombardi", "Moretti",
    "Barbieri", "Fontana", "Santoro", "Mariani", "Rinaldi", "Caruso", "Ferrara", "Galli", "Martini", "Leone",
    "Longo", "Gentile", "Martinelli", "Vitale", "Lombardo", "Serra", "Coppola", "De Santis", "D'Angelo",
    "Marchetti", "Parisi", "Villa", "Conte", "Ferraro", "Ferri", "Fabbri", "Bianco", "Marini", "Grasso",
    "Valentini", "Messina", "Sala", "De Angelis", "Gatti", "Pellegrini", "Palumbo", "Sanna", "Farina", "Rizzi",
    "Monti", "Cattaneo", "Morelli", "Amato", "Silvestri", "Mazza", "Testa", "Grassi", "Pellegrino", "Carbone",
    "Giuliani", "Benedetti", "Barone", "Rossetti", "Caputo", "Montanari", "Guerra", "Palmieri", "Bernardi",
    "Martino", "Fiore", "De Rosa", "Ferretti", "Bellini", "Basile", "Riva", "Donati", "Piras", "Vitali",
    "Battaglia", "Sartori", "Neri", "Costantini", "Milani", "Pagano", "Ruggiero", "Sorrentino", "D'Amico",
    "Orlando", "Negri", "Mattei", "Colonna", "Fumagalli", "Zanetti", "Bonetti", "Cocco", "Lo Russo", "Nicolò",
};
// Given names, drawn through common with a mild skew, so the first entries appear somewhat more
// often than the last.
const char *const kFirstNames[] = {
    "Marco", "Giuseppe", "Maria", "Francesca", "Luca", "Andrea", "Anna", "Giovanni", "Alessandro", "Paola",
    "Giulia", "Antonio", "Roberto", "Chiara", "Stefano", "Laura", "Matteo", "Sara", "Francesco", "Elena",
    "Lorenzo", "Valentina", "Davide", "Silvia", "Simone", "Federica", "Paolo", "Martina", "Riccardo", "Alessia",
    "Fabio", "Ilaria", "Massimo", "Elisa", "Claudio", "Giorgia", "Vincenzo", "Beatrice", "Salvatore", "Aurora",
    "Niccolò", "Noemi", "Gabriele", "Rosa", "Emanuele", "Teresa", "Tommaso", "Lucia", "Mattia", "Caterina",
    "Nicolò", "Daniela", "Federico", "Cristina", "Michele", "Barbara", "Pietro", "Monica", "Raffaele", "Irene",
};
// Shop kinds placed before a surname to name a company card; the entries ending in "di" or "da"
// read on into the surname.
const char *const kActivities[] = {
    "Studio Tecnico", "Studio Legale", "Farmacia", "Bar Centrale di", "Pizzeria da", "Ferramenta",
    "Autofficina", "Agenzia Immobiliare", "Studio Dentistico", "Ottica", "Tabaccheria", "Panificio",
    "Studio Commerciale", "Impresa Edile", "Elettrauto", "Cartoleria",
};
// Legal-form endings for company names of the two-surnames shape.
const char *const kCompanySuffix[] = {"S.r.l.", "S.n.c.", "S.a.s.", "& C.", "S.r.l.s.", "S.p.A."};

// One city's fixed data: name, postal code, province code and telephone area prefix; Phone builds
// landline numbers from the prefix.
struct City {
    const char *name, *cap, *prov, *area;
};
// Drawn with skewed at power 2, so the first entries hold most of the cards: with these 50 cities
// the first is picked about 14% of the time.
const City kCities[] = {
    {"Roma", "00184", "RM", "06"},        {"Milano", "20121", "MI", "02"},      {"Napoli", "80133", "NA", "081"},
    {"Torino", "10121", "TO", "011"},     {"Palermo", "90133", "PA", "091"},    {"Genova", "16121", "GE", "010"},
    {"Bologna", "40121", "BO", "051"},    {"Firenze", "50122", "FI", "055"},    {"Bari", "70121", "BA", "080"},
    {"Catania", "95121", "CT", "095"},    {"Venezia", "30121", "VE", "041"},    {"Verona", "37121", "VR", "045"},
    {"Messina", "98121", "ME", "090"},    {"Padova", "35121", "PD", "049"},     {"Trieste", "34121", "TS", "040"},
    {"Brescia", "25121", "BS", "030"},    {"Parma", "43121", "PR", "0521"},     {"Taranto", "74121", "TA", "099"},
    {"Prato", "59100", "PO", "0574"},     {"Modena", "41121", "MO", "059"},     {"Perugia", "06121", "PG", "075"},
    {"Cagliari", "09124", "CA", "070"},   {"Livorno", "57123", "LI", "0586"},   {"Ravenna", "48121", "RA", "0544"},
    {"Foggia", "71121", "FG", "0881"},    {"Rimini", "47921", "RN", "0541"},    {"Salerno", "84121", "SA", "089"},
    {"Ferrara", "44121", "FE", "0532"},   {"Sassari", "07100", "SS", "079"},    {"Latina", "04100", "LT", "0773"},
    {"Monza", "20900", "MB", "039"},      {"Pescara", "65121", "PE", "085"},    {"Bergamo", "24121", "BG", "035"},
    {"Forlì", "47121", "FC", "0543"},     {"Trento", "38122", "TN", "0461"},    {"Vicenza", "36100", "VI", "0444"},
    {"Terni", "05100", "TR", "0744"},     {"Bolzano", "39100", "BZ", "0471"},   {"Novara", "28100", "NO", "0321"},
    {"Ancona", "60121", "AN", "071"},     {"Arezzo", "52100", "AR", "0575"},    {"Udine", "33100", "UD", "0432"},
    {"Lecce", "73100", "LE", "0832"},     {"Cantù", "22063", "CO", "031"},      {"Paternò", "95047", "CT", "095"},
    {"Aosta", "11100", "AO", "0165"},     {"Frosinone", "03100", "FR", "0775"}, {"Viterbo", "01100", "VT", "0761"},
    {"Sant'Antimo", "80029", "NA", "081"}, {"Castel San Pietro Terme", "40024", "BO", "051"},
};
// Street names only; MakePerson adds a house number 1..180 and, one time in ten, "/A".
const char *const kStreets[] = {
    "Via Roma", "Via Giuseppe Garibaldi", "Corso Vittorio Emanuele II", "Piazza della Repubblica", "Via Mazzini",
    "Via Cavour", "Viale dei Mille", "Via Dante Alighieri", "Via Giuseppe Verdi", "Via XX Settembre",
    "Via Nazionale", "Via San Francesco d'Assisi", "Largo Argentina", "Via Marconi", "Via Matteotti",
    "Via Gramsci", "Via IV Novembre", "Corso Italia", "Via della Libertà", "Via Aldo Moro", "Viale Europa",
    "Via Cesare Battisti", "Via dei Tigli", "Via Trieste", "Via Nino Bixio", "Piazza Duomo", "Via Po",
    "Via Sant'Antonio", "Via Fiume", "Via Tevere",
};
// The two empty entries leave the zone blank in about two draws of eleven.
const char *const kZones[] = {"Centro", "Centro storico", "Periferia nord", "Periferia sud", "Zona industriale",
                              "Quartiere fieristico", "Lido", "Collina", "Stazione", "", ""};
// Mobile prefixes, always followed by seven digits in Mobile.
const char *const kMobile[] = {"333", "338", "347", "349", "320", "328", "339", "340", "345", "366", "380", "392", "393"};
// Hosts for the e-mail addresses MakePerson builds from the card's names.
const char *const kMailHosts[] = {"gmail.com", "libero.it", "alice.it", "hotmail.it", "yahoo.it", "tiscali.it",
                                  "virgilio.it", "outlook.it", "fastwebnet.it", "pec.it"};

// One generated customer, private or company, as every writer that needs a customer takes it; an
// empty string means the card lacks that field.
struct Person {
    QString name;       // "Rossi Mario" or a company
    // Decides the name's shape, whether the tax code is written, the odds of office and fax lines,
    // and whether a VAT number is always given.
    bool company = false;
    // Postal code, city and province are copied from the drawn City; street and zone are drawn
    // apart from it.
    QString street, cap, city, prov, zone;
    // Contact numbers in display form; any of them may be empty, and Contact chooses among mobile,
    // office and home.
    QString home, office, mobile, fax, email, taxCode, vat;
};

// Reduces text to lower-case ASCII letters and digits for e-mail parts and codes. Decomposition
// form D splits an accented letter into its base letter and a combining mark, and the mark, being
// outside ASCII, is dropped: "Nicolò" becomes "nicolo", "D'Angelo" becomes "dangelo", "De Luca"
// becomes "deluca".
QString MailPart(const QString &text) {
    QString out;
    for (QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.unicode() < 128 && c.isLetterOrNumber())
            out += c;
    return AsciiLower(out);
}

// An area prefix, a space, then enough digits to make ten digits in all: "06" is followed by
// eight, "0521" by six.
QString Phone(Rng &g, const City &c) {
    const QString area = QString::fromUtf8(c.area);
    return area + QLatin1Char(' ') + Digits(g, 10 - int(area.size()));
}

// Mostly the short form, as "347 1234567"; 15% take the international form with the seven digits
// split three and four, as "+39 347 123 4567".
QString Mobile(Rng &g) {
    return g.chance(85) ? g.pick(kMobile) + QLatin1Char(' ') + Digits(g, 7)
                        : QStringLiteral("+39 ") + g.pick(kMobile) + QLatin1Char(' ') + Digits(g, 3) +
                              QLatin1Char(' ') + Digits(g, 4);
}

// An Italian tax code's shape: surname and name letters, year, month letter, day, town, check.
QString TaxCode(Rng &g, const QString &surname, const QString &first) {
    // Three letters from a name: its consonants in order, then its vowels, then X padding, cut to
    // three. The input goes through MailPart first, so accents and spaces are gone: "Rossi" gives
    // RSS, "Sala" gives SLA, "De Luca" gives DLC, and a short name such as "Ai" is padded to AIX.
    auto letters = [](const QString &s) {
        QString cons, vow;
        for (QChar c : AsciiUpper(MailPart(s))) {
            if (!c.isLetter())
                continue;
            (QStringLiteral("AEIOU").contains(c) ? vow : cons) += c;
        }
        return (cons + vow + QStringLiteral("XXX")).left(3);
    };
    // Twelve letters, one per month, indexed by below(12).
    static const char months[] = "ABCDEHLMPRST";
    // Days stay within 1..28, which fits every month; 48% of codes add 40 to the day, giving
    // 41..68.
    const int day = g.between(1, 28) + (g.chance(48) ? 40 : 0);
    // The pieces in order: three surname letters, three name letters, a two-digit year 40..99, the
    // month letter, the two-digit day, a letter and three digits, and one last letter drawn
    // uniformly.
    return letters(surname) + letters(first) + Zeros(g.between(40, 99), 2) + QLatin1Char(months[g.below(12)]) +
           Zeros(day, 2) + QLatin1Char("HFLGDACB"[g.below(8)]) + Zeros(g.between(1, 999), 3) +
           QLatin1Char(char('A' + g.below(26)));
}

// Draws one customer. Every field pulls from the caller's Rng, so adding, removing or reordering a
// draw here changes every later card and record that writer produces.
Person MakePerson(Rng &g) {
    Person p;
    const City &c = kCities[g.skewed(int(std::size(kCities)))];
    // Names far less skewed than products: the commonest full name is about one card in a
    // thousand, a few hundred at a million cards.
    const QString surname = g.common(kSurnames, 1.3), first = g.common(kFirstNames, 1.3);
    // About one card in seven is a company.
    p.company = g.chance(14);
    // Half of companies read as an activity and a surname, "Farmacia Rossi"; the other half as two
    // surnames and a legal form, "Rossi Bianchi S.r.l."; private cards are surname first, "Rossi
    // Marco".
    if (p.company)
        p.name = g.chance(50) ? g.pick(kActivities) + QLatin1Char(' ') + surname
                              : surname + QLatin1Char(' ') + g.common(kSurnames, 1.3) + QLatin1Char(' ') +
                                    g.pick(kCompanySuffix);
    else
        p.name = surname + QLatin1Char(' ') + first;
    // A street from the pool, a number 1..180 and, one time in ten, "/A".
    p.street = g.pick(kStreets) + QLatin1Char(' ') + QString::number(g.between(1, 180)) +
               (g.chance(10) ? QStringLiteral("/A") : QString());
    p.cap = QString::fromUtf8(c.cap);
    p.city = QString::fromUtf8(c.name);
    p.prov = QString::fromUtf8(c.prov);
    p.zone = g.pick(kZones);
    // Each phone is drawn on its own, so a card can end up with none of home, office or mobile;
    // Contact then returns an empty text.
    p.home = g.chance(55) ? Phone(g, c) : QString();
    p.office = g.chance(p.company ? 95 : 25) ? Phone(g, c) : QString();
    p.mobile = g.chance(90) ? Mobile(g) : QString();
    // Only companies can have a fax, 40% of them.
    p.fax = p.company && g.chance(40) ? Phone(g, c) : QString();
    if (g.chance(80))
        p.email = (p.company ? MailPart(surname) + QStringLiteral(".info")
                             : MailPart(first) + QLatin1Char('.') + MailPart(surname) +
                                   (g.chance(40) ? QString::number(g.between(60, 99)) : QString())) +
                  QLatin1Char('@') + g.pick(kMailHosts);
    // Drawn for companies too; the writers leave it out of company records.
    p.taxCode = TaxCode(g, surname, first);
    // VAT numbers: eleven digits, often with leading zeros.
    p.vat = p.company || g.chance(6) ? Zeros(g.between(0, 99999), 5) + Digits(g, 6) : QString();
    return p;
}

// The preferred contact of a card: the mobile, else a landline.
QString Contact(const Person &p) {
    // Falls through mobile, office and home in that order; empty when all three are.
    return !p.mobile.isEmpty() ? p.mobile : !p.office.isEmpty() ? p.office : p.home;
}

// The shop that writes the job sheets, contracts and documents.
struct Shop {
    // Fixed issuer data, identical on every job sheet, contract and document that carries it.
    QString name = QStringLiteral("Informatica Tiburtina di Ferri Luca");
    QString street = QStringLiteral("Via Tiburtina 1072/B");
    QString cap = QStringLiteral("00156"), city = QStringLiteral("Roma"), prov = QStringLiteral("RM");
    QString vat = QStringLiteral("01234560587"), taxCode = QStringLiteral("FRRLCU75C12H501K");
    // Free text lines, written as Libero01 and Libero02 on job sheets and documents.
    QString free1 = QStringLiteral("Tel. 06 41234567 - Fax 06 41234568");
    QString free2 = QStringLiteral("www.informaticatiburtina.it - assistenza@informaticatiburtina.it");
};

// The issuing shop and the customer of a job sheet or a document: the two layouts name these
// fields alike.
void PutParties(Record &r, const Shop &shop, const Person &p) {
    // The same list of field names is written into job sheets and documents, so each name must
    // exist in both layouts. A company's customer tax code is written empty even though MakePerson
    // drew one.
    const std::pair<const char *, QString> fields[] = {
        {"Ditta", shop.name},   {"ViaDitta", shop.street},    {"CapDitta", shop.cap},
        {"CittaDitta", shop.city}, {"ProvDitta", shop.prov},  {"IvaDitta", shop.vat},
        {"CodFiscDitta", shop.taxCode}, {"Libero01", shop.free1}, {"Libero02", shop.free2},
        {"Cliente", p.name},    {"ViaCliente", p.street},     {"CapCliente", p.cap},
        {"CittaCliente", p.city}, {"ProvCliente", p.prov},    {"IvaCliente", p.vat},
        {"CodFiscCliente", p.company ? QString() : p.taxCode},
    };
    // Each pair becomes one setText by field name.
    for (const auto &[name, text] : fields)
        r.setText(QLatin1String(name), text);
}

// ---------------------------------------------------------------- products

struct Machine {
    // Brand text, written before a model to make one make-and-model line.
    const char *brand;
    // Six models per brand, because callers pick a model with skewed(6) rather than from the array
    // size.
    const char *models[6];
};
// Brand order matters twice: skewed makes the first brands commonest, and WriteComputers picks its
// code prefix by the same position, so its prefix list must stay aligned with this one.
const Machine kMachines[] = {
    {"HP", {"ProBook 450 G10", "EliteBook 840 G9", "Pavilion 15", "ProDesk 400 G9", "Victus 16", "250 G9"}},
    {"Lenovo", {"ThinkPad T14 Gen 4", "IdeaPad 5", "ThinkCentre M70q", "Legion 5", "V15 G3", "Yoga Slim 7"}},
    {"Dell", {"Vostro 3520", "Latitude 5540", "Inspiron 15 3530", "OptiPlex 7010", "XPS 13 Plus", "Precision 3660"}},
    {"Acer", {"Aspire 5", "Extensa 15", "Swift Go 14", "Veriton X", "Nitro 5", "TravelMate P2"}},
    {"Asus", {"VivoBook 15", "ZenBook 14", "ExpertBook B1", "ROG Strix G16", "TUF Gaming F15", "ExpertCenter D5"}},
    {"Apple", {"MacBook Air M2", "MacBook Pro 14 M3", "iMac 24 M3", "Mac mini M2", "iPad 10a gen.", "iPhone 15"}},
    {"MSI", {"Modern 14", "Katana 15", "Prestige 16", "Thin GF63", "Cubi 5", "Pro DP21"}},
    {"Samsung", {"Galaxy Book3", "Galaxy Tab S9", "Galaxy S23", "Galaxy A54", "Galaxy Book3 Pro", "Galaxy Tab A8"}},
    {"Toshiba", {"Satellite Pro C50", "Dynabook Tecra A40", "Portégé X30", "Satellite Pro L50", "Tecra A50", "Portégé A30"}},
    {"Fujitsu", {"Lifebook A3511", "Esprimo P5011", "Lifebook U7411", "Celsius W5011", "Esprimo Q7010", "Lifebook E5511"}},
};
// Repeated entries raise a type's odds on top of the skew of common.
const char *const kComputerTypes[] = {"Portatile", "Portatile", "Desktop", "Portatile", "Desktop", "Tablet",
                                      "Smartphone", "Netbook", "Console", "Palmare"};
// For this and the following pools drawn through common, the order sets the frequency, first entry
// most frequent.
const char *const kOs[] = {"Windows 11 Pro", "Windows 11 Home", "Windows 10 Pro", "Windows 10 Home",
                           "macOS Sonoma", "Ubuntu 24.04 LTS", "Android 14", "iPadOS 17", "ChromeOS", "Nessuno"};
const char *const kCpus[] = {"Intel Core i5-1335U", "Intel Core i7-1355U", "Intel Core i3-1215U",
                             "AMD Ryzen 5 7530U", "AMD Ryzen 7 7730U", "Intel Core i5-12400", "Intel Core i7-13700",
                             "Apple M2", "Apple M3", "Intel Celeron N4500", "Intel Pentium Gold 8505",
                             "Qualcomm Snapdragon 8 Gen 2", "AMD Ryzen 9 7940HS"};
const char *const kRams[] = {"8 GB DDR4", "16 GB DDR4", "16 GB DDR5", "8 GB LPDDR5", "32 GB DDR5", "4 GB DDR4",
                             "64 GB DDR5", "12 GB LPDDR5X"};
const char *const kDisks[] = {"SSD 512 GB NVMe", "SSD 256 GB NVMe", "SSD 1 TB NVMe", "HDD 1 TB 7200 rpm",
                              "SSD 512 GB + HDD 1 TB", "SSD 256 GB SATA", "eMMC 64 GB", "SSD 2 TB NVMe",
                              "HDD 500 GB 5400 rpm"};
// Drawn with pick, so every entry, the empty one included, is equally likely.
const char *const kSoftware[] = {
    "Microsoft Office 2021, antivirus, lettore PDF",
    "Microsoft 365 Business Standard (1 anno), Adobe Acrobat Reader, 7-Zip",
    "LibreOffice, Firefox, Thunderbird, VLC",
    "Nessun software aggiuntivo",
    "Suite per l'ufficio, antivirus con licenza 12 mesi, software di backup",
    "",
};
const char *const kVideo[] = {"Integrata", "Intel Iris Xe", "NVIDIA GeForce RTX 4060 8 GB", "AMD Radeon Graphics",
                              "NVIDIA GeForce RTX 3050 4 GB", "Intel UHD Graphics", "Apple GPU 10 core"};
const char *const kNetwork[] = {"Wi-Fi 6, Ethernet Gigabit", "Wi-Fi 6E, Bluetooth 5.3", "Ethernet Gigabit",
                                "Wi-Fi 5, Bluetooth 5.0", "Wi-Fi 7, Ethernet 2,5 Gbit"};
const char *const kMonitors[] = {"15,6\" Full HD", "14\" Full HD IPS", "13,3\" 2K", "Non incluso", "16\" 2,5K 165 Hz",
                                 "24\" Full HD", "27\" QHD", ""};
// The two empty entries leave about two records in nine without a note.
const char *const kComputerNotes[] = {
    "Garanzia 24 mesi", "Garanzia 12 mesi, usato garantito", "Fine serie, ultimi pezzi", "",
    "Prezzo promozionale valido fino al 31/12", "Disponibile anche in colore argento", "Ricondizionato grado A",
    "Consegna in 3-5 giorni lavorativi", "",
};

// A customer's computer as the cards keep it: code, make and model in one text, system, parts.
struct Device {
    // Six texts, written by PutDevice in this order; code may be empty.
    QString code, makeModel, os, cpu, ram, disk;
};

// withCode is the percent chance of a code, "PC" and six digits: customers pass 60, job sheets 50
// and documents 100. Brand and model are skewed, and system and parts go through common, so
// popular machines dominate.
Device MakeDevice(Rng &g, int withCode) {
    const Machine &m = kMachines[g.skewed(int(std::size(kMachines)))];
    Device d;
    d.code = g.chance(withCode) ? QStringLiteral("PC") + Zeros(g.between(0, 999999), 6) : QString();
    d.makeModel = QString::fromUtf8(m.brand) + QLatin1Char(' ') + QString::fromUtf8(m.models[g.skewed(6)]);
    d.os = g.common(kOs);
    d.cpu = g.common(kCpus);
    d.ram = g.common(kRams);
    d.disk = g.common(kDisks);
    return d;
}

// The device into six fields of a record, given in that order from `first` on.
void PutDevice(Record &r, int first, const Device &d) {
    // Writes to six consecutive field indexes from first, so every layout using it must keep code,
    // make and model, system, processor, memory and disk adjacent and in that order.
    for (const QString &text : {d.code, d.makeModel, d.os, d.cpu, d.ram, d.disk})
        r.setText(first++, text);
}

// The articles of a shop by type: the type, what it comes in (sizes, colours, lengths) and
// its makes and models ("brand|model"), the commonest first.
struct Product {
    // The article type, also the source of the article code's three letters.
    const char *type;
    int maxCost;                 // euros
    // Four variants drawn uniformly; an empty one adds nothing to the description.
    const char *variants[4];
    // "brand|model" pairs: each needs its '|', since MakeArticle reads the part after it, and
    // there must be six to match skewed(6, 1.5).
    const char *models[6];
};
// Types are drawn with skewed at power 1.6, so cartridges, SSDs and RAM lead; maxCost caps an
// article's cost and sets its floor at 1 + maxCost/20 euros.
const Product kProducts[] = {
    {"Cartuccia", 45, {"nero", "ciano", "magenta", "giallo"},
     {"HP|305XL", "Epson|603XL", "Canon|PG-545", "Brother|LC-3211", "HP|912", "Epson|T2991"}},
    {"SSD", 220, {"240 GB", "500 GB", "1 TB", "2 TB"},
     {"Samsung|870 EVO", "Kingston|A400", "Crucial|MX500", "Western Digital|Blue SN580", "Samsung|990 PRO", "Crucial|P3 Plus"}},
    {"Memoria RAM", 160, {"8 GB", "16 GB", "32 GB", "2x16 GB"},
     {"Kingston|FURY Beast DDR4", "Crucial|DDR4 3200 SODIMM", "Corsair|Vengeance LPX", "Kingston|ValueRAM DDR5", "Crucial|DDR5 4800", "Corsair|Vengeance DDR5"}},
    {"Mouse", 90, {"nero", "grigio", "bianco", ""},
     {"Logitech|M185", "Logitech|MX Master 3S", "Microsoft|Bluetooth Mouse", "HP|X3000 G2", "Trust|Basi", "Logitech|Pebble M350"}},
    {"Tastiera", 120, {"layout italiano", "layout italiano wireless", "", ""},
     {"Logitech|K120", "Logitech|MK270", "Microsoft|Wired Keyboard 600", "HP|125", "Trust|Ody", "Logitech|MX Keys"}},
    {"Cavo", 25, {"1 m", "1,8 m", "3 m", "5 m"},
     {"Goobay|HDMI 2.0", "Ugreen|USB-C", "Digitus|Cat. 6 UTP", "Manhattan|DisplayPort", "Techly|USB 3.0 A-B", "Goobay|Alimentazione"}},
    {"Hard disk", 180, {"1 TB", "2 TB", "4 TB", "8 TB"},
     {"Seagate|BarraCuda", "Western Digital|Blue", "Western Digital|Red Plus", "Toshiba|P300", "Seagate|IronWolf", "WD|Elements esterno"}},
    {"Monitor", 420, {"22\"", "24\"", "27\"", "32\""},
     {"Philips|241V8L", "LG|24MR400", "Samsung|S27C390", "Asus|VA24EHE", "Lenovo|ThinkVision T24i", "AOC|Q27P2Q"}},
    {"Chiavetta USB", 30, {"32 GB", "64 GB", "128 GB", "256 GB"},
     {"SanDisk|Ultra Flair", "Kingston|DataTraveler Exodia", "SanDisk|Cruzer Blade", "Samsung|BAR Plus", "Verbatim|Store'n'Go", "PNY|Attaché 4"}},
    {"Toner", 140, {"nero", "nero alta capacità", "", ""},
     {"Brother|TN-2420", "HP|CF259A", "Samsung|MLT-D111S", "Kyocera|TK-1150", "HP|W1350A", "Canon|057"}},
    {"Stampante", 380, {"", "wireless", "fronte/retro", ""},
     {"Epson|EcoTank ET-2850", "HP|LaserJet M110w", "Brother|HL-L2350DW", "Canon|PIXMA TS5350i", "HP|OfficeJet Pro 9010e", "Epson|WorkForce WF-2930"}},
    {"Alimentatore", 95, {"45 W", "65 W", "90 W", "500 W ATX"},
     {"Lenovo|USB-C", "HP|Smart AC", "Dell|Adattatore", "Green Cell|Universale", "Corsair|CV550", "be quiet!|System Power 10"}},
    {"Router", 190, {"", "Wi-Fi 6", "mesh", ""},
     {"TP-Link|Archer AX55", "AVM|FRITZ!Box 7530", "Netgear|Nighthawk R7000", "TP-Link|Deco X20", "Asus|RT-AX58U", "D-Link|DIR-X1860"}},
    {"Batteria", 110, {"3 celle", "4 celle", "6 celle", ""},
     {"Green Cell|per HP", "Green Cell|per Lenovo", "Dell|originale", "Patona|per Asus", "HP|originale", "Lenovo|originale"}},
    {"Notebook", 1300, {"15,6\"", "14\"", "13,3\"", "16\""},
     {"HP|250 G9", "Lenovo|IdeaPad 3", "Acer|Aspire 3", "Asus|VivoBook 15", "Dell|Inspiron 15", "Lenovo|ThinkPad E14"}},
    {"Smartphone", 900, {"128 GB", "256 GB", "nero", "blu"},
     {"Samsung|Galaxy A54", "Xiaomi|Redmi Note 13", "Apple|iPhone 13", "Motorola|moto g84", "Samsung|Galaxy S23", "Oppo|A78"}},
    {"Gruppo di continuità", 320, {"650 VA", "800 VA", "1200 VA", "1500 VA"},
     {"APC|Back-UPS", "Eaton|5E", "Riello|iPlug", "APC|Smart-UPS", "CyberPower|Value", "Eaton|Ellipse ECO"}},
    {"Webcam", 120, {"Full HD", "4K", "", ""},
     {"Logitech|C920", "Logitech|C270", "Microsoft|LifeCam HD-3000", "Trust|Tyro", "Logitech|Brio 100", "Razer|Kiyo"}},
    {"Software", 260, {"licenza 1 anno", "licenza 3 PC", "licenza perpetua", ""},
     {"Microsoft|Office Home & Business 2021", "ESET|Internet Security", "Kaspersky|Standard", "Microsoft|365 Personal", "Bitdefender|Total Security", "Adobe|Acrobat Standard"}},
    {"Ricambio", 150, {"", "compatibile", "originale", ""},
     {"Generico|Display 15,6\" FHD", "Generico|Tastiera IT", "Generico|Ventola CPU", "Generico|Cerniere", "Generico|Connettore DC", "Generico|Pasta termica"}},
};

// A generated article, shared by the warehouse writer and the document rows; cost is in euros
// before any markup.
struct Article {
    QString type, brand, model, description, code;
    double cost;
};

// An article of the shop; its code is the type's first letters and a number with its zeros.
Article MakeArticle(Rng &g, qint64 number, int digits) {
    // The order of draws here, type, model, variant, then price, fixes every later value of the
    // caller's Rng.
    const Product &p = kProducts[g.skewed(int(std::size(kProducts)), 1.6)];
    // Split into brand and model; made[1] exists only because every entry holds a '|'.
    const QStringList made = QString::fromUtf8(p.models[g.skewed(6, 1.5)]).split(QLatin1Char('|'));
    const QString variant = QString::fromUtf8(p.variants[g.below(4)]);
    Article a;
    a.type = QString::fromUtf8(p.type);
    a.brand = made[0];
    a.model = made[1];
    // Type, brand, model and any variant joined by spaces: "SSD Samsung 870 EVO 1 TB".
    a.description = a.type + QLatin1Char(' ') + a.brand + QLatin1Char(' ') + a.model +
                    (variant.isEmpty() ? QString() : QLatin1Char(' ') + variant);
    // Three upper-case letters from the type's ASCII form plus the number zero-padded to digits:
    // "Memoria RAM" with 12345 and 8 digits gives MEM00012345.
    a.code = AsciiUpper(MailPart(a.type).left(3)) + Zeros(number, digits);
    // A ShopPrice between 1 + maxCost/20 and maxCost euros: for SSDs, 12 to 220 euros with a shop
    // ending.
    a.cost = ShopPrice(g, 1 + p.maxCost / 20, p.maxCost);
    return a;
}

// Drawn through common; WriteArticles takes the first word of each for the order e-mail domain.
const char *const kSuppliers[] = {"Esprinet S.p.A.", "Computer Gross Italia S.p.A.", "Ingram Micro Italia S.r.l.",
                                  "TD Synnex Italy S.r.l.", "Runner S.p.A.", "Brevi S.p.A.", "Attiva S.p.A.",
                                  "Amazon Business", "Ricambi Sud S.r.l.", "Datamatic S.p.A."};
const char *const kOrders[] = {"Ordine online dal portale del fornitore", "Ordine telefonico all'agente di zona",
                               "Via e-mail all'ufficio ordini", "Riordino automatico settimanale",
                               "Acquisto al banco del grossista"};

// ---------------------------------------------------------------- job sheets and documents

const char *const kFaults[] = {
    "Non si accende", "Schermo rotto", "Lento all'avvio", "Infezione da virus, pubblicità invasiva",
    "Tastiera non funziona", "Batteria non si carica", "Ventola rumorosa, surriscaldamento",
    "Schermata blu all'avvio", "Non si collega al Wi-Fi", "Disco rumoroso, file illeggibili",
    "Aggiornamento di Windows non riuscito", "Cerniera rotta", "Porta USB danneggiata", "Password dimenticata",
};
// Repairs, written only once a job sheet's state is 2 or more.
const char *const kRepairs[] = {
    "Sostituzione display e pulizia interna", "Reinstallazione sistema operativo e driver",
    "Rimozione malware, aggiornamenti, ottimizzazione avvio", "Sostituzione tastiera",
    "Sostituzione batteria", "Sostituzione ventola e pasta termica", "Sostituzione disco con SSD e clonazione",
    "Ripristino avvio e controllo disco", "Configurazione rete e aggiornamento driver Wi-Fi",
    "Recupero dati su disco esterno", "Nessun intervento: preventivo rifiutato", "Sostituzione cerniera",
};
// Parts used, written only on finished sheets; the two empty entries mean none.
const char *const kParts[] = {"", "", "Display 15,6\" FHD", "SSD 512 GB", "Batteria originale", "Tastiera IT",
                              "Ventola CPU", "Alimentatore 65 W", "Cerniera sinistra"};
// Drawn through common for job sheets and documents, so cash comes first most often.
const char *const kPayments[] = {"Contanti", "Bancomat", "Carta di credito", "Bonifico bancario", "Alla consegna",
                                 "Rimessa diretta", "Bonifico bancario 30 gg d.f.", "Ri.Ba. 60 gg d.f.f.m."};
// Entries ending in a space are completed in WriteDocuments with a number and a date; the empty
// ones leave no reference.
const char *const kReferences[] = {"", "", "Vs. ordine telefonico", "Scheda lavoro n. ", "DDT n. ", "Offerta n. ",
                                   "Contratto di assistenza"};
// Three empty entries of seven leave most documents without a note.
const char *const kDocumentNotes[] = {"", "", "", "Merce consegnata al cliente", "Pagamento alla consegna",
                                      "Garanzia 24 mesi sui prodotti", "Ritiro in negozio"};

// ---------------------------------------------------------------- writing

// Record bytes gathered into large blocks before each write. A failed write throws with the
// system's reason (a full disk, a file-size limit); the caller drops the unfinished file.
class BlockWriter {
public:
    // Creates the file or truncates an existing one; failing to open throws at once, before any
    // record is generated. The block is reserved up front at kBlock bytes.
    explicit BlockWriter(const QString &path) : m_path(path) {
        m_fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (m_fd < 0)
            Failed(errno);
        m_block.reserve(kBlock);
    }
    // Closes the descriptor only if finish has not already taken it, which covers an exception
    // thrown mid-run; the result of this close is not checked.
    ~BlockWriter() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Copying would leave two objects closing one descriptor.
    BlockWriter(const BlockWriter &) = delete;
    BlockWriter &operator=(const BlockWriter &) = delete;
    // Appends the record, then flushes once one more record of the same length would pass kBlock,
    // so with fixed-size records the block stays within its reserved space and the bytes reach the
    // file in the order added.
    void add(const QByteArray &record) {
        m_block.append(record);
        if (m_block.size() + record.size() > kBlock)
            flush();
    }
    // Called once, after the last add: writes what is left and closes. m_fd is cleared before
    // close, so a failing close throws here without the destructor closing again.
    void finish() {
        flush();
        const int fd = std::exchange(m_fd, -1);
        if (::close(fd) != 0)
            Failed(errno);
    }
private:
    // Loops until the whole block is written, since write may take only part of it; an interrupted
    // call is retried and a write of zero bytes is reported as no space left. The block is then
    // emptied but keeps its capacity.
    void flush() {
        for (qsizetype done = 0; done < m_block.size();) {
            const ssize_t n = ::write(m_fd, m_block.constData() + done, size_t(m_block.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                Failed(n < 0 ? errno : ENOSPC);
            done += n;
        }
        m_block.resize(0);
    }
    // Always throws; the message names the path and the system's text for the error.
    [[noreturn]] void Failed(int error) {
        throw std::runtime_error(QStringLiteral("cannot write %1: %2")
                                     .arg(m_path, QString::fromLocal8Bit(std::strerror(error)))
                                     .toStdString());
    }
    // 8 << 20 bytes is 8 MiB.
    static constexpr qsizetype kBlock = 8 << 20;
    // Kept only for error messages.
    QString m_path;
    // -1 before a successful open and after finish.
    int m_fd = -1;
    QByteArray m_block;
};

// Shops' archives repeat themselves: a customer keyed in again, a contract renewed, the same
// article bought again, a model listed many times. About one record in five is a copy of a
// recent one, mostly a few in a row (a block copied at once); most copies are whole, the rest
// differ in what `vary` changes (the end of the list line or a number).
class Repeats {
public:
    // Shares the writer's Rng, so copy decisions come from the same sequence as the records and
    // stay reproducible.
    explicit Repeats(Rng &g) : m_g(g) { m_kept.reserve(kKept); }
    // Whether the next record is a copy; if so it is in `r`.
    bool copy(Record &r, const std::function<void(Record &)> &vary) {
        // A block starts only between blocks: with nothing kept, or on 90% of draws, there is no
        // copy. Otherwise the block begins 1 to size originals back and runs 1 to 6 records,
        // mostly short, but never further than the distance back, so it ends at the newest
        // original at most.
        if (m_left == 0) {
            if (m_kept.empty() || !m_g.chance(10))
                return false;
            m_back = m_g.between(1, int(m_kept.size()));
            m_left = std::min(m_back, 1 + m_g.skewed(6));
        }
        // The block's records in their order, counted back from the newest original.
        r.setBytes(m_kept[size_t((m_next - m_back + kKept) % kKept) % m_kept.size()]);
        --m_back;
        --m_left;
        // Only 40% of copies are changed; the rest repeat the original byte for byte.
        if (m_g.chance(40))
            vary(r);
        ++m_copies;
        return true;
    }
    // An original just written, a source of later copies.
    void keep(const QByteArray &bytes) {
        if (m_kept.size() < size_t(kKept))
            m_kept.push_back(bytes);
        else
            m_kept[size_t(m_next)] = bytes;
        m_next = (m_next + 1) % kKept;
    }
    // Each writer returns this as the number of copied records in its file.
    int copies() const { return m_copies; }
private:
    // How far back copies reach: the most recent thousand originals.
    static constexpr int kKept = 1000;
    Rng &m_g;
    std::vector<QByteArray> m_kept;
    int m_next = 0;   // where the next original goes
    int m_back = 0;   // the next copy's source, counted back from m_next
    int m_left = 0;   // copies left in the block
    int m_copies = 0;
};

// Dates through the year of the archives, in file order (a sheet or a document is written
// on its day), up to the benchmark's day.
QDate DayOf(int i, int records) {
    // Spreads records evenly from the first of January of the benchmark year to BenchToday. With
    // 348 days and 1000 records, record 500 lands 500*348/999 = 174 days in and record 999 on
    // BenchToday itself; a single record gets the first of January, as max keeps the divisor at 1
    // or more. The product is taken in 64 bits so large record counts cannot overflow it.
    const QDate first(BenchToday().year(), 1, 1);
    const int days = int(first.daysTo(BenchToday()));
    return first.addDays(qint64(i) * days / std::max(1, records - 1));
}

// A code unique in the archive but not in file order: the cards were not keyed in sorted.
qint64 Scrambled(int i, qint64 range) { return (qint64(i) * 3999971 + 12345) % range; }

// Writes records computer cards and returns how many were copies. The one Record is reused: an
// original overwrites its fields one by one, while a copy replaces all its bytes through setBytes.
int WriteComputers(BlockWriter &out, int records) {
    using namespace ComputerField;
    // A fixed seed for each kind, so the same record count always gives the same file.
    Rng g(0xC0117u);
    Repeats repeats(g);
    Record r(ComputerLayout());
    // Two-letter code prefixes, indexed by brand position in kMachines.
    static const char *const prefixes[] = {"HP", "LN", "DL", "AC", "AS", "AP", "MS", "SM", "TS", "FJ"};
    // The same model again at another price.
    const auto vary = [&](Record &c) { c.setText(Prezzo, Amount(ShopPrice(g, 149, 2899))); };
    for (int i = 0; i < records; ++i) {
        if (repeats.copy(r, vary)) {
            out.add(r.bytes());
            continue;
        }
        // The brand index is drawn here rather than through MakeDevice because it picks both the
        // brand and its code prefix.
        const int brand = g.skewed(int(std::size(kMachines)));
        const Machine &m = kMachines[brand];
        r.setText(Tipologia, g.common(kComputerTypes));
        // Prefix plus seven digits from Scrambled, so codes do not rise in file order: record 0
        // with brand HP gets HP0012345, record 1 gets 4012316 after its prefix.
        r.setText(Codice, QLatin1String(prefixes[brand]) + Zeros(Scrambled(i, 10000000), 7));
        r.setText(Prezzo, Amount(ShopPrice(g, 149, 2899)));
        r.setText(Marca, QString::fromUtf8(m.brand));
        r.setText(Modello, QString::fromUtf8(m.models[g.skewed(6)]));
        // Year from 2017 to the benchmark year, both included.
        r.setText(Anno, QString::number(g.between(2017, BenchToday().year())));
        r.setText(OS, g.common(kOs));
        r.setText(Software, g.pick(kSoftware));
        r.setText(Processore, g.common(kCpus));
        r.setText(RAM, g.common(kRams));
        r.setText(Disco, g.common(kDisks));
        r.setText(Madre, g.chance(60) ? QStringLiteral("Chipset Intel H610") : QString());
        r.setText(Lettori, g.chance(30) ? QStringLiteral("Masterizzatore DVD±RW esterno") : QString());
        r.setText(Audio, QStringLiteral("Integrata, altoparlanti stereo"));
        r.setText(Video, g.common(kVideo));
        r.setText(Rete, g.pick(kNetwork));
        r.setText(Modem, QString());
        r.setText(Alimentatore, g.chance(50) ? QStringLiteral("65 W USB-C") : QStringLiteral("Interno 300 W 80+ Bronze"));
        r.setText(Memoria, g.chance(40) ? QStringLiteral("Lettore SD/microSD") : QString());
        r.setText(Schede, QString());
        r.setText(USB, QString::number(g.between(1, 6)));
        r.setText(HDMI, QString::number(g.between(0, 2)));
        r.setText(FireWire, QStringLiteral("0"));
        r.setText(Thunderbolt, QString::number(g.between(0, 2)));
        r.setText(Porte, g.chance(40) ? QStringLiteral("Jack audio 3,5 mm, USB-C con DisplayPort") : QString());
        r.setText(Accessori, g.chance(50) ? QStringLiteral("Borsa, alimentatore, mouse ottico") : QStringLiteral("Alimentatore"));
        r.setText(ComputerField::Monitor, g.pick(kMonitors));
        r.setText(Tastiera, g.chance(80) ? QStringLiteral("Italiana retroilluminata") : QStringLiteral("Italiana"));
        r.setText(Mouse, g.chance(50) ? QStringLiteral("Touchpad multi-touch") : QStringLiteral("Ottico USB"));
        r.setText(Note, g.pick(kComputerNotes));
        // Flags are set by name rather than by field index.
        r.setFlag(QStringLiteral("Disponibile"), g.chance(70));
        // Written, then kept as a source for later copies; copies skip the keep.
        out.add(r.bytes());
        repeats.keep(r.bytes());
    }
    return repeats.copies();
}

// Customer cards, one fresh Person for each original plus card, IBAN and device fields drawn here;
// returns the copy count.
int WriteCustomers(BlockWriter &out, int records) {
    using namespace CustomerField;
    Rng g(0xC1E17u);
    Repeats repeats(g);
    Record r(CustomerLayout());
    // The same customer keyed in again with another computer's code (the end of its line).
    const auto vary = [&](Record &c) { c.setText(Codice, QStringLiteral("PC") + Zeros(g.between(0, 999999), 6)); };
    static const char *const questions[] = {"", "", "", "Attende preventivo per nuovo notebook",
                                            "Da richiamare per rinnovo antivirus", "Saldo fattura in sospeso",
                                            "Interessato a contratto di assistenza"};
    for (int i = 0; i < records; ++i) {
        if (repeats.copy(r, vary)) {
            out.add(r.bytes());
            continue;
        }
        const Person p = MakePerson(g);
        // A seven-digit scrambled customer number: record 0 gets 0012345, record 2 gets 8012287.
        r.setText(CodCliente, Zeros(Scrambled(i, 10000000), 7));
        r.setText(Cliente, p.name);
        // The preferred contact, so Recapito repeats one of the three phone fields, or is empty.
        r.setText(Recapito, Contact(p));
        r.setText(Via, p.street);
        r.setText(Cap, p.cap);
        r.setText(Citta, p.city);
        r.setText(Prov, p.prov);
        r.setText(Zona, p.zone);
        r.setText(TelCasa, p.home);
        r.setText(TelUff, p.office);
        r.setText(TelCel, p.mobile);
        r.setText(Fax, p.fax);
        r.setText(Email, p.email);
        // Companies keep no tax code on the card.
        r.setText(CodFisc, p.company ? QString() : p.taxCode);
        // 15% of cards carry a payment card: "4" and fifteen digits, expiring in month 01..12 of a
        // two-digit year 27..31.
        const bool card = g.chance(15);
        r.setText(Carta, card ? QStringLiteral("4") + Digits(g, 15) : QString());
        r.setText(ScadeCarta, card ? Zeros(g.between(1, 12), 2) + QLatin1Char('/') + QString::number(g.between(27, 31))
                                   : QString());
        r.setText(PartitaIva, p.vat);
        // 30% carry an IBAN: IT, two digits, one letter and twenty-two digits, 27 characters in
        // all.
        r.setText(Iban, g.chance(30) ? QStringLiteral("IT") + Digits(g, 2) + QChar(u'A' + g.below(26)) + Digits(g, 22)
                                     : QString());
        // The device's six fields start at Codice, the field vary replaces on copies; 60% of these
        // devices have a code.
        PutDevice(r, Codice, MakeDevice(g, 60));
        r.setText(Questioni, g.pick(questions));
        r.setText(Note, g.chance(30) ? QStringLiteral("Cliente dal ") + QString::number(g.between(1998, 2026)) : QString());
        r.setFlag(QStringLiteral("Ricontatta"), g.chance(20));
        r.setFlag(QStringLiteral("Pubblicita"), g.chance(55));
        out.add(r.bytes());
        repeats.keep(r.bytes());
    }
    return repeats.copies();
}

// Warehouse articles whose stock, value and prices go through CalculateValue and CalculateGross,
// so the computed fields agree with the warehouse arithmetic; returns the copy count.
int WriteArticles(BlockWriter &out, int records) {
    using namespace ArticleField;
    Rng g(0xA271Cu);
    Repeats repeats(g);
    Record r(ArticleLayout());
    // The same article bought again: another stock, and its value with it.
    const auto vary = [&](Record &c) {
        // Keeps the record's cost text and draws a new stock 0..39, mostly low; value is left
        // empty for CalculateValue.
        ValueTexts value{c.text(Costo), QString::number(g.skewed(40)), QString()};
        CalculateValue(value);
        c.setText(Giacenza, value.stock);
        c.setText(Valore, value.value);
    };
    for (int i = 0; i < records; ++i) {
        if (repeats.copy(r, vary)) {
            out.add(r.bytes());
            continue;
        }
        // An eight-digit number from Scrambled over 100000000, zero-padded into the code.
        const Article a = MakeArticle(g, Scrambled(i, 100000000), 8);
        r.setText(Codice, a.code);
        r.setText(Tipologia, a.type);
        r.setText(Marca, a.brand);
        r.setText(Modello, a.model);
        r.setText(Accessori, g.chance(30) ? QStringLiteral("Cavo e manuale in italiano") : QString());
        r.setText(Descrizione, a.description);
        const QString supplier = g.common(kSuppliers);
        r.setText(Fornitore, supplier);
        r.setText(Recapiti, QStringLiteral("Tel. 02 ") + Digits(g, 7) + QStringLiteral(" - ordini@") +
                                MailPart(supplier.section(QLatin1Char(' '), 0, 0)) + QStringLiteral(".it"));
        // Bought up to five years of days before BenchToday; the invoice line repeats the same
        // date.
        const QDate bought = BenchToday().addDays(-g.below(5 * 365));
        r.setText(Data, DateText(bought));
        const double cost = a.cost;
        // Stock 0..39, most often low.
        const int stock = g.skewed(40);
        const int threshold = g.between(0, 5);
        // Costo, Giacenza and Valore are all written back as CalculateValue leaves them.
        ValueTexts value{Amount(cost), QString::number(stock), QString()};
        CalculateValue(value);
        r.setText(Costo, value.cost);
        r.setText(Giacenza, value.stock);
        r.setText(Valore, value.value);
        r.setText(Documento, QStringLiteral("Fattura n. %1 del %2").arg(g.between(1, 9999)).arg(DateText(bought)));
        r.setText(Ordine, g.pick(kOrders));
        // 22% for 92% of articles, 10% or 4% for the rest, four in a hundred each.
        const int vatRate = g.chance(92) ? 22 : g.chance(50) ? 10 : 4;
        // The net price marks the cost up by 25% to 64%: a 20.00 cost with below(40) giving 15
        // becomes 28.00 before VAT, and CalculateGross fills the gross.
        PriceTexts price{Amount(cost * (1.25 + g.below(40) / 100.0)), QString::number(vatRate), QString()};
        CalculateGross(price);
        r.setText(Prezzo, price.price);
        r.setText(PercIva, price.rate);
        r.setText(Prezzo_con_Iva, price.gross);
        // A shelf letter A..H with a bay 1..12 and a level 1..5, as "Scaffale C7, ripiano 3".
        r.setText(Collocazione, QStringLiteral("Scaffale %1%2, ripiano %3")
                                    .arg(QChar(u'A' + g.below(8)))
                                    .arg(g.between(1, 12))
                                    .arg(g.between(1, 5)));
        r.setText(Sottoscorta, QString::number(threshold));
        r.setText(Note, g.chance(20) ? QStringLiteral("Prodotto in esaurimento presso il fornitore") : QString());
        out.add(r.bytes());
        repeats.keep(r.bytes());
    }
    return repeats.copies();
}

// Job sheets numbered 1..records in file order and dated by DayOf, each with the shop, a customer
// and a device; returns the copy count.
int WriteJobSheets(BlockWriter &out, int records) {
    using namespace JobSheetField;
    Rng g(0x10B5u);
    Repeats repeats(g);
    Record r(JobSheetLayout());
    const Shop shop;
    // Indexed 0..3 below, so the list must hold at least four states, the fourth being the
    // finished one; vary draws from the whole list.
    const QStringList states = JobStates();
    // The sheet saved again further on: its state (the end of its line) moved on.
    const auto vary = [&](Record &c) { c.setText(Stato, states[g.below(int(states.size()))]); };
    for (int i = 0; i < records; ++i) {
        if (repeats.copy(r, vary)) {
            out.add(r.bytes());
            continue;
        }
        const Person p = MakePerson(g);
        const QDate day = DayOf(i, records);
        // The older the sheet, the likelier it is done and paid.
        const int age = int(day.daysTo(BenchToday()));
        // Sheets more than 20 days old are mostly state 3 (85%), else 2 (9%) or 1 (6%); recent
        // ones take any of 0..3 evenly.
        const int state = age > 20 ? (g.chance(85) ? 3 : g.chance(60) ? 2 : 1) : g.below(4);
        // Numbers follow i, so a copy repeats an earlier sheet's number.
        r.setText(NumScheda, QString::number(i + 1));
        r.setText(Data, DateText(day));
        r.setText(Pagamento, g.common(kPayments));
        r.setText(Stato, states[state]);
        // 70% of finished sheets cite a receipt numbered within 1..records and dated up to nine
        // days after the sheet.
        r.setText(Fattura, state == 3 && g.chance(70) ? QStringLiteral("Ricevuta n. %1 del %2")
                                                            .arg(g.between(1, records))
                                                            .arg(DateText(day.addDays(g.below(10))))
                                                      : QString());
        PutParties(r, shop, p);
        r.setText(Recapito, Contact(p));
        r.setText(Email, p.email);
        PutDevice(r, Codice, MakeDevice(g, 50));
        r.setText(Accessori, g.chance(50) ? QStringLiteral("Alimentatore") : QStringLiteral("Nessuno"));
        r.setText(Guasto, g.common(kFaults));
        r.setText(Dati, g.chance(50) ? QStringLiteral("Documenti, foto e posta elettronica") : QStringLiteral("Nessuno"));
        r.setText(Software, g.chance(30) ? QStringLiteral("Office, antivirus, programma di contabilità") : QString());
        r.setText(Password, g.chance(40) ? QStringLiteral("Nessuna") : Digits(g, 4));
        // Repair and hours only from state 2 on, parts only at state 3.
        r.setText(Intervento, state >= 2 ? g.common(kRepairs) : QString());
        // Hours in halves from 0.5 to 4; for whole values the ",00" ending is taken out of the
        // amount text.
        r.setText(Ore, state >= 2 ? Amount(g.between(1, 8) / 2.0).replace(QStringLiteral(",00"), QString()) : QString());
        r.setText(Ricambi, state == 3 ? g.pick(kParts) : QString());
        r.setFlag(QStringLiteral("Garanzia"), g.chance(15));
        // Finished sheets are mostly paid (90%), the others rarely (10%).
        r.setFlag(QStringLiteral("Saldato"), state == 3 ? g.chance(90) : g.chance(10));
        out.add(r.bytes());
        repeats.keep(r.bytes());
    }
    return repeats.copies();
}

// Service contracts between the shop and a customer, with hours bought, worked and remaining kept
// consistent; returns the copy count.
int WriteContracts(BlockWriter &out, int records) {
    using namespace ContractField;
    Rng g(0xC0A7u);
    Repeats repeats(g);
    Record r(ContractLayout());
    // The same contract with other hours worked (the remaining hours end its line).
    const auto vary = [&](Record &c) {
        // Reads the hours bought back from the record and splits them anew, so worked plus
        // remaining still equals Ore.
        const int hours = c.text(Ore).toInt(), worked = g.between(0, hours);
        c.setText(Lavorate, QString::number(worked));
        c.setText(Rimanenti, QString::number(hours - worked));
    };
    const Shop shop;
    static const char *const hardware[] = {"N. 1 PC desktop, 1 stampante multifunzione",
                                           "N. 4 PC desktop, 1 server, 2 stampanti di rete",
                                           "N. 2 notebook, 1 NAS, 1 router", "Rete LAN dell'ufficio e 6 postazioni"};
    static const char *const software[] = {"Microsoft Office, gestionale di fatturazione", "Programma di contabilità",
                                           "Suite Adobe, posta elettronica", "Gestionale di magazzino e fatturazione"};
    static const char *const systems[] = {"Windows 11 Pro", "Windows 10 Pro, Windows Server 2019",
                                          "Windows 11 Pro, macOS Sonoma", "Ubuntu Server 22.04, Windows 11"};
    static const char *const antivirus[] = {"ESET Endpoint Security", "Bitdefender GravityZone", "Kaspersky Small Office",
                                            "Microsoft Defender", "Avast Business"};
    for (int i = 0; i < records; ++i) {
        if (repeats.copy(r, vary)) {
            out.add(r.bytes());
            continue;
        }
        const Person p = MakePerson(g);
        // Signed up to three years of days before BenchToday; 80% run one year, the rest two.
        const QDate signedOn = BenchToday().addDays(-g.below(3 * 365));
        const QDate expires = signedOn.addYears(g.chance(80) ? 1 : 2);
        // A contract expiring on BenchToday itself already counts as expired.
        const bool expired = expires <= BenchToday();
        // Hours bought are 10, 20, 30, 40 or 50.
        const int hours = 10 * g.between(1, 5);
        const int worked = g.between(0, hours);
        r.setText(Data, DateText(signedOn));
        r.setText(Luogo, shop.city);
        r.setText(Scadenza, DateText(expires));
        // The shop in one line: name, street, postal code, city and VAT number.
        r.setText(Ditta, shop.name + QStringLiteral(", ") + shop.street + QStringLiteral(", ") + shop.cap +
                             QLatin1Char(' ') + shop.city + QStringLiteral(" - P.IVA ") + shop.vat);
        r.setText(Cliente, p.name);
        r.setText(CodFisc, p.company ? QString() : p.taxCode);
        r.setText(PartitaIva, p.vat);
        r.setText(Citta, p.city);
        r.setText(Prov, p.prov);
        r.setText(Cap, p.cap);
        r.setText(Via, p.street);
        r.setText(Recapito, Contact(p));
        r.setText(Email, p.email);
        r.setText(Hardware, g.pick(hardware));
        r.setText(Software, g.pick(software));
        r.setText(Sistemi, g.pick(systems));
        r.setText(Antivirus, g.pick(antivirus));
        r.setText(Ore, QString::number(hours));
        r.setText(Lavorate, QString::number(worked));
        r.setText(Rimanenti, QString::number(hours - worked));
        // 35 euros an hour plus 0, 50, 100 or 150: 30 hours with below(4) giving 2 comes to
        // 1150.00.
        r.setText(Corrispettivo, Amount(hours * 35.0 + 50 * g.below(4)));
        r.setText(Pagamento, g.chance(60) ? QStringLiteral("Bonifico bancario anticipato")
                                          : QStringLiteral("Due rate semestrali con Ri.Ba."));
        // Written with the shop's city, like Luogo.
        r.setText(Foro, shop.city);
        r.setText(Note, g.chance(30) ? QStringLiteral("Intervento entro 8 ore lavorative") : QString());
        // Written with the customer's name.
        r.setText(Titolare, p.name);
        // Expired contracts are mostly ceased; a part awaits renewal.
        r.setFlag(QStringLiteral("Cessato"), expired ? g.chance(60) : g.chance(5));
        out.add(r.bytes());
        repeats.keep(r.bytes());
    }
    return repeats.copies();
}

// Documents with one to six article rows and their totals; the file is later given three document
// names. Returns the copy count.
int WriteDocuments(BlockWriter &out, int records) {
    using namespace DocumentField;
    Rng g(0xD0C5u);
    Repeats repeats(g);
    // An empty record used to reset r before each original: row counts vary, so without the reset
    // a two-row document written after a five-row one would keep rows 3 to 5.
    const Record blank(DocumentLayout());
    Record r(DocumentLayout());
    const Shop shop;
    // The same document issued again against another delivery note.
    const auto vary = [&](Record &c) {
        // Cites a delivery note numbered 1..999 and dated as the document.
        c.setText(Riferimenti, QStringLiteral("DDT n. %1 del %2").arg(g.between(1, 999)).arg(c.text(Data)));
    };
    for (int i = 0; i < records; ++i) {
        if (repeats.copy(r, vary)) {
            out.add(r.bytes());
            continue;
        }
        r.setBytes(blank.bytes());
        const Person p = MakePerson(g);
        const QDate day = DayOf(i, records);
        r.setText(NumFatt, QString::number(i + 1));
        r.setText(Data, DateText(day));
        PutParties(r, shop, p);
        // Entries ending in a space get a number 1..999 and a date up to 19 days before the
        // document, as "DDT n. 42 del" and that date.
        QString reference = g.pick(kReferences);
        if (reference.endsWith(QLatin1Char(' ')))
            reference += QString::number(g.between(1, 999)) + QStringLiteral(" del ") +
                         DateText(day.addDays(-g.below(20)));
        r.setText(Riferimenti, reference);
        r.setText(Pagamento, g.common(kPayments));
        r.setText(Banca, QStringLiteral("Banca Popolare del Lazio - Filiale di Roma Tiburtina"));
        r.setText(Iban, QStringLiteral("IT40S0542811101000000123456"));
        // 40% of documents name a device, always with a code.
        if (g.chance(40))
            PutDevice(r, CompCodice, MakeDevice(g, 100));
        // One to six rows, mostly few; now and then an exempt one (a stamp duty, a fee).
        const int rows = 1 + g.skewed(6);
        double taxable = 0, exempt = 0;
        for (int row = 1; row <= rows; ++row) {
            // Three rows in four sell one piece, the others 2 to 10.
            const int quantity = g.chance(75) ? 1 : g.between(2, 10);
            // Row articles take a uniform number rather than Scrambled, so two rows or documents
            // can share a code.
            const Article a = MakeArticle(g, g.between(0, 99999999), 8);
            // Sold at cost plus 40%, rounded to cents.
            const double price = RoundDecimals(a.cost * 1.4, 2);
            // 15% of rows take a discount of 5, 10, 15 or 20%.
            const int discount = g.chance(85) ? 0 : 5 * g.between(1, 4);
            const bool isExempt = g.chance(5);
            // Rounded for each row, so the totals add rounded amounts: 2 pieces at 10.00 with 10%
            // off give 18.00.
            const double amount = RoundDecimals(quantity * price * (100 - discount) / 100.0, 2);
            (isExempt ? exempt : taxable) += amount;
            // Rows are numbered from 1, as the loop counts.
            r.setText(DocumentRowField(Quant, row), QString::number(quantity));
            r.setText(DocumentRowField(Codice, row), a.code);
            r.setText(DocumentRowField(Desc, row), a.description);
            r.setText(DocumentRowField(Prezzo, row), Amount(price));
            r.setText(DocumentRowField(PercSconto, row), QString::number(discount));
            r.setText(DocumentRowField(Importo, row), Amount(amount));
            r.setText(DocumentRowField(Esente, row), isExempt ? QStringLiteral("Sì") : QStringLiteral("No"));
        }
        // VAT at a fixed 22% on the taxable total only, rounded once: taxable 18.00 gives tax 3.96
        // and TotIva 21.96, and with 2.00 exempt TotFattura is 23.96.
        const double tax = RoundDecimals(taxable * 0.22, 2);
        r.setText(TotImponibile, Amount(taxable));
        r.setText(PercIva, QStringLiteral("22"));
        r.setText(TotImposta, Amount(tax));
        r.setText(TotIva, Amount(taxable + tax));
        r.setText(TotEsente, Amount(exempt));
        r.setText(TotFattura, Amount(taxable + tax + exempt));
        r.setText(Note, g.pick(kDocumentNotes));
        // Paid ("Sì") for most; the rest are unpaid invoices and receipts, or quotes still open.
        r.setFlag(QStringLiteral("Saldata"), g.chance(day.daysTo(BenchToday()) > 60 ? 85 : 40));
        out.add(r.bytes());
        repeats.keep(r.bytes());
    }
    return repeats.copies();
}

} // namespace

// Indexes KindNames by the enum's integer value, so the names must follow the order of Kind.
QString KindName(Kind kind) { return KindNames().at(int(kind)); }

// Lower-case names, which ArchiveFolder puts into folder names.
QStringList KindNames() {
    return {QStringLiteral("computer"), QStringLiteral("customer"), QStringLiteral("article"),
            QStringLiteral("jobsheet"), QStringLiteral("contract"), QStringLiteral("document")};
}

// A fixed day, so every date derived from it, in DayOf, purchases, signings and the ages of sheets
// and documents, is the same on every run whatever the clock says.
QDate BenchToday() { return QDate(2026, 12, 15); }

// The year as text, the stem of the job-sheet and document file names.
QString BenchYear() { return QString::number(BenchToday().year()); }

// folder must end in a separator, as names are appended to it directly; ArchiveFolder's result
// does. Documents have three names, and the first is the one actually written.
QStringList ArchiveFiles(Kind kind, const QString &folder) {
    switch (kind) {
    case Kind::Computer: return {folder + QLatin1String(kComputerFile)};
    case Kind::Customer: return {folder + QLatin1String(kCustomerFile)};
    case Kind::Article: return {folder + QLatin1String(kArticleFile)};
    case Kind::JobSheet: return {folder + BenchYear() + QLatin1String(kJobSheetExtension)};
    case Kind::Contract: return {folder + QLatin1String(kContractFile)};
    case Kind::Document:
        return {folder + BenchYear() + QStringLiteral(".fat"), folder + BenchYear() + QStringLiteral(".ric"),
                folder + BenchYear() + QStringLiteral(".pre")};
    }
    // Reached only for a value outside the enum.
    return {};
}

// Bytes per record in each kind's file, used to check a finished archive's size.
int RecordSize(Kind kind) {
    switch (kind) {
    case Kind::Computer: return kComputerRecordSize;
    case Kind::Customer: return kCustomerRecordSize;
    case Kind::Article: return kArticleRecordSize;
    case Kind::JobSheet: return kJobSheetRecordSize;
    case Kind::Contract: return kContractRecordSize;
    case Kind::Document: return kDocumentRecordSize;
    }
    return 0;
}

// An archive counts as ready when each of its names has exactly records times the record size in
// bytes; no content is read. A document name that is a link reports the size of the file it points
// to.
bool ArchivesReady(Kind kind, const QString &folder, int records) {
    const qint64 size = qint64(records) * RecordSize(kind);
    const QStringList files = ArchiveFiles(kind, folder);
    return std::all_of(files.begin(), files.end(), [&](const QString &f) { return QFileInfo(f).size() == size; });
}

// Rebuilds one kind's archive in folder and returns how many records were copies. The order
// matters: old files go first, data is written to a .part file, which is renamed to the first name
// only once closed, and only then are the other names linked.
int WriteArchives(Kind kind, const QString &folder, int records) {
    const QStringList files = ArchiveFiles(kind, folder);
    // Written under another name and renamed once whole: an archive cut short by a full disk,
    // a file-size limit or a killed run is never taken for a finished one.
    const QString path = files.first(), part = path + QStringLiteral(".part");
    // Removes the temporary file and every final name; used before starting and on any failure.
    auto removeAll = [&] {
        QFile::remove(part);
        for (const QString &f : files)
            QFile::remove(f);
    };
    removeAll();
    try {
        // Declared inside the try, so on an exception it is destroyed, closing its descriptor,
        // before the catch removes the files.
        BlockWriter out(part);
        int copies = 0;
        switch (kind) {
        case Kind::Computer: copies = WriteComputers(out, records); break;
        case Kind::Customer: copies = WriteCustomers(out, records); break;
        case Kind::Article: copies = WriteArticles(out, records); break;
        case Kind::JobSheet: copies = WriteJobSheets(out, records); break;
        case Kind::Contract: copies = WriteContracts(out, records); break;
        case Kind::Document: copies = WriteDocuments(out, records); break;
        }
        // Flushes and closes; a write or close failure throws here, before any rename.
        out.finish();
        if (!QFile::rename(part, path))
            throw std::runtime_error("cannot rename " + part.toStdString());
        // QFile::link makes a symbolic link, whose target is read relative to the link's own
        // folder, hence the absolute path; the other document names all point at the one written
        // file.
        for (const QString &f : files.mid(1))
            if (!QFile::link(QFileInfo(path).absoluteFilePath(), f))
                throw std::runtime_error("cannot link " + f.toStdString());
        return copies;
    } catch (...) {
        // Any failure in writing, renaming or linking leaves no file under any name, and the error
        // then goes on to the caller.
        removeAll();
        throw;
    }
}

// Base folder, kind name and record count in one folder name ending in a slash, as ArchiveFiles
// expects, so archives of different kinds or sizes never share a folder.
QString ArchiveFolder(Kind kind, const QString &base, int records) {
    // The generator's version: archives written by an earlier one are never reused.
    return QStringLiteral("%1/orbisan-bench-%2-%3-v2/").arg(base, KindName(kind)).arg(records);
}

} // namespace orb::bench
