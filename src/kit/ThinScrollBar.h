#pragma once
#include <QScrollBar>

namespace vantrel {

// A thin scroll bar drawn from the theme: a rounded handle in the ink colour at low
// opacity on a clear track, the same in every window and appearance.
class ThinScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ThinScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrel
