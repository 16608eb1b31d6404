#pragma once
// The e-mail buttons of the editors: the user's mail program with the address filled in.

#include <QString>

namespace orb {

// "mailto:" with the trimmed address as the path of a URL, percent-encoded: nothing typed can
// add a header (a "?" becomes %3F) or leave the address. The empty address gives "mailto:".
// A subject or body adds both as the query, each value percent-encoded whole.
QString MailtoAddress(const QString &address, const QString &subject = {}, const QString &body = {});

// Hands the address, between double quotes, to the shell opener; whatever the shell does is
// not reported.
void MailtoButton(const QString &fieldText);

} // namespace orb
