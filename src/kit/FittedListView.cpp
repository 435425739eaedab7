/*
 * Gives a list view the height of all its rows so that the page around it does the scrolling. The
 * given model sits behind a proxy, whose change signals lead to `refit`; that drops the stored
 * heights, schedules a new item layout and tells the parent layout to ask again. The layout's
 * question arrives in `heightForWidth`, which adds up the delegate's row heights and stores the
 * sum by width.
 */
#include "kit/FittedListView.h"

#include "kit/AccessibleRows.h"

#include <QResizeEvent>
#include <QWheelEvent>

namespace vantrel {

FittedListView::FittedListView(QWidget* parent) : QListView(parent), rows_(new AccessibleRows(this)) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setResizeMode(QListView::Adjust);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Layouts call `heightForWidth` only when the size policy carries this flag.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(rows_, &QAbstractItemModel::modelReset, this, &FittedListView::refit);
    connect(rows_, &QAbstractItemModel::rowsInserted, this, &FittedListView::refit);
    connect(rows_, &QAbstractItemModel::rowsRemoved, this, &FittedListView::refit);
    connect(rows_, &QAbstractItemModel::rowsMoved, this, &FittedListView::refit);
    connect(rows_, &QAbstractItemModel::layoutChanged, this, &FittedListView::refit);
    // A change to roles named one by one (a tick, a state) keeps the rows' heights; any
    // other change may not.
    connect(rows_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // An empty role list is Qt's way of saying that anything may have changed.
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::SizeHintRole) ||
                    roles.contains(Qt::FontRole))
                    refit();
            });
}

// The view holds the proxy, so `model()` and the view's indexes belong to `rows_`, not to the
// model passed in. A null model detaches the proxy too, which makes the height 0.
void FittedListView::setModel(QAbstractItemModel* model) {
    rows_->setSourceModel(model);
    if (QListView::model() != (model ? rows_ : nullptr)) QListView::setModel(model ? rows_ : nullptr);
    refit();
}

int FittedListView::heightForWidth(int width) const {
    QAbstractItemModel* m = model();
    if (!m) return 0;
    if (const auto known = fitted_.constFind(width); known != fitted_.cend()) return *known;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = QRect(0, 0, std::max(width, 1), 0);
    int height = 0;
    for (int row = 0, n = m->rowCount(rootIndex()); row < n; ++row) {
        const QModelIndex index = m->index(row, modelColumn(), rootIndex());
        if (QAbstractItemDelegate* delegate = itemDelegateForIndex(index))
            height += delegate->sizeHint(option, index).height();
    }
    // Dragging a window edge asks for many widths; the store starts over once it holds 17.
    if (fitted_.size() > 16) fitted_.clear();
    fitted_.insert(width, height);
    return height;
}

// Before the first layout the width may be tiny, and wrapping there would give a huge height: a
// width of 40 is measured as 200.
QSize FittedListView::sizeHint() const {
    const int width = std::max(this->width(), 200);
    return {width, heightForWidth(width)};
}

QSize FittedListView::minimumSizeHint() const { return {0, 0}; }

// Height changes are ignored, since they are the usual answer to `refit`, and the row heights
// depend on width.
void FittedListView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // Rows wrap at the new width: their heights, and so this list's, change with it.
    if (event->oldSize().width() != event->size().width()) refit();
}

void FittedListView::wheelEvent(QWheelEvent* event) {
    // Nothing to scroll here: the page around the list scrolls.
    event->ignore();
}

// The heights must go first, or the layout would be given the old sum.
void FittedListView::refit() {
    fitted_.clear();
    scheduleDelayedItemsLayout();
    updateGeometry();
}

}  // namespace vantrel
