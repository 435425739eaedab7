#pragma once
#include <QCheckBox>

namespace vantrel {

// A check box whose text wraps onto as many lines as the width it is given needs, so a
// long setting never makes its page wider than the window. The box sits beside the first
// line; a click anywhere on it toggles.
class Toggle : public QCheckBox {
    Q_OBJECT
public:
    explicit Toggle(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    // Where the text goes in a box `width` wide, and the indicator's side.
    QRect textRect(int width) const;
    int indicatorSide() const;
};

}  // namespace vantrel
