#pragma once
#include <QWidget>

class QToolButton;

namespace vantrel {

class Card;
class LevelCard;
class PrimaryButton;
class ProgressBar;
class RefreshLater;
class TextLabel;
class VM;

// The cleanup page's first screen: the disk header with the scan button, the cards of
// the recreatable and the needs-review findings, the trash card, the protected findings
// in a section that starts collapsed, the card shown when a finished scan found nothing,
// and the closing note. It follows the scan results and the disk figures while it is the
// screen on show, changing its texts in place.
class SimpleOverviewScreen : public QWidget {
    Q_OBJECT
public:
    explicit SimpleOverviewScreen(VM& vm, QWidget* parent = nullptr);

    // Shows the model as it is now; also on every change while `active`.
    void setActive(bool active);
    void refresh();

private:
    Card* buildHeader();
    QWidget* buildGroups();
    Card* buildTrashCard();
    QWidget* buildProtectedSection();
    Card* buildUnknownCard();

    VM& vm_;
    bool active_ = false;
    RefreshLater* later_;
    TextLabel* freeTitle_;
    ProgressBar* usage_;
    TextLabel* usedLine_;
    TextLabel* purgeable_;
    PrimaryButton* scan_;
    TextLabel* scanNote_;
    QWidget* groups_;
    LevelCard* safe_;
    LevelCard* caution_;
    LevelCard* never_;
    Card* trash_;
    TextLabel* trashTitle_;
    QToolButton* protected_;
    bool protectedOpen_ = false;  // the protected section, collapsed until opened
    Card* unknown_;
    TextLabel* nothingRemoved_;
};

}  // namespace vantrel
