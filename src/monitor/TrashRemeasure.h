#pragma once
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace vantrel {

// Measures the trash while a view shows it: once when the view comes on screen, then
// every 30 seconds until it leaves. Showing it again while it is shown changes nothing
// (a rebuild never restarts the period); leaving stops the measurements.
class TrashRemeasure : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds period = std::chrono::seconds(30);

    // `measure` starts a measurement (the main model's refreshTrash(), which itself starts
    // none while one runs). Tests give a shorter period.
    explicit TrashRemeasure(std::function<void()> measure, std::chrono::milliseconds every = period,
                            QObject* parent = nullptr);

    void shown();
    void hidden();
    bool running() const { return timer_.isActive(); }

private:
    std::function<void()> measure_;
    QTimer timer_;
};

}  // namespace vantrel
