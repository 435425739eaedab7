#pragma once
#include <QStringList>
#include <QWidget>
#include <functional>

class QButtonGroup;

namespace vantrel {

// A row of joined segments of which one is chosen. Like the tick box it keeps no choice
// of its own: a click reports the segment its owner should choose, and the owner shows
// the choice with setCurrent. It is one Tab stop, the chosen segment, which shows the
// focus ring; the arrow keys, Home and End report the segment beside it, the first or
// the last, and the keyboard follows the choice.
class SegmentedPicker : public QWidget {
    Q_OBJECT
public:
    SegmentedPicker(const QStringList& titles, int current, std::function<void(int)> picked, QWidget* parent = nullptr);

    void setCurrent(int index);
    int current() const { return current_; }
    // Acts as a click on a segment would.
    void pick(int index);

private:
    // The segment `by` places after the chosen one (before it when negative), within the row.
    void step(int by);

    QButtonGroup* group_;
    int current_ = -1;
    std::function<void(int)> picked_;
};

}  // namespace vantrel
