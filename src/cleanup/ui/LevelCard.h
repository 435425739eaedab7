#pragma once
#include "cleanup/ui/SimpleTexts.h"
#include "kit/Card.h"

#include <QList>

namespace vantrel {

class GhostButton;
class PrimaryButton;
class TextLabel;

// One level's card on the cleanup page's overview: symbol, title and summary, what the
// findings are and what removing them does, the reasons for its three largest findings
// when opened, and the buttons to open its list and to show or hide the reasons. It keeps
// whether its reasons are open for as long as the page lives; everything else is set by
// update(), in place.
class LevelCard : public Card {
    Q_OBJECT
public:
    // `openList` opens the level's review.
    LevelCard(Level level, std::function<void()> openList, QWidget* parent = nullptr);

    void update(const LevelFigures& figures);
    bool reasonsOpen() const { return open_; }

private:
    void toggleReasons();
    void showReasons();

    Level level_;
    bool open_ = false;
    QList<Item> top_;
    TextLabel* summary_;
    QWidget* reasons_;
    QList<TextLabel*> reasonLines_;
    QWidget* buttons_;
    GhostButton* toggle_;
};

}  // namespace vantrel
