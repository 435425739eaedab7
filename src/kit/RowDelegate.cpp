/*
 * Paints a view's rows and answers their clicks, keys and tips, all from one RowColumns. Painting,
 * hit tests and tips each lay the row out with placeRow, so that what is clicked matches what is
 * drawn. Mouse events pass the viewport's filter first, which records the control hovered, pressed
 * and just released; the release then reaches editorEvent, which acts by that record. Keys pass
 * the view's filter, and those it declines can still tick a box in editorEvent. Controls are told
 * apart by the address of their cell, so the lists in columns_ must not change while the delegate
 * lives.
 */
#include "kit/RowDelegate.h"

#include "kit/QuickLookController.h"
#include "kit/RevealItem.h"
#include "kit/RowPainting.h"
#include "kit/RowPlacement.h"
#include "kit/RowTip.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace vantrel {

namespace {

// A tick box is known by its action, not its look. It follows the model's checkable flag where a
// control follows `acts`, and it is left out of hovering, pressing and the Left and Right keys.
bool isTick(const RowAction& action) {
    return action.kind == RowAction::Kind::toggle || action.kind == RowAction::Kind::check;
}

// With 5 rows, row 4 is the last (4 + 1 >= 5). The index must be valid, as its model is
// dereferenced.
bool isLastRow(const QModelIndex& index) { return index.row() + 1 >= index.model()->rowCount(index.parent()); }

// A height can be asked for before the row has a rectangle; the viewport's width then stands in
// for it, and 400 where the option names no item view.
int rowWidth(const QStyleOptionViewItem& option) {
    if (option.rect.width() > 0) return option.rect.width();
    if (auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) return view->viewport()->width();
    return 400;
}

// The pointers lead into `c` and hold only while its lists are unchanged. Leading cells come
// first, which decides the tick box a key reaches when a row has several.
QList<const RowCell*> cellsOf(const RowColumns& c) {
    QList<const RowCell*> cells;
    for (const RowCell& cell : c.lead) cells << &cell;
    for (const RowCell& cell : c.trail) cells << &cell;
    return cells;
}

}  // namespace

RowDelegate::RowDelegate(RowColumns columns, QAbstractItemView* view)
    : QAbstractItemDelegate(view), columns_(std::move(columns)), view_(view), viewport_(view->viewport()) {
    spin_.setInterval(50);
    connect(&spin_, &QTimer::timeout, this, &RowDelegate::turn);
    // The pointer's moves reach the viewport without a button held: controls show it.
    view_->setMouseTracking(true);
    // Both are watched because mouse events go to the viewport and key events to the view itself.
    viewport_->installEventFilter(this);
    view_->installEventFilter(this);
}

// The keyed control is spoken first, and only while its row is current: `keyed_` is not cleared
// when the current row changes. Symbols, ticks and custom looks add nothing to the texts gathered
// here.
QString RowDelegate::accessibleText(const QModelIndex& index) const {
    QString keyed;
    if (keyed_.on(index) && view_->currentIndex() == index) keyed = controlLabel(*keyed_.cell, index);
    if (columns_.accessibleText) {
        const QString text = columns_.accessibleText(index);
        return keyed.isEmpty() ? text : keyed + QStringLiteral(", ") + text;
    }
    QStringList parts;
    if (!keyed.isEmpty()) parts << keyed;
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
    // The trail is stored from the edge inward, so it is walked backwards to follow the order on
    // screen: cells [A, B] are spoken B, then A. The signed index lets an empty trail start at -1
    // and skip the loop.
    for (qsizetype i = columns_.trail.size() - 1; i >= 0; --i) {
        const RowCell& cell = columns_.trail[i];
        if (cell.look && cell.look(index).kind == RowLook::Kind::text) add(cell.look(index).name);
    }
    return parts.join(QStringLiteral(", "));
}

// A row the description paints whole gets no cells, and the painter's state is restored after it.
// For the others, the control states are worked out per row and handed to paintRow; when that
// returns true, the timer that turns the indicators is started unless it already runs.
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
    RowCellStates states;
    if (hovered_.on(index)) states.hovered = hovered_.cell;
    // Held down while the pointer stays on it, as a button is.
    if (pressed_.on(index) && pressed_ == hovered_) states.pressed = pressed_.cell;
    // Without the check of the current row, the focus ring would stay behind on a row the keyboard
    // has left.
    if (keyed_.on(index) && view_->currentIndex() == index && view_->hasFocus()) states.focused = keyed_.cell;
    if (paintRow(*painter, option, index, columns_, places, angle_, states) && !spin_.isActive()) spin_.start();
}

// Gives the first acting cell whose hit area holds the point, and an empty Control over gaps, tick
// boxes, disabled rows and whole rows. The hit area is tested and not the cell's rectangle, so the
// space beside a small button in a wide cell is no control.
RowDelegate::Control RowDelegate::controlAt(const QPoint& at) const {
    const QModelIndex index = view_->indexAt(at);
    if (!index.isValid() || isWhole(index) || !(index.flags() & Qt::ItemIsEnabled)) return {};
    const RowPlaces places = placeRow(columns_, view_->visualRect(index), index, measures_);
    for (const PlacedCell& cell : places.cells)
        if (cell.look.kind != RowLook::Kind::none && cell.look.acts && !isTick(cell.cell->action) &&
            cell.hit().contains(at))
            return {index, cell.cell};
    return {};
}

QList<const RowCell*> RowDelegate::controlsOf(const QModelIndex& index) const {
    const RowPlaces places = placeRow(columns_, view_->visualRect(index), index, measures_);
    QList<const PlacedCell*> placed;
    for (const PlacedCell& cell : places.cells)
        if (cell.look.kind != RowLook::Kind::none && cell.look.acts && !isTick(cell.cell->action)) placed << &cell;
    // Sorted by place on screen, as the trail is described from the edge inward; Right must move
    // to the control on the right. Cells at the same x keep their order.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const PlacedCell* a, const PlacedCell* b) { return a->rect.x() < b->rect.x(); });
    QList<const RowCell*> controls;
    for (const PlacedCell* cell : placed) controls << cell->cell;
    return controls;
}

// A cell without a look, or a look with no label, text or tip, gives an empty string, which
// accessibleText leaves out.
QString RowDelegate::controlLabel(const RowCell& cell, const QModelIndex& index) const {
    if (!cell.look) return {};
    const RowLook look = cell.look(index);
    if (!look.label.isEmpty()) return look.label;
    if (look.kind == RowLook::Kind::text) return look.name;
    return look.tip.value_or(QString());
}

// Repaints just the row left and the row entered, and nothing when the control is the same, so
// moving the pointer within one button costs no repaint. A row removed meanwhile has an invalid
// persistent index and is skipped.
void RowDelegate::setControl(Control& which, Control now) {
    if (which == now) return;
    const Control was = std::exchange(which, std::move(now));
    if (was.row.isValid()) view_->update(was.row);
    if (which.row.isValid()) view_->update(which.row);
}

// True takes the key away from the view; false leaves it to the view's own handling, as for arrows
// on a row without controls or Enter with no control keyed.
bool RowDelegate::keyPress(const QKeyEvent& key) {
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid() || isWhole(current) || !(current.flags() & Qt::ItemIsEnabled)) return false;
    const QList<const RowCell*> controls = controlsOf(current);
    // A keyed control that no longer acts is not found and gives -1, so the next arrow starts
    // afresh from one end.
    const qsizetype at = keyed_.on(current) ? controls.indexOf(keyed_.cell) : -1;
    // Keys of the keypad, its Enter among them, carry this modifier and must still count; with
    // Shift, Ctrl or another one held the key is left to the view.
    if (key.modifiers() & ~Qt::KeypadModifier) return false;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (controls.isEmpty()) return false;
        const bool right = key.key() == Qt::Key_Right;
        // With three controls and none keyed, Right gives 0 and Left gives 2; from 2, Right stays
        // at 2, as the ends do not wrap. The list must not be empty here, or the clamp's upper
        // bound would fall below its lower one.
        const qsizetype next = at < 0 ? (right ? 0 : controls.size() - 1)
                                      : std::clamp<qsizetype>(at + (right ? 1 : -1), 0, controls.size() - 1);
        setControl(keyed_, {current, controls[next]});
        // The current row stays the same while the control changes, so the row's name is reported
        // as changed for a screen reader to pick up the new control in it.
        QAccessibleEvent spoken(view_, QAccessible::NameChanged);
        spoken.setChild(current.row());
        QAccessible::updateAccessibility(&spoken);
        return true;
    }
    case Qt::Key_Escape:
        if (at < 0) return false;
        setControl(keyed_, {});
        return true;
    case Qt::Key_Space:
    case Qt::Key_Select:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (at < 0) return false;
        // A held key presses the control once; its repeats are used up without acting.
        if (!key.isAutoRepeat()) act(controls[at]->action, view_->model(), current);
        return true;
    default: return false;
    }
}

