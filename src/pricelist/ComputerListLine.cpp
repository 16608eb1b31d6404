#include "pricelist/ComputerListLine.h"

#include "common/Controls.h"
#include "common/Registry.h"
#include "common/Text.h"
#include "pricelist/ComputerRecord.h"

namespace orb {

QString ComputerListLine(const RecordView &r) {
    static const RecordLayout &l = ComputerLayout();
    static const int marca = l.index(QStringLiteral("Marca")), modello = l.index(QStringLiteral("Modello")),
                     codice = l.index(QStringLiteral("Codice")), processore = l.index(QStringLiteral("Processore")),
                     ram = l.index(QStringLiteral("RAM")), disco = l.index(QStringLiteral("Disco")),
                     prezzo = l.index(QStringLiteral("Prezzo"));
    QString line;
    line.reserve(200);
    line += PadCut(r.text(marca) + QLatin1Char(' ') + r.text(modello), 30);
    line += QLatin1String("  Cod. ");
    line += PadCut(r.text(codice), 30);
    line += QLatin1String("  CPU: ");
    line += PadCut(r.text(processore), 22);
    line += QLatin1String("  RAM: ");
    line += PadCut(r.text(ram), 22);
    line += QLatin1String("  HD: ");
    line += PadCut(r.text(disco), 21);
    line += QStringLiteral("  Prezzo: \u20AC ");
    line += r.text(prezzo);
    return line;
}

void LoadChosenComputer(const RecordView &record, int number) {
    QWidget *editor = frmComputer();
    if (!editor)
        return;
    LoadComputerIntoForm(record.record(), editor);
    SetControlText(editor, QStringLiteral("lblPosizione"), QString::number(number));
}

} // namespace orb
