/*
 * Searches the article archive on the text fields named in Criteria and shows each match as one
 * line. A chosen article is passed to ApplyWriteBack with this window's name and the caller's tag.
 * The loader registered for that pair in the write-back table then fills the editor.
 */
#include "warehouse/TrovaMagazzino.h"

#include "common/Controls.h"
#include "common/WriteBack.h"
#include "platform/Services.h"
#include "warehouse/ArticleLines.h"
#include "warehouse/ArticleRecord.h"

namespace orb {
namespace {

ListWindowOptions Design() {
    ListWindowOptions s;
    s.name = QStringLiteral("frmTrovaMagazzino");
    s.caption = QStringLiteral(" Trova articoli in magazzino");
    s.printQuestion = msg::PrintElenco;
    s.printTitle = QStringLiteral("Articoli in magazzino");
    s.orientation = PageOrientation::PrinterDefault;
    return s;
}

// Only these ten fields are offered as search criteria. Recapiti, the purchase date and the
// numeric fields cannot be searched.
QVector<SearchWindow::Criterion> Criteria() {
    return ArticleTable().criteria({"Codice", "Tipologia", "Marca", "Modello", "Descrizione", "Accessori",
                                    "Fornitore", "Documento", "Collocazione", "Note"});
}

} // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget *owner) : SearchWindow(owner, Design(), Criteria()) {}

QString TfrmTrovaMagazzino::archivePath() const { return programFile(QLatin1String(kArticleFile)); }

const RecordLayout &TfrmTrovaMagazzino::layout() const { return ArticleLayout(); }

const RecordText &TfrmTrovaMagazzino::lineText() const { return ArticlePickText(); }

void TfrmTrovaMagazzino::writeBack(const RecordView &record, int number) {
    // The warehouse editor registers "magazzino" (warehouse/Magazzino.cpp); another tag
    // loads nothing, and the window closes all the same.
    ApplyWriteBack(objectName(), CallerTag(this), record, number);
}

} // namespace orb