// Only a key that keyPress handled is swallowed. Mouse events are noted and passed on, since the
// view needs them to make the row current and to call editorEvent.
bool RowDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::KeyPress) return keyPress(*static_cast<QKeyEvent*>(event));
    if (watched != viewport_) return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        setControl(hovered_, controlAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        break;
    case QEvent::Leave: setControl(hovered_, {}); break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            const Control at = controlAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            // A press can come without a move before it, and paint shows a press only where the
            // pressed and hovered controls agree.
            setControl(hovered_, at);
            setControl(pressed_, at);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // Saved before the press is cleared: the filter runs ahead of the view, so editorEvent
            // would otherwise find no trace of where the press began.
            released_ = pressed_;
            setControl(pressed_, {});
        }
        break;
    default: break;
    }
    return false;
}

// Without a fixed height, the height is cached under the width and the row's texts, pills and
// looks. Anything else that makes heights differ between rows must join the key, or rows would
// share a wrong one.
int RowDelegate::rowHeight(int width, const QModelIndex& index) const {
    if (columns_.fixedHeight) return columns_.fixedHeight();
    QString key = QString::number(width);
    // Separators keep the fields apart: without them the texts "ab", "c" and "a", "bc" would make
    // the same key.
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
    // With a height of 40 and a rowGap of 6, the last row asks for 40 and the others for 46. The
    // real width sets the height even where the hint's own width is 1.
    return {columns_.widthHint ? width : 1, rowHeight(width, index) + (isLastRow(index) ? 0 : columns_.rowGap)};
}

// Carries out one action for clicks and keys alike. A tick goes through setData, so the model has
// the last word; toggle takes anything but Checked, a partial tick included, as off and asks for
// Checked.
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

// Returns true when the event is used up. A double click takes the release's path without running
// an action. Cells are tried before the row, and a cell that neither takes nor holds the click
// lets it through to the row's action.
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
            const bool control = !isTick(action) && cell.look.acts;
            // Beside the control but inside its cell, the click belongs to the row unless the look
            // holds it.
            if (control && !cell.hit().contains(at)) {
                if (cell.look.holds) return true;
                continue;
            }
            // A tick box on a row that is not checkable does not take the click, which then goes
            // on as over a plain cell.
            if (isTick(action) ? checkable : cell.look.acts) {
                // A control acts when the press began on it.
                const bool pressedHere = !control || released_ == Control{index, cell.cell};
                if (release && enabled && pressedHere) act(action, model, index);
                if (release) released_ = {};
                // Used up even when nothing ran, so that a press begun elsewhere and released on a
                // control does not set off the row's action.
                return true;
            }
            if (cell.look.holds) return true;
        }
        // A press that began on a control and was let go elsewhere does nothing.
        if (release && std::exchange(released_, {}).cell) return true;
        if (columns_.rowAction.kind == RowAction::Kind::none) return false;
        if (release && enabled) act(columns_.rowAction, model, index);
        return true;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The view's filter sees keys first, so a plain Space that pressed a keyed control never
        // gets here to tick the box as well.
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

// Searches from the smallest part to the largest, cells, then lines, then the row, and the first
// match ends it. A tip that is set but empty also matches, which keeps the row's tip from showing
// there.
bool RowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                            const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid() || isWhole(index))
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    const RowPlaces places = placeRow(columns_, option.rect, index, measures_);
    const QPoint at = event->pos();
    for (const PlacedCell& cell : places.cells) {
        // A button's tip shows over all of it; a sign's over what is drawn.
        const bool button = cell.look.acts || cell.look.holds || isTick(cell.cell->action);
        const QRect over = button && cell.look.kind != RowLook::Kind::none ? cell.hit() : cell.drawn;
        if (cell.look.tip && over.contains(at)) return showRowTip(event, view, *cell.look.tip, over);
    }
    for (const PlacedLine& line : places.lines)
        if (line.line->tip && line.rect.contains(at)) return showRowTip(event, view, line.text, line.rect);
    if (columns_.rowTip && option.rect.contains(at)) return showRowTip(event, view, columns_.rowTip(index), option.rect);
    return showRowTip(event, view, QString(), QRect());
}

void RowDelegate::turn() {
    // 330 goes on to 0; at 30 degrees every 50 ms, a full turn takes 12 steps, or 600 ms.
    angle_ = (angle_ + 30) % 360;
    QAbstractItemModel* model = view_->model();
    bool any = false;
    // Goes through the top-level rows in column 0; without a model there are none, and the timer
    // stops below.
    for (int row = 0, n = model ? model->rowCount() : 0; row < n; ++row) {
        const QModelIndex index = model->index(row, 0);
        for (const RowCell* cell : cellsOf(columns_))
            if (cell->look && cell->look(index).kind == RowLook::Kind::spinner) {
                any = true;
                view_->update(index);
                break;
            }
    }
    // A hidden view stops the timer too; paint() starts it again when an indicator is next drawn.
    if (!any || !view_->isVisible()) spin_.stop();
}

}  // namespace vantrel
