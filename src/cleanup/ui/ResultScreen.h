#pragma once
#include <QList>
#include <QWidget>

namespace vantrel {

class PrimaryButton;
class RefreshLater;
class SymbolIcon;
class TextLabel;
class VM;

// The cleanup page's last screen: while the removal runs, the name of the finding being
// removed; then the report of the removal (what was emptied for good, moved to the Trash,
// skipped or not removed, and the free space before and after); and the button back to
// the overview, active once the removal has ended.
class ResultScreen : public QWidget {
    Q_OBJECT
public:
    explicit ResultScreen(VM& vm, QWidget* parent = nullptr);

    // Shows the model as it is now; also on every change while `active`.
    void setActive(bool active);
    void refresh();

private:
    struct Line {
        QWidget* row;
        SymbolIcon* icon;
        TextLabel* text;
    };

    VM& vm_;
    bool active_ = false;
    RefreshLater* later_;
    QWidget* progress_;
    TextLabel* progressText_;
    QWidget* report_;
    QList<Line> lines_;  // as many as a report can have
    TextLabel* failures_;
    TextLabel* freeSpace_;
    TextLabel* noReport_;
    PrimaryButton* done_;
};

}  // namespace vantrel
