/*
 * Reads a window's named controls each time asked, through the Controls helpers, never caching
 * them.
 */
#include "common/PageTexts.h"

#include "common/Controls.h"

namespace orb {

QString WindowPageTexts::text(const QString &control) const { return ControlText(m_window, control); }

bool WindowPageTexts::checked(const QString &control) const { return IsChecked(m_window, control); }

} // namespace orb
