/*
 * Only the options from Design and the four overrides, which name the archive, layout, cells and
 * help topic, set this window apart from ExportWindow.
 */
#pragma once
// The warehouse exported to "Magazzino.xls".

#include "common/ExportWindow.h"

namespace orb {

class TfrmExpMagazzino : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpMagazzino(QWidget *owner);

protected:
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const QVector<RecordText> &cellTexts() const override;
    const HelpTopic &helpTopic() const override;
};

} // namespace orb
