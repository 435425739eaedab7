#pragma once
#include "kit/Theme.h"

#include <QAbstractButton>
#include <functional>
#include <optional>

namespace vantrel {

// A borderless button: a symbol, optionally followed by a title, in one colour and font,
// without a background. Its accessible name is the title, else the label given.
class PlainButton : public QAbstractButton {
    Q_OBJECT
public:
    PlainButton(const QString& symbol, const QString& title, const QFont& font, std::optional<Theme::Color> color,
                std::function<void()> action, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    std::optional<Theme::Color> color_;
    std::function<void()> action_;
};

}  // namespace vantrel
