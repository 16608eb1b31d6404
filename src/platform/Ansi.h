#pragma once
// Windows-1252, by our own table: the encoding of records, settings and exports.

#include <QByteArray>
#include <QString>

namespace orb {

// Each character to its Windows-1252 byte; "?" for what the code page cannot hold.
QByteArray AnsiEncode(const QString &text);
// Each byte to its character (bytes undefined in Windows-1252 map to U+0080..U+009F as
// the Windows conversion does).
QString AnsiDecode(const QByteArray &bytes);
QString AnsiDecode(const char *data, int length);
// The character of one byte.
char16_t AnsiChar(unsigned char byte);
// True when every character of the text has a Windows-1252 form.
bool AnsiCanEncode(const QString &text);

} // namespace orb
