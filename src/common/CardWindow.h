#pragma once
// The archive editor every card window derives from. It builds, from the record's field
// table (FieldTable.h) and a table of commands: the framed field sections with their
// captions and icons, the command column (or a command bar over the fields), the status bar
// with panInfo, the navigation bar with lblPosizione and its four arrows, the hidden
// attachment labels, the hover hints, the field conventions and Return chain, and the card
// engine; it owns the standard handlers.
//
// How an editor declares itself (pricelist/ComputerRecord.cpp and Computer.cpp are a whole
// one, under 200 lines):
//
//   // CustomerRecord.cpp, core library: the record's one field table (FieldTable.h). Sections
//   // stack in the large frame; a row is counted within its section, on twelve columns.
//   const FieldTable &CustomerTable() {
//       static const FieldTable t{
//           FieldDecl::text("CodCliente", 30, "Codice Cliente:").at(0, 0, 0, 4)
//               .required("Attenzione: per salvare la scheda è necessario indicare il codice Cliente."),
//           FieldDecl::text("Prov", 2, "Prov.").at(0, 2, 10, 2).combo(ProvinceCodes()).province(),
//           FieldDecl::text("CodFisc", 16, "Codice fiscale:").at(2, 0, 0, 5).upper(), // button in column 5
//           FieldDecl::text("Carta", 30, "Carta di credito n.").at(2, 1, 0, 5).digits(),
//           FieldDecl::flag("Ricontatta", 20, "Da ricontattare"),  // no place: the editor puts it
//           FieldDecl::hidden("File01", 250), ...
//       };
//       return t;
//   }
//
//   // Anagrafica.cpp, UI library.
//   CardDesign Design() {
//       CardDesign d;
//       d.reference = "frmAnagrafica";  d.caption = " Orbisan - Anagrafica Clienti";
//       d.archive = "Clienti.pro";  d.table = &CustomerTable();  d.tag = "anagrafica";
//       d.sections = {IconKind::..., ...};          // one icon per section
//       d.printTitle = "SCHEDA CLIENTE";
//       d.printed = {{{}, "{CodCliente}"}, {"Indirizzo:", "{Via} - {Cap} {Citta} {Prov}"}, ...};
//       d.help = &CustomerHelpTopic();
//       d.duplicateDropsHidden = true;               // a copy starts without the attachments
//       d.lowerHeight = 80;                          // room for the editor's own frames
//       return d;
//   }
//   TfrmAnagrafica::TfrmAnagrafica() : CardWindow(Design()) {
//       setCommands({command(CardAction::New), command(CardAction::Duplicate), command(CardAction::Save),
//                    command(CardAction::Find, [this] { ShowTrovaClienti(this, tag()); }),
//                    command(CardAction::Print), command(CardAction::Export, [this] { ... }),
//                    command(CardAction::Attach, {}, "cmdFile"),
//                    {"cmdElimina", IconKind::..., "Elimina", "Cancella i dati della scheda corrente.",
//                     [this] { cmdEliminaClick(); }},            // BlankCard, through card()
//                    command(CardAction::Help), command(CardAction::Exit)});
//       QPushButton *b = builder(sectionFrame()).button("btnCodFisc", gridRect(2, 0, 5, 1), "...");
//       OnClick(b, [this] { ... });
//       hints()->hint(b, "Controlla il codice fiscale.");
//       Shape *flags = frame("shpFlag", QRect(lowerArea().topLeft() + QPoint(0, 8), QSize(400, 64)));
//       placeField("chkRicontatta", flags, {16, 20, 200, 26});
//   }
//   // An editor with its commands in a bar over the fields, in a panel of fixed size, puts
//   // the record strip among them (jobs/Lavoro.cpp):
//   //   d.commandPlace = CommandPlace::Bar;  d.panelSize = QSize(995, 692);
//   //   setCommands({..., command(CardAction::Print), navigation(), command(CardAction::Export, ...), ...});
//   // Its write-backs, in its own file (WriteBack.h):
//   const WriteBackEntry kPicked("frmTrovaComputer", "anagrafica", [](const RecordView &r, int) { ... });
//   const WriteBackEntry kAttached("frmAllegaCartella", "anagrafica", "frmAnagrafica");
//
// From the table the base builds every field with its caption (the placed ones in their
// sections, the others hidden until placeField), declares their limits, cuts, key filters and
// exits, the Return chain (typed fields in table order, the last back to the first) and the
// tab order (then the flags), the new-card reset (blank texts), the required fields and the
// printed card. The virtual hooks below change what the standard handlers do: the archive
// path (a job sheet's year archive in lblFile), the new-card reset, loading and filling the
// record, a save that may refuse (calculators), the printed rows. Commands of one editor reach
// the card engine through card() (a delete command writes through card().access()).

#include "common/CardEngine.h"
#include "common/CardPrintout.h"
#include "common/CommandBar.h"
#include "common/FieldTable.h"
#include "common/Form.h"
#include "common/HelpTopics.h"
#include "platform/Artwork.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QLabel;

