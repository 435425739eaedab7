#pragma once
#include "kit/RowColumns.h"
#include "kit/RowMeasures.h"

#include <QAbstractItemDelegate>
#include <QHash>
#include <QTimer>

class QAbstractItemView;

namespace vantrel {

// Paints the rows of a list from its description (RowColumns) and handles them as a
// person uses them: a click on a cell runs its action (a tick box asks the model through
// setData, a button reveals, previews or calls), Space ticks the current row, the pointer
// shows the tip of the part it rests on. The press is left to the view, which makes the
// row current; the release acts, and a double click is no second action.
class RowDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    RowDelegate(RowColumns columns, QAbstractItemView* view);

    const RowColumns& columns() const { return columns_; }

    // What a screen reader says for a row: the description's text, else the row's
    // texts in the order they are shown.
    QString accessibleText(const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

Q_SIGNALS:
    // No file manager answered a click on a row's reveal button; `message` says so.
    void revealFailed(const QString& message);

private:
    void act(const RowAction& action, QAbstractItemModel* model, const QModelIndex& index);
    bool isWhole(const QModelIndex& index) const { return columns_.whole && columns_.whole(index); }
    int rowHeight(int width, const QModelIndex& index) const;
    // Moves the turning indicators of the rows that show one; stops when there are none.
    void turn();

    RowColumns columns_;
    QAbstractItemView* view_;
    mutable RowMeasures measures_;
    // Rows' heights at a width, by what they depend on: a list asks for every row's
    // height each time it is laid out, and rows that show the same texts share one.
    mutable QHash<QString, int> heights_;
    mutable QTimer spin_;
    int angle_ = 0;
};

}  // namespace vantrel
