#pragma once
#include <QHash>
#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace vantrel {

class GroupCard;
class RefreshLater;
class TextLabel;

class VM;

// The in-depth page on which the findings of the last scan are reviewed and selected: the
// time the last scan ended, a progress line while a scan runs, one card per kind of safe finding, then the card of
// findings to weigh and the card of findings never removed. It keeps nothing of its
// own; it shows the model again after every turn of the event loop in which it changed.
class CleanPage : public QWidget {
    Q_OBJECT
public:
    // The trash card's own button asks the model to ask, then empty the trash bins.
    explicit CleanPage(VM& vm, QWidget* parent = nullptr);

    void refresh();

private:
    QList<int> order_;  // the cards' section keys, in page order
    VM& vm_;
    QVBoxLayout* layout_;
    TextLabel* lastScan_;
    QWidget* progress_;
    QHash<int, GroupCard*> cards_;  // by section key
    RefreshLater* later_;
};

}  // namespace vantrel
