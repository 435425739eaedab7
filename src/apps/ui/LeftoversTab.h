#pragma once
#include <QWidget>

class QCheckBox;

namespace vantrel {

class AppsVM;
class GhostButton;
class LeftoverRowsModel;
class PrimaryButton;
class ScrollingListView;
class TextLabel;

// The leftovers tab: a header card (what the list is, the switch for items under 1 MB,
// the button that moves the ticked visible items to the Trash with their total), the
// warning for incomplete sizes, the note that the installed packages could not be read, the row that tells of ticked items the filters hide, and
// the list card (indicator while a search runs, the empty text, one painted row per
// item). Ticks live in the model; every row also shows the previous search's rows while
// a new one runs.
class LeftoversTab : public QWidget {
    Q_OBJECT
public:
    explicit LeftoversTab(AppsVM& vm, QWidget* parent = nullptr);

    void refresh();

    // For tests: what the tab shows.
    PrimaryButton* trashButton() const { return trash_; }
    QCheckBox* showSmall() const { return showSmall_; }
    QWidget* hiddenRow() const { return hidden_; }
    TextLabel* hiddenText() const { return hiddenText_; }
    GhostButton* showChosen() const { return showChosen_; }
    GhostButton* clearChosen() const { return clearChosen_; }
    TextLabel* warning() const { return warning_; }
    TextLabel* packagesNote() const { return packagesNote_; }
    TextLabel* none() const { return none_; }
    ScrollingListView* list() const { return list_; }
    LeftoverRowsModel* rows() const { return rows_; }

Q_SIGNALS:
    void revealFailed(const QString& message);

private:
    AppsVM& vm_;
    QCheckBox* showSmall_;
    PrimaryButton* trash_;
    TextLabel* warning_;
    TextLabel* packagesNote_;
    QWidget* hidden_;
    TextLabel* hiddenText_;
    GhostButton* showChosen_;
    GhostButton* clearChosen_;
    QWidget* loading_;
    TextLabel* none_;
    LeftoverRowsModel* rows_;
    ScrollingListView* list_;
};

}  // namespace vantrel
