#include "pricelist/ComputerRecord.h"

#include "common/Controls.h"

#include <QCheckBox>
#include <QWidget>

namespace orb {

const RecordLayout &ComputerLayout() {
    static const RecordLayout layout{
        {"Tipologia", 50, "txtTipologia"},   {"Codice", 30, "txtCodice"},
        {"Prezzo", 15, "txtPrezzo"},         {"Marca", 50, "txtMarca"},
        {"Modello", 50, "txtModello"},       {"Anno", 30, "txtAnno"},
        {"OS", 50, "txtOS"},                 {"Software", 250, "txtSoftware"},
        {"Processore", 50, "txtProcessore"}, {"RAM", 50, "txtRAM"},
        {"Disco", 50, "txtDisco"},           {"Madre", 50, "txtMadre"},
        {"Lettori", 50, "txtLettori"},       {"Audio", 50, "txtAudio"},
        {"Video", 50, "txtVideo"},           {"Rete", 50, "txtRete"},
        {"Modem", 50, "txtModem"},           {"Alimentatore", 50, "txtAlimentatore"},
        {"Memoria", 120, "txtMemoria"},      {"Schede", 250, "txtSchede"},
        {"USB", 30, "txtUSB"},               {"HDMI", 30, "txtHDMI"},
        {"FireWire", 30, "txtFireWire"},     {"Thunderbolt", 30, "txtThunderbolt"},
        {"Porte", 250, "txtPorte"},          {"Accessori", 250, "txtAccessori"},
        {"Monitor", 50, "txtMonitor"},       {"Tastiera", 50, "txtTastiera"},
        {"Mouse", 50, "txtMouse"},           {"Note", 250, "txtNote"},
        {"Disponibile", 2, "chkDisponibile"},
        {"File01", 250, "lblFile01"},        {"File02", 250, "lblFile02"},
        {"File03", 250, "lblFile03"},        {"Desc01", 250, "lblDesc01"},
        {"Desc02", 250, "lblDesc02"},        {"Desc03", 250, "lblDesc03"},
    };
    return layout;
}

void ClearComputer(QWidget *w) {
    const RecordLayout &l = ComputerLayout();
    for (const FieldDef &f : l.fields())
        if (f.control.startsWith(QLatin1String("txt")) || f.control.startsWith(QLatin1String("lbl")))
            SetControlText(w, f.control, QString());
    SetControlText(w, QStringLiteral("txtPrezzo"), QStringLiteral("0,00"));
    for (const char *port : {"txtUSB", "txtHDMI", "txtFireWire", "txtThunderbolt"})
        SetControlText(w, QLatin1String(port), QStringLiteral("0"));
    SetChecked(w, QStringLiteral("chkDisponibile"), false);
    SetControlText(w, QStringLiteral("lblPosizione"), QString());
    FocusControl(w, QStringLiteral("txtTipologia"));
}

void LoadComputerIntoForm(const Record &record, QWidget *window) { LoadRecordIntoControls(record, window); }

} // namespace orb
