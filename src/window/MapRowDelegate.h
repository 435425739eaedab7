#pragma once
#include <QAbstractItemDelegate>
#include <QString>
#include <functional>
#include <optional>

class QAbstractItemView;

namespace vantrel {

// Paints a row of the space map's list (MapEntriesModel) on a rounded background, darker
// while its path is the highlighted one, with 8 points between rows:
//   folder or file symbol · name · the rule's pill · size · basket button
//   a thin bar of the entry's share of the folder, in the rule's level colour
//   the rule's reason, on at most two lines (only under a rule)
// A click on the basket button runs the basket action; a click elsewhere on the row runs
// the row action (open a folder, show a file).
class MapRowDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    using Action = std::function<void(const QModelIndex& index)>;
    using Highlighted = std::function<std::optional<QString>()>;
    MapRowDelegate(Highlighted highlighted, Action open, Action basket, QAbstractItemView* view);

    // The room between a row's box and the next row.
    static constexpr int rowGap = 8;

    // Where a row's parts are in the rectangle the view gives it: its rounded box (the
    // gap under it excluded) and the basket button. Painting, clicks and tests use them.
    struct Hits {
        QRect lead;  // none: the rows have no control before the name
        QRect box;
        QRect trail;
    };
    static Hits hitRects(const QRect& rowRect);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    Highlighted highlighted_;
    Action open_;
    Action basket_;
};

}  // namespace vantrel
