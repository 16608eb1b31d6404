/*
 * Keeps the access password in two forms: a legacy reversible scrambling into hex, and libsodium
 * Argon2id strings. Both forms are stored under one section and key of an ini file in the
 * program's folder. VerifyPassword tells them apart by the Argon2id prefix, which hex text can
 * never start with. A stored hash has its form and cost checked before libsodium verifies it,
 * while a legacy value is compared after normalising. Typed passwords pass through ClearText, so
 * their UTF-8 bytes are zeroed when done.
 */
#include "common/Crypt.h"

#include "common/Text.h"
#include "platform/IniFile.h"
#include "platform/Services.h"

#include <QRegularExpression>

#include <sodium.h>

#include <cstdint>
#include <vector>

namespace orb {
namespace {

constexpr std::uint16_t kKey0 = 2746;
constexpr std::uint16_t kMultiplier = 49026;
constexpr std::uint16_t kIncrement = 40503;

// The next key depends on the scrambled byte, and both ScrambleText and UnscrambleText feed it
// that byte, so they walk the same key sequence; the product is taken in 32 bits and cut to 16.
inline std::uint16_t nextKey(std::uint16_t key, std::uint8_t scrambled) {
    return std::uint16_t((std::uint32_t(scrambled) + key) * kMultiplier + kIncrement);
}

int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

const char kHashPrefix[] = "$argon2id$";

IniFile passwordFile() { return IniFile(programFile(QString::fromLatin1(kPasswordFileName))); }

void initSodium() {
    // sodium_init runs once per process; a failure stays in the static, so every later call throws
    // as well.
    static const int ready = sodium_init();
    if (ready < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

// A stored hash must be whole, exactly as crypto_pwhash_str writes it, and ask for no more
// work than the program itself uses when it stores one: a value cut or damaged, or one
// asking for a gigabyte of memory (every attempt would take seconds), is unreadable.
void checkStoredHash(const QByteArray &hash) {
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral(
        "\\$argon2id\\$v=19\\$m=([0-9]{1,10}),t=([0-9]{1,10}),p=([0-9]{1,3})\\$[A-Za-z0-9+/]{22}\\$[A-Za-z0-9+/]{43}")));
    const QRegularExpressionMatch m = form.match(QString::fromLatin1(hash));
    // The string gives m in KiB, hence the byte limit divided by 1024; p must be exactly 1, the
    // lane count libsodium writes.
    const bool withinLimits = m.hasMatch() &&
                              m.captured(1).toULongLong() <= crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024 &&
                              m.captured(2).toULongLong() <= crypto_pwhash_OPSLIMIT_INTERACTIVE &&
                              m.captured(3).toULongLong() == 1;
    // libsodium decodes it too (salt and hash in its own base64), without hashing anything.
    if (!withinLimits || crypto_pwhash_str_needs_rehash(hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                        crypto_pwhash_MEMLIMIT_INTERACTIVE) < 0)
        throw std::invalid_argument("stored password hash damaged or beyond the program's limits");
}

// The normalised password as UTF-8, wiped when it goes.
class ClearText {
public:
    explicit ClearText(const QString &typed) : m_bytes(NormalisePassword(typed).toUtf8()) {}
    ~ClearText() { sodium_memzero(m_bytes.data(), size_t(m_bytes.size())); }
    ClearText(const ClearText &) = delete;
    ClearText &operator=(const ClearText &) = delete;
    const char *data() const { return m_bytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(m_bytes.size()); }
private:
    QByteArray m_bytes;
};

} // namespace

QString ScrambleText(const QString &text) {
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(text.size() * 2);
    std::uint16_t key = kKey0;
    for (QChar c : text) {
        // Only the low byte of the code is kept and XORed with the key's high byte: a first
        // character 'A' (0x41) with key 2746 (high byte 0x0A) gives 0x4B, written "4B".
        const std::uint8_t o = std::uint8_t((c.unicode() & 0xFF) ^ (key >> 8));
        out += QLatin1Char(digits[o >> 4]);
        out += QLatin1Char(digits[o & 0x0F]);
        key = nextKey(key, o);
    }
    return out;
}

QString UnscrambleText(const QString &hex) {
    // An odd last digit falls out of the halving: "4B4" gives one character, and "" gives "".
    const qsizetype n = hex.size() / 2;
    std::vector<std::uint8_t> bytes(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        const int hi = hexValue(hex.at(2 * i)), lo = hexValue(hex.at(2 * i + 1));
        if (hi < 0 || lo < 0)
            throw std::invalid_argument("not a hexadecimal pair in the scrambled text");
        bytes[size_t(i)] = std::uint8_t(hi * 16 + lo);
    }
    QString out(n, Qt::Uninitialized);
    std::uint16_t key = kKey0;
    for (qsizetype i = 0; i < n; ++i) {
        const std::uint8_t o = bytes[size_t(i)];
        // Every character comes out below 256, because ScrambleText kept only low bytes.
        out[i] = QChar(char16_t(o ^ (key >> 8)));
        key = nextKey(key, o);
    }
    return out;
}

QString NormalisePassword(const QString &typed) { return AsciiUpper(Trim(typed)); }

QString ReadStoredPassword() {
    return passwordFile().read(QString::fromLatin1(kPasswordSection), QString::fromLatin1(kPasswordKey), QString());
}

void WriteStoredPassword(const QString &value) {
    passwordFile().write(QString::fromLatin1(kPasswordSection), QString::fromLatin1(kPasswordKey), value);
}

bool IsPasswordHash(const QString &stored) { return stored.startsWith(QLatin1String(kHashPrefix)); }

QString HashPassword(const QString &typed) {
    initSodium();
    const ClearText clear(typed);
    // crypto_pwhash_str writes a NUL-terminated string into this buffer, and fromLatin1 reads it
    // up to the NUL.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, clear.data(), clear.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("password hashing failed (out of memory)");
    return QString::fromLatin1(hash);
}

bool VerifyPassword(const QString &typed, const QString &stored) {
    if (IsPasswordHash(stored)) {
        initSodium();
        const QByteArray hash = stored.toUtf8();
        // The string is rejected before the costly verify, so a stored value cannot make an
        // attempt use more memory or passes than HashPassword does.
        checkStoredHash(hash);
        const ClearText clear(typed);
        return crypto_pwhash_str_verify(hash.constData(), clear.data(), clear.size()) == 0;
    }
    QString unscrambled = Trim(UnscrambleText(stored));
    // No stored password (missing file or key) never lets anybody in, not even a blank one.
    const bool match = !unscrambled.isEmpty() && unscrambled == NormalisePassword(typed);
    // The unscrambled copy is overwritten with spaces before it goes out of scope.
    unscrambled.fill(u' ');
    return match;
}

} // namespace orb
