/*
 * Lists articles at or below their low-stock threshold. ListWindow reads the article archive
 * through archivePath and layout and asks listed about each record. Listed records are shown as
 * text from StockListText. A chosen record is written back into the warehouse editor with its
 * number.
 */
#include "warehouse/Sottoscorta.h"

#include "platform/Services.h"
#include "warehouse/ArticleLines.h"
#include "warehouse/ArticleRecord.h"
#include "warehouse/Magazzino.h"

#include <stdexcept>

namespace orb {
namespace {

ListWindowOptions Design() {
    ListWindowOptions s;
    s.name = QStringLiteral("frmSottoscorta");
    s.caption = QStringLiteral(" Materiali in Esaurimento");
    s.printQuestion = msg::PrintElenco;
    s.printTitle = QStringLiteral("Materiali in esaurimento");
    s.orientation = PageOrientation::PrinterDefault;
    return s;
}

} // namespace

TfrmSottoscorta::TfrmSottoscorta(QWidget *owner) : ListWindow(owner, Design()) {}

QString TfrmSottoscorta::archivePath() const { return programFile(QLatin1String(kArticleFile)); }

const RecordLayout &TfrmSottoscorta::layout() const { return ArticleLayout(); }

const RecordText &TfrmSottoscorta::lineText() const { return StockListText(); }

// IsLowStock returns no value when the stock or threshold cannot be read. Throwing then, instead
// of returning false, is how damaged data ends the filling.
bool TfrmSottoscorta::listed(const RecordView &record) const {
    const auto low = IsLowStock(record);
    if (!low)
        throw std::runtime_error("stock or threshold is not a number");
    return *low;
}

void TfrmSottoscorta::writeBack(const RecordView &record, int number) { LoadChosenArticle(record, number); }

} // namespace orb
