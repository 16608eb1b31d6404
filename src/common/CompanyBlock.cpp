/*
 * Copies the company fields between an editor's controls and the company section of the settings
 * file. Each editor kind walks one ordered list of control/key pairs.
 */
#include "common/CompanyBlock.h"

#include "common/Controls.h"
#include "common/SettingsFile.h"
#include "common/SettingsKeys.h"

#include <QList>
#include <QString>

namespace orb {
namespace {

struct CompanyKey {
    const char *control;
    const QString &key;
    // Whether ClearCompanyBlock empties the control: true for the nine company fields, false for
    // the payment terms and the three document extras.
    bool cleared;
};

// In the order they are read and written.
const QList<CompanyKey> &Keys(CompanyBlockKind kind) {
    static const QList<CompanyKey> job{
        {"txtDitta", ini::Nome, true},           {"txtViaDitta", ini::Indirizzo, true},
        {"txtCapDitta", ini::Cap, true},         {"txtCittaDitta", ini::Comune, true},
        {"txtProvDitta", ini::Provincia, true},  {"txtIvaDitta", ini::PartitaIva, true},
        {"txtCodFiscDitta", ini::CodiceFiscale, true}, {"txtLibero01", ini::CampoLibero1, true},
        {"txtLibero02", ini::CampoLibero2, true}, {"txtPagamento", ini::Pagamento, false},
    };
    // The document list is the job list followed by three more entries, so both kinds read and
    // write the shared keys in the same order.
    static const QList<CompanyKey> document = job + QList<CompanyKey>{
        {"txtBanca", ini::BancaAppoggio, false}, {"txtIban", ini::Iban, false}, {"txtPercIva", ini::AliquotaIva, false}};
    return kind == CompanyBlockKind::JobSheet ? job : document;
}

} // namespace

void LoadCompanyBlock(QWidget *window, CompanyBlockKind kind) {
    for (const CompanyKey &k : Keys(kind))
        SetControlText(window, QLatin1String(k.control), SettingsRead(ini::Ditta, k.key));
}

void StoreCompanyBlock(QWidget *window, CompanyBlockKind kind) {
    for (const CompanyKey &k : Keys(kind))
        SettingsWrite(ini::Ditta, k.key, TrimmedText(window, QLatin1String(k.control)));
}

void ClearCompanyBlock(QWidget *window) {
    // Walks the job list only, which holds every entry marked cleared.
    for (const CompanyKey &k : Keys(CompanyBlockKind::JobSheet))
        if (k.cleared)
            SetControlText(window, QLatin1String(k.control), QString());
    FocusControl(window, QStringLiteral("txtDitta"));
}

} // namespace orb
