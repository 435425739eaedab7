#pragma once
#include <QHash>
#include <QIdentityProxyModel>
#include <QListView>

namespace vantrel {

// A list that shows all its rows inside a page that scrolls: no scroll bars, no frame,
// no background of its own, and as tall as its rows at the width it is given (their
// heights come from the delegate). Rows are not selected; the delegate handles clicks.
class FittedListView : public QListView {
    Q_OBJECT
public:
    explicit FittedListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Rows may have new heights: lay them out again and ask the page for room.
    void refit();

    // Heights by width, until rows change: layouts ask often, for a few widths, and
    // adding up every row's height is costly in a long list.
    mutable QHash<int, int> fitted_;
    // The model as the view shows it: the given one, with the rows' spoken texts.
    QIdentityProxyModel* rows_;
};

}  // namespace vantrel
