#pragma once
// The computers of the price list available now; the list of those on order (DaOrdinare.h)
// is its twin. A double-click loads the chosen computer into the price-list editor.

#include "common/ListWindow.h"

namespace orb {

// A list of the computers whose availability flag, trimmed, is exactly `flag`.
class ComputerAvailabilityList : public ListWindow {
    Q_OBJECT
protected:
    ComputerAvailabilityList(QWidget *owner, const QString &name, const QString &caption, const QString &printTitle,
                             const QString &flag);
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const RecordText &lineText() const override;
    bool listed(const RecordView &record) const override;
    void writeBack(const RecordView &record, int number) override;
private:
    QByteArray m_flag; // Windows-1252
};

class TfrmDisponibili : public ComputerAvailabilityList {
    Q_OBJECT
public:
    explicit TfrmDisponibili(QWidget *owner);
};

} // namespace orb
