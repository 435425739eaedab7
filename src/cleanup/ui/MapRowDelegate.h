#pragma once
#include "kit/RowDelegate.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QAbstractItemView;

namespace vantrel {

// The rows of the space map's list (MapEntriesModel), each on a rounded background,
// darker while its path is the highlighted one, with 8 points between rows:
//   folder or file symbol · name · the rule's pill · size · relocate button · basket button
//   a thin bar of the entry's share of the folder, in the rule's level colour
//   the rule's reason, on at most two lines (only under a rule)
// A click on the basket button runs the basket action, one on the relocate button (shown
// only on rows whose RelocatableRole holds, and only once an action is set) the relocate
// action; a click elsewhere on the row runs the row action (open a folder, show a file).
class MapRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    using Action = std::function<void(const QModelIndex& index)>;
    using Highlighted = std::function<std::optional<QString>()>;
    MapRowDelegate(Highlighted highlighted, Action open, Action basket, QAbstractItemView* view);

    // Shows the relocate button on relocatable rows, running `relocate` when clicked.
    void setRelocate(Action relocate) { *relocate_ = std::move(relocate); }

    // The room between a row's box and the next row.
    static constexpr int rowGap = 8;

    // Where a row's parts are in the rectangle the view gives it: its rounded box (the
    // gap under it excluded) and the basket button.
    struct Hits {
        QRect lead;  // none: the rows have no control before the name
        QRect box;
        QRect trail;
        QRect relocate;  // the relocate button, before the basket button
    };
    static Hits hitRects(const QRect& rowRect);

private:
    MapRowDelegate(std::shared_ptr<Action> relocate, Highlighted highlighted, Action open, Action basket,
                   QAbstractItemView* view);
    std::shared_ptr<Action> relocate_;
};

// The description of those rows; `relocate` is read when a row is shown or clicked.
RowColumns mapRowColumns(MapRowDelegate::Highlighted highlighted, MapRowDelegate::Action open,
                         MapRowDelegate::Action basket, std::shared_ptr<const MapRowDelegate::Action> relocate);

}  // namespace vantrel
