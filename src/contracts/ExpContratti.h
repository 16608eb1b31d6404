#pragma once
// The contracts exported to "Contratti_Assistenza.xls". The payment terms and the data
// controller can be typed into the preview before exporting; the archive never sees it.

#include "common/ExportWindow.h"

namespace orb {

class TfrmExpContratti : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpContratti(QWidget *owner);

protected:
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const QVector<RecordText> &cellTexts() const override;
    const HelpTopic &helpTopic() const override;
};

} // namespace orb
