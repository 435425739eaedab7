/*
 * A list view that asks its layout for room by its number of rows. Models sit behind the `rows_`
 * proxy, whose changes call `updateGeometry`; the layout then asks the size hints again, and these
 * multiply a capped row count by the height the delegate gives the first row.
 */
#include "kit/ScrollingListView.h"

#include "kit/AccessibleRows.h"
#include "kit/ThinScrollBar.h"

#include <algorithm>

namespace vantrel {

ScrollingListView::ScrollingListView(QWidget* parent) : QListView(parent), rows_(new AccessibleRows(this)) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBar(new ThinScrollBar(Qt::Vertical, this));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows must be equally tall: `rowHeight` also takes the first row's height for all of them.
    setUniformItemSizes(true);
    setResizeMode(QListView::Adjust);
    setMouseTracking(true);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The room asked for follows the number of rows.
    const auto refit = [this] { updateGeometry(); };
    // Connected to the proxy, so the connections outlast a change of source model.
    connect(rows_, &QAbstractItemModel::modelReset, this, refit);
    connect(rows_, &QAbstractItemModel::rowsInserted, this, refit);
    connect(rows_, &QAbstractItemModel::rowsRemoved, this, refit);
    connect(rows_, &QAbstractItemModel::layoutChanged, this, refit);
}

void ScrollingListView::setModel(QAbstractItemModel* model) {
    rows_->setSourceModel(model);
    // The view's own model changes only between none and the proxy. `model()` therefore returns
    // the proxy, and the view's indexes belong to it, not to the model passed in.
    if (QListView::model() != (model ? rows_ : nullptr)) QListView::setModel(model ? rows_ : nullptr);
    updateGeometry();
}

int ScrollingListView::rowHeight() const {
    QAbstractItemModel* m = model();
    if (!m || m->rowCount(rootIndex()) == 0) return 0;
    const QModelIndex first = m->index(0, modelColumn(), rootIndex());
    QAbstractItemDelegate* delegate = itemDelegateForIndex(first);
    if (!delegate) return 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The delegate gets the current width, at least 1, since a row's height may depend on it.
    option.rect = QRect(0, 0, std::max(viewport()->width(), 1), 0);
    return delegate->sizeHint(option, first).height();
}

QSize ScrollingListView::sizeHint() const {
    const int rows = model() ? std::min(model()->rowCount(rootIndex()), maximumRowsAsked) : 0;
    return {std::max(width(), 200), rows * rowHeight() + frameWidth() * 2};
}

QSize ScrollingListView::minimumSizeHint() const {
    const int rows = model() ? std::min(model()->rowCount(rootIndex()), minimumRowsShown) : 0;
    return {0, rows * rowHeight() + frameWidth() * 2};
}

}  // namespace vantrel
