#include "platform/Ansi.h"

#include <array>

namespace orb {
namespace {

// Windows-1252 bytes 0x80..0x9F; the five undefined bytes map to the C1 controls of the
// same value, as the Windows conversion does.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int encodeChar(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

QByteArray AnsiEncode(const QString &text) {
    QByteArray out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // A surrogate pair is one character the code page cannot hold.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        const int b = encodeChar(ch.unicode());
        out.append(b < 0 ? '?' : char(b));
    }
    return out;
}

char16_t AnsiChar(unsigned char b) { return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b); }

QString AnsiDecode(const char *data, int length) {
    QString out(length, Qt::Uninitialized);
    QChar *p = out.data();
    for (int i = 0; i < length; ++i)
        p[i] = QChar(AnsiChar(static_cast<unsigned char>(data[i])));
    return out;
}

QString AnsiDecode(const QByteArray &bytes) { return AnsiDecode(bytes.constData(), int(bytes.size())); }

bool AnsiCanEncode(const QString &text) {
    for (QChar ch : text)
        if (encodeChar(ch.unicode()) < 0)
            return false;
    return true;
}

} // namespace orb
