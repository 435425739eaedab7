#include "kit/RowDelegate.h"

#include "kit/QuickLookController.h"
#include "kit/RevealItem.h"
#include "kit/RowPainting.h"
#include "kit/RowPlacement.h"
#include "kit/RowTip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vantrel {

namespace {

bool isTick(const RowAction& action) {
    return action.kind == RowAction::Kind::toggle || action.kind == RowAction::Kind::check;
}

bool isLastRow(const QModelIndex& index) { return index.row() + 1 >= index.model()->rowCount(index.parent()); }

int rowWidth(const QStyleOptionViewItem& option) {
    if (option.rect.width() > 0) return option.rect.width();
    if (auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) return view->viewport()->width();
    return 400;
}

QList<const RowCell*> cellsOf(const RowColumns& c) {
    QList<const RowCell*> cells;
    for (const RowCell& cell : c.lead) cells << &cell;
    for (const RowCell& cell : c.trail) cells << &cell;
    return cells;
}

}  // namespace

RowDelegate::RowDelegate(RowColumns columns, QAbstractItemView* view)
    : QAbstractItemDelegate(view), columns_(std::move(columns)), view_(view) {
    spin_.setInterval(50);
    connect(&spin_, &QTimer::timeout, this, &RowDelegate::turn);
}

QString RowDelegate::accessibleText(const QModelIndex& index) const {
    if (columns_.accessibleText) return columns_.accessibleText(index);
    QStringList parts;
    auto add = [&](const QString& text) {
        if (!text.isEmpty()) parts << text;
    };
    for (const RowCell& cell : columns_.lead)
        if (cell.look && cell.look(index).kind == RowLook::Kind::text) add(cell.look(index).name);
    for (const RowLine& line : columns_.lines) {
        if (line.text) add(line.text(index));
        if (line.pills)
            for (const RowPill& pill : line.pills(index)) add(pill.text);
    }
    for (const RowLine& line : columns_.under)
        if (line.text) add(line.text(index));
    for (qsizetype i = columns_.trail.size() - 1; i >= 0; --i) {
        const RowCell& cell = columns_.trail[i];
        if (cell.look && cell.look(index).kind == RowLook::Kind::text) add(cell.look(index).name);
    }
    return parts.join(QStringLiteral(", "));
}

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (isWhole(index)) {
        if (!columns_.paintWhole) return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        columns_.paintWhole(*painter, option.rect, index, rowPaintOf(option));
        painter->restore();
        return;
    }
    const RowPlaces places = placeRow(columns_, option.rect, index, measures_);
    if (paintRow(*painter, option, index, columns_, places, angle_) && !spin_.isActive()) spin_.start();
}

int RowDelegate::rowHeight(int width, const QModelIndex& index) const {
    if (columns_.fixedHeight) return columns_.fixedHeight();
    QString key = QString::number(width);
    const QChar sep(0x1f);
    for (const QList<RowLine>* lines : {&columns_.lines, &columns_.under})
        for (const RowLine& line : *lines) {
            key += sep + (line.text ? line.text(index) : QString());
            if (line.pills)
                for (const RowPill& pill : line.pills(index)) key += u'\x1e' + pill.text;
        }
    for (const RowCell* cell : cellsOf(columns_)) {
        if (!cell->look) continue;
        const RowLook look = cell->look(index);
        key += sep + QString::number(int(look.kind)) + u'\x1e' + QString::number(look.side) + u'\x1e' + look.name;
    }
    if (const auto known = heights_.constFind(key); known != heights_.cend()) return *known;
    // Old heights go once there are many (rows gone, widths left behind).
    if (heights_.size() > 50000) heights_.clear();
    const int height = rowContentHeight(columns_, width, index, measures_);
    heights_.insert(key, height);
    return height;
}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Without the row's width, a list view widens its rows to the viewport but never
    // narrows them, so a row as wide as the viewport once was would outlast a scroll
    // bar's coming and its controls would no longer be where they are painted.
    const int width = rowWidth(option);
    return {columns_.widthHint ? width : 1, rowHeight(width, index) + (isLastRow(index) ? 0 : columns_.rowGap)};
}

