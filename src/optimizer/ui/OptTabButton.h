#pragma once
#include <QAbstractButton>
#include <functional>

namespace vantrel {

// A tab of the optimizer's tab strip: its title on blue in white when it is the tab
// shown, else on faint ink in the foreground colour, in 8-point rounded corners.
class OptTabButton : public QAbstractButton {
    Q_OBJECT
public:
    OptTabButton(const QString& title, std::function<void()> action, QWidget* parent = nullptr);

    void setCurrent(bool current);
    bool isCurrent() const { return current_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool current_ = false;
};

}  // namespace vantrel
