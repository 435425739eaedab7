#pragma once
#include <QStringList>
#include <QWidget>
#include <functional>

class QButtonGroup;

namespace vantrel {

// A row of joined segments of which one is chosen. Like the tick box it keeps no choice
// of its own: a click reports the segment its owner should choose, and the owner shows
// the choice with setCurrent.
class SegmentedPicker : public QWidget {
    Q_OBJECT
public:
    SegmentedPicker(const QStringList& titles, int current, std::function<void(int)> picked, QWidget* parent = nullptr);

    void setCurrent(int index);
    int current() const { return current_; }
    // Acts as a click on a segment would.
    void pick(int index);

private:
    QButtonGroup* group_;
    int current_ = -1;
    std::function<void(int)> picked_;
};

}  // namespace vantrel
