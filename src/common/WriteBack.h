#pragma once
// Where a picker, a list or a shared dialog writes what was chosen in it. Each editor
// registers its targets in its own files, under the caller tag it writes into the
// window's lblMemory; the window applies the target whose tag equals its trimmed tag exactly
// (no shared file lists the callers):
//
//   const WriteBackEntry kPicked(QStringLiteral("frmTrovaComputer"), QStringLiteral("anagrafica"),
//                                [](const RecordView &r, int) { /* fill frmAnagrafica() */ });
//   const WriteBackEntry kAttached(QStringLiteral("frmAllegaCartella"), QStringLiteral("anagrafica"),
//                                  QStringLiteral("frmAnagrafica"));

#include "common/RecordText.h"

#include <QString>
#include <functional>

namespace orb {

// A chosen record and its 1-based number.
using RecordTarget = std::function<void(const RecordView &record, int number)>;

// Registered while it lives; the latest entry for a window and tag wins.
class WriteBackEntry {
public:
    WriteBackEntry(const QString &window, const QString &tag, RecordTarget target);
    // A target that is a long-lived window (by its reference name), written by the window.
    WriteBackEntry(const QString &window, const QString &tag, const QString &reference);
    ~WriteBackEntry();
    WriteBackEntry(const WriteBackEntry &) = delete;
    WriteBackEntry &operator=(const WriteBackEntry &) = delete;

private:
    QString m_window, m_tag;
};

// Applies the record target of `window` for `tag` (compared exactly); false when there is none.
bool ApplyWriteBack(const QString &window, const QString &tag, const RecordView &record, int number);
// The reference name of the long-lived window registered for `window` and `tag`; "" when none.
QString WriteBackWindow(const QString &window, const QString &tag);

} // namespace orb
