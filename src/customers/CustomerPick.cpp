/*
 * Maps each caller tag to a list of pairs, each joining a customer field to the editor control
 * that receives it. It copies a picked record's values into those controls, and it wraps that copy
 * into a write-back target that finds its window by reference at pick time. Document editors
 * receive the computer data into mem controls, job sheets into txt controls along with contact and
 * e-mail, and contracts receive no computer data at all.
 */
#include "customers/CustomerPick.h"

#include "common/Controls.h"
#include "common/Registry.h"
#include "customers/CustomerRecord.h"

namespace orb {

QList<PickedField> CustomerFieldSet(const QString &tag) {
    using namespace CustomerField;
    // The customer block and the computer, which a document keeps in hidden labels.
    static const QList<PickedField> document{
        {Cliente, "txtCliente"},       {Via, "txtViaCliente"},        {Cap, "txtCapCliente"},
        {Citta, "txtCittaCliente"},    {Prov, "txtProvCliente"},      {CodFisc, "txtCodFiscCliente"},
        {PartitaIva, "txtIvaCliente"}, {Codice, "memCodice"},         {Marca, "memMarca"},
        {OS, "memOS"},                 {Processore, "memProcessore"}, {RAM, "memRAM"},
        {Disco, "memDisco"},
    };
    static const QList<PickedField> jobSheet{
        {Cliente, "txtCliente"},       {Via, "txtViaCliente"},   {Cap, "txtCapCliente"},
        {Citta, "txtCittaCliente"},    {Prov, "txtProvCliente"}, {CodFisc, "txtCodFiscCliente"},
        {PartitaIva, "txtIvaCliente"}, {Codice, "txtCodice"},    {Marca, "txtMarca"},
        {OS, "txtOS"},                 {Processore, "txtProcessore"}, {RAM, "txtRAM"},
        {Disco, "txtDisco"},           {Recapito, "txtRecapito"}, {Email, "txtEmail"},
    };
    static const QList<PickedField> contract{
        {Cliente, "txtCliente"},   {Via, "txtVia"},         {Cap, "txtCap"},
        {Citta, "txtCitta"},       {Prov, "txtProv"},       {CodFisc, "txtCodFisc"},
        {PartitaIva, "txtPartitaIva"}, {Recapito, "txtRecapito"}, {Email, "txtEmail"},
    };
    // The tags are compared exactly, so an unknown tag falls through to an empty list and the loop
    // in ApplyCustomerFieldSet writes nothing.
    if (tag == QLatin1String("preventivi") || tag == QLatin1String("ricevute") || tag == QLatin1String("fatture"))
        return document;
    if (tag == QLatin1String("lavoro"))
        return jobSheet;
    if (tag == QLatin1String("contratti"))
        return contract;
    return {};
}

void ApplyCustomerFieldSet(const QString &tag, const RecordView &record, QWidget *editor) {
    if (!editor)
        return;
    for (const PickedField &p : CustomerFieldSet(tag))
        SetControlText(editor, p.control, record.text(p.field));
}

RecordTarget CustomerPickTarget(const QString &tag, const QString &reference) {
    // The tag and reference are captured by value, and the window is looked up on each pick rather
    // than at registration. A window opened after the entry was registered is therefore still
    // reached.
    return [tag, reference](const RecordView &record, int) {
        ApplyCustomerFieldSet(tag, record, registeredWindow(reference));
    };
}

} // namespace orb
