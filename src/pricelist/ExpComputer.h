/*
 * Declares the export window that binds the generic spreadsheet export to the computer archive,
 * its layout, its cell texts and its help topic.
 */
#pragma once
// The price list exported to "Computer.xls".

#include "common/ExportWindow.h"

namespace orb {

class TfrmExpComputer : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpComputer(QWidget *owner);

protected:
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const QVector<RecordText> &cellTexts() const override;
    const HelpTopic &helpTopic() const override;
};

} // namespace orb
