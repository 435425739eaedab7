#pragma once
#include <QAbstractButton>
#include <functional>

namespace vantrel {

// A filter choice shown as a rounded chip: the title on blue while chosen, on a faint
// ink otherwise. It keeps no choice of its own: a click runs the action, and the owner
// shows the choice with setChosen.
class FilterChip : public QAbstractButton {
    Q_OBJECT
public:
    FilterChip(const QString& title, bool chosen, std::function<void()> action, QWidget* parent = nullptr);

    void setChosen(bool chosen);
    bool chosen() const { return chosen_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool chosen_;
    std::function<void()> action_;
};

}  // namespace vantrel
