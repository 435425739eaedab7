#pragma once
#include "kit/Theme.h"

#include <QAbstractButton>
#include <functional>
#include <optional>

namespace vantrel {

// A rounded choice of the applications page (a tab, or a drive with its count): an
// optional symbol, the title and an optional value, on its colour while chosen (white
// text), on a faint ink otherwise. It keeps no choice: a click runs the action and the
// owner shows the choice with setChosen.
class AppChip : public QAbstractButton {
    Q_OBJECT
public:
    AppChip(const QString& title, std::optional<QString> symbol, Theme::Color color, int padX, int padY,
            std::function<void()> action, QWidget* parent = nullptr);

    void setChosen(bool chosen);
    bool chosen() const { return chosen_; }
    void setValue(const QString& value);
    QString value() const { return value_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> symbol_;
    QString value_;
    Theme::Color color_;
    int padX_;
    int padY_;
    bool chosen_ = false;
    std::function<void()> action_;
};

}  // namespace vantrel
