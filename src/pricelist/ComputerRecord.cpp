/*
 * Declares the computer price-list record once, as a static field table. Each entry gives a
 * field's name, byte width and caption, its place in the editor and any rule such as a required
 * message or a combo list; ComputerLayout derives the record layout from it. The 37 entries must
 * stay in the order of the ComputerField enum, because those indices address the layout's fields.
 * In each at() call the last two numbers fill a row of twelve columns, e.g. 0+5, 5+4, 9+3.
 */
#include "pricelist/ComputerRecord.h"

namespace orb {

// Built on the first call and shared by every caller, so the reference ComputerLayout hands out
// stays valid for the program's life.
const FieldTable &ComputerTable() {
    using F = FieldDecl;
    // Each required field's warning is this prefix plus its own ending, e.g. the code's warning
    // ends "il codice articolo.".
    static const QString required = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    // The choices offered by the Tipologia combo box.
    static const QStringList types{"Desktop", "Portatile", "Netbook", "Tablet", "Palmare", "Smartphone", "Console"};
    // Three sections of the large frame: the computer, its parts, its ports. Monitor,
    // keyboard, mouse, notes and the flag have frames of their own under it.
    static const FieldTable table{
        F::text("Tipologia", 50, "Tipologia computer:").at(0, 0, 0, 5).combo(types),
        F::text("Codice", 30, "Codice articolo:").at(0, 0, 5, 4).required(required + "il codice articolo."),
        F::amount("Prezzo", 15, "Prezzo:").at(0, 0, 9, 3).required(required + "il prezzo del computer IVA esclusa."),
        F::text("Marca", 50, "Marca:").at(0, 1, 0, 5).required(required + "la marca del computer."),
        F::text("Modello", 50, "Modello:").at(0, 1, 5, 4).required(required + "il modello del computer."),
        F::text("Anno", 30, "Anno produzione:").at(0, 1, 9, 3),
        F::text("OS", 50, "Sistema operativo:").at(0, 2, 0, 5),
        F::text("Software", 250, "Software preinstallati:").at(0, 2, 5, 7),
        F::text("Processore", 50, "Processore:").at(0, 3, 0, 3),
        F::text("RAM", 50, "RAM:").at(0, 3, 3, 3),
        F::text("Disco", 50, "Disco rigido:").at(0, 3, 6, 3),
        F::text("Madre", 50, "Scheda madre:").at(0, 3, 9, 3),
        F::text("Lettori", 50, "Lettori multimediali / Masterizzatori:").at(1, 0, 0, 5),
        F::text("Audio", 50, "Scheda audio:").at(1, 0, 5, 4),
        F::text("Video", 50, "Scheda video:").at(1, 0, 9, 3),
        F::text("Rete", 50, "Scheda di rete:").at(1, 1, 0, 5),
        F::text("Modem", 50, "Modem / Router:").at(1, 1, 5, 4),
        F::text("Alimentatore", 50, "Alimentatore:").at(1, 1, 9, 3),
        F::text("Memoria", 120, "Schede di memoria:").at(1, 2, 0, 5),
        F::text("Schede", 250, "Altre schede:").at(1, 2, 5, 7),
        F::text("USB", 30, "N. porte USB:").at(2, 0, 0, 3).aligned(Qt::AlignHCenter).blank("0"),
        F::text("HDMI", 30, "N. porte HDMI:").at(2, 0, 3, 3).aligned(Qt::AlignHCenter).blank("0"),
        F::text("FireWire", 30, "N. porte FireWire:").at(2, 0, 6, 3).aligned(Qt::AlignHCenter).blank("0"),
        F::text("Thunderbolt", 30, "N. porte Thunderbolt:").at(2, 0, 9, 3).aligned(Qt::AlignHCenter).blank("0"),
        F::text("Porte", 250, "Altre porte di comunicazione:").at(2, 1, 0, 5),
        F::text("Accessori", 250, "Accessori:").at(2, 1, 5, 7),
        F::text("Monitor", 50, "Monitor:"),
        F::text("Tastiera", 50, "Tastiera:"),
        F::text("Mouse", 50, "Mouse:"),
        F::text("Note", 250, "Note:"),
        F::flag("Disponibile", 2, "Disponibile subito"),
        F::hidden("File01", 250),
        F::hidden("File02", 250),
        F::hidden("File03", 250),
        F::hidden("Desc01", 250),
        F::hidden("Desc02", 250),
        F::hidden("Desc03", 250),
    };
    return table;
}

} // namespace orb
