#include "jobs/JobLists.h"

#include "common/Form.h"
#include "jobs/ExpLavoro.h"
#include "jobs/SospeseLav.h"
#include "jobs/TrovaLavoro.h"

namespace orb {

// Capital L: the editor's own tag, not its pickers' "lavoro".
void ShowTrovaLavoro(QWidget *editor) { TaggedSatellite<TfrmTrovaLavoro>(editor, QStringLiteral("Lavoro")); }
void ShowSospeseLav(QWidget *editor) { ModalSatellite<TfrmSospeseLav>(editor); }
void ShowExpLavoro(QWidget *editor) { ModalSatellite<TfrmExpLavoro>(editor); }

} // namespace orb
