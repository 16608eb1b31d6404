#pragma once
// The customers to call back; the list of those who accept advertising (Pubblicita.h) is
// its twin. A double-click loads the chosen customer into the customer editor.

#include "common/ListWindow.h"

namespace orb {

// A list of the customers whose flag `field` (a CustomerField), trimmed, is exactly "Sì".
class CustomerFlagList : public ListWindow {
    Q_OBJECT
protected:
    CustomerFlagList(QWidget *owner, const QString &name, const QString &caption, const QString &printTitle,
                     int field);
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const RecordText &lineText() const override;
    bool listed(const RecordView &record) const override;
    void writeBack(const RecordView &record, int number) override;
private:
    int m_field;
};

class TfrmRicontatta : public CustomerFlagList {
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget *owner);
};

} // namespace orb
