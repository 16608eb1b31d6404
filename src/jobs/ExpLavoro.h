#pragma once
// The open year archive of job sheets exported to "Schede_Lavoro.xls".

#include "common/ExportWindow.h"

namespace orb {

class TfrmExpLavoro : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpLavoro(QWidget *owner);

protected:
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const QVector<RecordText> &cellTexts() const override;
    const HelpTopic &helpTopic() const override;
};

// The cells of a sheet, one per exported column.
const QVector<RecordText> &JobSheetExportCells();

} // namespace orb
