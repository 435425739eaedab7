#pragma once
#include <QObject>

namespace vantrel {

// For the start-up benchmark and the tests of a whole program's start: once the first window
// has painted its first frame, prints "first frame" on standard output and hides the
// windows, leaving the program running in the background (status item and models). Watches every window of
// the application until then, and nothing after.
class FirstFrameReport : public QObject {
    Q_OBJECT
public:
    explicit FirstFrameReport(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();
    bool seen_ = false;
};

}  // namespace vantrel
