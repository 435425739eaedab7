#pragma once
#include <QIdentityProxyModel>
#include <QListView>

namespace vantrel {

// A list that scrolls its own rows, for lists that can grow without bound: no frame and
// no background of its own, rows of one height (the delegate's for the first row), of
// which only those in sight are laid out and painted. It asks for the height of all its
// rows, so that a short list takes only its room, and scrolls when given less. Rows are
// not selected; the delegate handles clicks.
class ScrollingListView : public QListView {
    Q_OBJECT
public:
    explicit ScrollingListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // The height of one row, as the delegate paints it at the list's width (0 without rows).
    int rowHeight() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // No more rows than this are asked room for in sizeHint (the list scrolls through the rest).
    static constexpr int maximumRowsAsked = 2000;
    // Rows kept in sight at the least.
    static constexpr int minimumRowsShown = 3;

private:
    // The model as the view shows it: the given one, with the rows' spoken texts.
    QIdentityProxyModel* rows_;
};

}  // namespace vantrel
