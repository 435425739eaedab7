#pragma once
#include <QAbstractItemDelegate>

namespace vantrel {

// Paints a row of a FindingsModel as the confirmation lists what will be removed: the
// path in "~/" form, shortened in the middle when it does not fit, and the size at the
// trailing edge, padded and followed by a hairline.
class ConfirmRowDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace vantrel
