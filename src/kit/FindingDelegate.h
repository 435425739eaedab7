#pragma once
#include <QAbstractItemDelegate>
#include <QHash>
#include <QTimer>

class QAbstractItemView;

namespace vantrel {

// Paints a row of a FindingsModel. As the clean page shows a finding: the lead column (a
// tick box, or a lock, marker or hourglass), the title with its pills, the reason wrapped
// to the width, the path shortened in the middle, the size, and the trailing column (a
// turning indicator, a clock, or the button that shows the finding in the file manager),
// rows apart. As the cleanup page's review lists show it: the lead column only when the
// row has a tick box (disabled when the finding cannot be chosen), the title, the path,
// the reason and, for a finding in use, a line saying it cannot be chosen yet; rows
// padded and divided by a hairline. A click on the tick box asks the model through
// setData; a click on the button reveals.
class FindingDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    enum class Layout { cleanPage, review };
    explicit FindingDelegate(QAbstractItemView* view, Layout layout = Layout::cleanPage);

    // Where a row's end controls are inside the rectangle the view gives the row: the
    // tick box (or the symbol in its place) and the trailing control. Painting, clicks
    // and tests use the same rectangles.
    struct Hits {
        QRect lead;
        QRect trail;
    };
    static Hits hitRects(const QRect& rowRect, Layout layout = Layout::cleanPage);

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
    // Moves the indicators of the rows being removed; stops when there are none.
    void turn();

    // What a row's height depends on. Laying out a row's texts is costly and a list
    // asks for every row's height each time it is laid out, so heights are kept for the
    // width in use; rows that show the same texts share one.
    struct RowKey {
        int width;
        int lead;
        int trail;
        bool orphan;
        bool inUse;
        QString title;
        QString reason;
        QString size;
        bool operator==(const RowKey&) const = default;
    };
    friend size_t qHash(const RowKey& key, size_t seed);
    int rowHeight(int width, const QModelIndex& index) const;

public:
    // Measures of the texts rows show, kept for the delegate's life: shaping a text is
    // the costly part of laying out a row, and lists repeat their reasons and sizes.
    struct TextMeasures {
        QHash<QString, QPoint> titles;                // advance, and how far marks rise above the ascent
        QHash<QString, int> sizes;                    // width of a size text
        QHash<std::pair<int, QString>, int> wrapped;  // height of a wrapped caption at a width
    };

private:
    mutable TextMeasures measures_;

    QAbstractItemView* view_;
    Layout layout_;
    mutable QHash<RowKey, int> heights_;
    mutable QTimer spin_;
    int angle_ = 0;
};

}  // namespace vantrel