namespace orb {

// Where the command pictures stand.
enum class CommandPlace {
    Column, // a white column right of the fields, top to bottom, a decorative picture under them;
            // the record arrows in the status strip
    Bar,    // a bar over the fields, left to right and evenly spaced, the record arrows among them
};

// The commands every card editor has, with their usual names, captions and hints.
enum class CardAction { New, Duplicate, Attach, Save, Find, Print, Export, Help, Exit };

struct CardDesign {
    QString reference;          // "frmComputer": objectName and registry name
    QString caption;            // " Orbisan - Listino Computer"
    QString archive;            // file in the program folder ("Computer.pro"); see archivePath()
    const FieldTable *table = nullptr;
    QList<IconKind> sections;   // the icon of each section of the large frame
    QString tag;                // caller tag for pickers and the attachment dialog ("computer")
    QString printTitle;         // "SCHEDA COMPUTER"
    QList<PrintedRow> printed;  // none: every captioned field (see CardRows)
    const HelpTopic *help = nullptr;
    CardBoxes boxes;            // kind of box of an access failure, per command
    QList<RequiredField> required; // none: the table's required fields, in table order
    QStringList duplicateClears;// what a duplicate empties besides lblPosizione
    bool duplicateDropsHidden = false; // a copy also starts without the table's hidden fields (attachments)
    QString idleText;           // panInfo's design text; default msg::IdleCard
    CommandPlace commandPlace = CommandPlace::Column;
    QSize panelSize;            // a panel of fixed size: the fields take the width and the large
                                // frame the height the rest leaves (throws when the rows need more)
    int fieldsWidth = 1048;     // the framed fields on the left (a fixed panel sets it)
    int lowerHeight = 0;        // room under the large frame for the editor's own frames
    int rowPitch = 48;          // from a caption to the next row's caption
};

class CardWindow : public MainWindow {
    Q_OBJECT
public:
    explicit CardWindow(const CardDesign &design);
    ~CardWindow() override;

    const CardDesign &design() const { return m_design; }
    const FieldTable &table() const { return *m_design.table; }
    const QString &tag() const { return m_design.tag; }
    CardEngine &card() { return *m_card; }
    HoverHints *hints() const { return m_hints; }

    // The standard handlers.
    void cmdNuovoClick() { clearCard(); }
    void cmdDuplicaClick() { m_card->duplicate(); }
    void cmdSalvaClick() { m_card->save(); }
    void cmdAllegaClick();
    void cmdStampaClick();
    void cmdGuidaClick();
    void cmdEsciClick() { CloseCommand(this); }
    void cmdPrimoClick() { m_card->first(); }
    void cmdIndietroClick() { m_card->previous(); }
    void cmdAvantiClick() { m_card->next(); }
    void cmdUltimoClick() { m_card->last(); }

    // Full path of the archive; default the design's file in the program folder.
    virtual QString archivePath() const;
    // The new-card reset (cmdNuovo and every show): the table's blank texts, flags
    // unchecked, attachments and lblPosizione emptied, focus on the first field.
    virtual void clearCard();
    // A record into the controls (the caller sets lblPosizione) and the controls into one.
    virtual void loadRecord(const Record &record);
    virtual void fillRecord(Record &record);
    // Runs before the required-field test; false ends the save (the hook has warned).
    virtual bool prepareSave() { return true; }
    // Extra resets of a duplicate, after the design's duplicateClears.
    virtual void duplicateExtra() {}
    // The rows of the printed card, from the controls as they stand.
    virtual QList<CardRow> cardRows();

protected:
    // A standard command; handler and name may be replaced (Find and Export need a handler).
    CardCommand command(CardAction action, std::function<void()> handler = {}, const QString &name = {});
    // Builds the command column or bar (once, in the editor's constructor).
    void setCommands(const QList<CardCommand> &commands);
    // In a bar: the place of the record strip among the commands (at the end when not given).
    static CardCommand navigation();

    // The centred panel of the window (panContainer), and the place under the large frame for
    // the editor's own frames (panel coordinates; as high as design().lowerHeight).
    QWidget *panel() const { return m_panel; }
    QWidget *sectionFrame() const { return m_sections; }
    QRect lowerArea() const;
    // Grid geometry of the large frame: the field rectangle at a row of a section and a span
    // of the twelve columns (in the large frame's coordinates; a button beside a field takes
    // the columns the field leaves free).
    QRect gridRect(int section, int row, int column, int span) const;
    // A frame of the window's style; it clears the hint under the pointer.
    Shape *frame(const QString &name, QRect r, QWidget *parent = nullptr);
    // An icon on its white square, named shpIcona<nn> / imgSezione<nn>.
    void sectionIcon(QWidget *parent, int number, QRect square, IconKind icon);
    // Moves a control of the table (and its caption) into `parent` at `r` (the field
    // rectangle; the caption goes above it). Throws std::invalid_argument for a control not in
    // the table.
    QWidget *placeField(const QString &control, QWidget *parent, QRect r);
    FormBuilder builder(QWidget *container) const { return FormBuilder(container); }

    void formShow() override { clearCard(); }

private:
    void buildSections();
    void buildFields();
    void buildStatusBar();
    void layoutPanel();
    void placeCommandBar(QList<CardCommand> commands);
    QList<NavCommand> navigationCommands();
    bool commandBar() const { return m_design.commandPlace == CommandPlace::Bar; }
    int fieldsTop() const;
    int rowTop(int section, int row) const;
    QLabel *makeCaption(QWidget *parent, const FieldDecl &f, QRect field);

    CardDesign m_design;
    std::unique_ptr<CardEngine> m_card;
    HoverHints *m_hints = nullptr;
    CentredPanel *m_panel = nullptr;
    Shape *m_sections = nullptr;
    Shape *m_commands = nullptr;
    QVector<int> m_sectionFirstRow;
    int m_bigHeight = 0;
};

} // namespace orb
