#pragma once
#include "engine/BasketEdits.h"
#include "kit/Theme.h"

#include <QAbstractButton>
#include <QString>

class QPainter;

namespace vantrel {

class VM;

// The toggle that the rows of the space map and of the large files carry for their path:
// it puts the path into the basket, or takes its entry out again. A path the basket
// holds only inside a folder entry shows as held, cannot be used, and names that entry.

// How the button looks in each state (a path refused by the basket has no button).
struct BasketButtonLook {
    QString symbol;
    Theme::Color color;
    QString tip;  // the tooltip; also the start of the accessible name
    bool enabled = true;
};
BasketButtonLook basketButtonLook(BasketMark mark, const QString& cover);
// The accessible name: the tooltip, " · " and the last component of the path.
QString basketButtonName(const BasketButtonLook& look, const QString& path);

// What a click on the button drawn with `drawn` does: takes out the path's entries, or
// adds the path (the records check again that it may enter and is not held yet).
void basketButtonAct(VM& vm, BasketMark drawn, const QString& path, qint64 kb);

// The button drawn in `rect`, for lists that paint their rows.
void paintBasketButton(QPainter& painter, const QRectF& rect, const BasketButtonLook& look, bool dark);

// The button as a widget, for pages whose rows are widgets. It follows the basket; it
// keeps the path and the size the page knew when it made it.
class BasketButton : public QAbstractButton {
    Q_OBJECT
public:
    BasketButton(VM& vm, const QString& path, qint64 kb, QWidget* parent = nullptr);

    BasketMark mark() const { return drawn_; }
    void refresh();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VM& vm_;
    QString path_;
    qint64 kb_;
    bool allowed_;
    BasketMark drawn_ = BasketMark::unavailable;
};

// The basket button of a row showing `path` of `kb` KB; none when the path may not enter
// the basket.
BasketButton* basketButton(VM& vm, const QString& path, qint64 kb, QWidget* parent = nullptr);

}  // namespace vantrel
