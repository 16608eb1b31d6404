/*
 * Checks the year typed in a window's txtAnno, turns it into the path of that year's archive in
 * the program folder, and writes today's date into a date field. OpenYearArchive chains
 * IsArchiveYear through YearArchivePath and reports a bad year to the user itself.
 */
#include "common/YearArchive.h"

#include "common/Controls.h"
#include "common/Numbers.h"
#include "platform/Services.h"

namespace orb {

bool IsArchiveYear(const QString &year) {
    // size counts UTF-16 units, so "026" and "2026 " fail here. A non-ASCII digit passes the size
    // test but fails the range check below.
    if (year.size() != 4)
        return false;
    for (QChar c : year)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

std::optional<QString> YearArchivePath(const QString &year, const QString &extension) {
    if (!IsArchiveYear(year))
        return std::nullopt;
    return programFile(year + extension);
}

std::optional<QString> OpenYearArchive(QWidget *window, const QString &extension, const QString &pathLabel) {
    const QString year = ControlText(window, QStringLiteral("txtAnno"));
    const std::optional<QString> path = YearArchivePath(year, extension);
    if (!path) {
        services().message(MsgKind::Warning, msg::WrongYear, window);
        FocusControl(window, QStringLiteral("txtAnno"));
        return std::nullopt;
    }
    SetControlText(window, pathLabel, *path);
    return year;
}

void InsertToday(QWidget *window, const QString &dateField) {
    SetControlText(window, dateField, DateToText(services().today()));
}

} // namespace orb
