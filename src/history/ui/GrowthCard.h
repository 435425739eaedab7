#pragma once
#include "historystore/ScanSnapshot.h"
#include "kit/Card.h"

#include <QList>

class QVBoxLayout;

namespace vantrel {

class SegmentedPicker;
class TextLabel;

// The card of the areas that grew or shrank the most since an earlier full scan within
// the chosen window (7, 30 or 180 days): up to six growths and three shrinkages of more
// than 50 MB, each with a button that shows the area in the file manager. It is handed
// the snapshots; it reads no file.
class GrowthCard : public Card {
    Q_OBJECT
public:
    explicit GrowthCard(int days, QWidget* parent = nullptr);

    void setSnaps(const QList<ScanSnapshot>& snaps);
    int days() const { return days_; }
    void setDays(int days);
    void refresh();

Q_SIGNALS:
    // A reveal button found no file manager to answer; `message` says so.
    void revealFailed(const QString& message);

private:
    int days_;
    QList<ScanSnapshot> snaps_;
    SegmentedPicker* picker_;
    TextLabel* empty_;
    TextLabel* since_;
    TextLabel* note_;
    TextLabel* unchanged_;
    QWidget* rows_;
    QVBoxLayout* rowsLayout_;
    QStringList shownRows_;  // the rows on show, by path and change
};

}  // namespace vantrel