void RowDelegate::act(const RowAction& action, QAbstractItemModel* model, const QModelIndex& index) {
    switch (action.kind) {
    case RowAction::Kind::none: break;
    case RowAction::Kind::toggle: {
        const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        model->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        break;
    }
    case RowAction::Kind::check: model->setData(index, Qt::Checked, Qt::CheckStateRole); break;
    case RowAction::Kind::reveal:
        revealItem(index.data(action.pathRole).toString(), this,
                   [this](const QString& message) { Q_EMIT revealFailed(message); });
        break;
    case RowAction::Kind::quickLook: QuickLookController::shared().show(index.data(action.pathRole).toString()); break;
    case RowAction::Kind::call:
        if (action.call) action.call(index);
        break;
    }
}

bool RowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                              const QModelIndex& index) {
    if (isWhole(index) || !(index.flags() & Qt::ItemIsEnabled)) return false;
    const bool checkable = index.flags() & Qt::ItemIsUserCheckable;
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        const QPoint at = mouse->position().toPoint();
        const bool release = event->type() == QEvent::MouseButtonRelease;
        const bool enabled = option.state & QStyle::State_Enabled;
        const RowPlaces places = placeRow(columns_, option.rect, index, measures_);
        if (!places.content.contains(at)) return false;
        for (const PlacedCell& cell : places.cells) {
            if (cell.look.kind == RowLook::Kind::none || !cell.rect.contains(at)) continue;
            const RowAction& action = cell.cell->action;
            if (isTick(action) ? checkable : cell.look.acts) {
                if (release && enabled) act(action, model, index);
                return true;
            }
            if (cell.look.holds) return true;
        }
        if (columns_.rowAction.kind == RowAction::Kind::none) return false;
        if (release && enabled) act(columns_.rowAction, model, index);
        return true;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (!checkable || (key != Qt::Key_Space && key != Qt::Key_Select)) return false;
        for (const RowCell* cell : cellsOf(columns_))
            if (isTick(cell->action)) {
                act(cell->action, model, index);
                return true;
            }
        return false;
    }
    default: return false;
    }
}

bool RowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                            const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid() || isWhole(index))
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    const RowPlaces places = placeRow(columns_, option.rect, index, measures_);
    const QPoint at = event->pos();
    for (const PlacedCell& cell : places.cells) {
        // A button's tip shows over all of it; a sign's over what is drawn.
        const bool button = cell.look.acts || cell.look.holds || isTick(cell.cell->action);
        const QRect over = button && cell.look.kind != RowLook::Kind::none ? cell.rect : cell.drawn;
        if (cell.look.tip && over.contains(at)) return showRowTip(event, view, *cell.look.tip, over);
    }
    for (const PlacedLine& line : places.lines)
        if (line.line->tip && line.rect.contains(at)) return showRowTip(event, view, line.text, line.rect);
    if (columns_.rowTip && option.rect.contains(at)) return showRowTip(event, view, columns_.rowTip(index), option.rect);
    return showRowTip(event, view, QString(), QRect());
}

void RowDelegate::turn() {
    angle_ = (angle_ + 30) % 360;
    QAbstractItemModel* model = view_->model();
    bool any = false;
    for (int row = 0, n = model ? model->rowCount() : 0; row < n; ++row) {
        const QModelIndex index = model->index(row, 0);
        for (const RowCell* cell : cellsOf(columns_))
            if (cell->look && cell->look(index).kind == RowLook::Kind::spinner) {
                any = true;
                view_->update(index);
                break;
            }
    }
    if (!any || !view_->isVisible()) spin_.stop();
}

}  // namespace vantrel
