#pragma once
#include <QList>
#include <QWidget>

class QComboBox;
class QHBoxLayout;

namespace vantrel {

class BigFilesModel;
class Card;
class FilterChip;
class GhostButton;
class PrimaryButton;
class RefreshLater;
class ScrollingListView;
class TextLabel;
class VM;

// The page of the large-file search: a card with the threshold of the next search and
// its button, the line naming the results on show, and the last-opened and kind filters
// that apply at once; under it a card with the state of the search and the files that
// pass the filters, in a list that scrolls (rows with a tick box, kind, rule, size, last
// opened, reveal and basket buttons). It keeps nothing of its own: it shows the model
// again after each change of the search or of the basket (once per turn of the event
// loop), updating the rows in place.
class LargeFilesPage : public QWidget {
    Q_OBJECT
public:
    explicit LargeFilesPage(VM& vm, QWidget* parent = nullptr);

    void refresh();

    ScrollingListView* list() const { return list_; }

private:
    Card* buildSettingsCard();
    QHBoxLayout* buildScanRow(QWidget* s);
    QHBoxLayout* buildAgeRow(QWidget* s);
    QHBoxLayout* buildKindRow(QWidget* s);
    Card* buildResultsCard();
    void connectModel();

    VM& vm_;
    RefreshLater* refreshSoon_ = nullptr;
    QComboBox* threshold_;
    PrimaryButton* scan_;
    GhostButton* stop_;
    TextLabel* resultLine_;
    QList<FilterChip*> ageChips_;
    QList<int> ageDays_;
    QComboBox* kind_;
    QWidget* searching_;
    TextLabel* stateText_;
    BigFilesModel* rows_;
    QWidget* listBox_;
    ScrollingListView* list_;
};

}  // namespace vantrel
