/*
 * Declares the export window of the customer archive; it adds only a constructor and the four
 * overrides through which ExportWindow gets the archive, the layout, the cells and the help topic.
 */
#pragma once
// The customer archive exported to "Clienti.xls".

#include "common/ExportWindow.h"

namespace orb {

class TfrmExpClienti : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *owner);

protected:
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const QVector<RecordText> &cellTexts() const override;
    const HelpTopic &helpTopic() const override;
};

} // namespace orb
