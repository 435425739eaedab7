/*
 * Paints the map's entries as tiles and turns pointer and keyboard input into a highlight, a
 * folder to load, an item to reveal or a menu. Painting, hit testing, tooltips and menu placement
 * all go through the layout from tiles(), so they agree on where a tile is. Pointer and keyboard
 * share the model's one highlighted path: hover() and focusEntry() each remember the path they set
 * and take back no other. Entries are remembered by path and looked up again, because an index
 * loses its meaning when the list changes.
 */
#include "cleanup/ui/TreemapView.h"

#include "core/Format.h"
#include "core/Tr.h"
#include "engine/Rule.h"
#include "engine/VM.h"
#include "kit/RevealItem.h"
#include "kit/TextStyle.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace vantrel {

namespace {

constexpr double kRadius = 4;
constexpr double kPad = 5;

QColor srgb(const TileColor& c) { return QColor::fromRgbF(float(c.r), float(c.g), float(c.b)); }

QFont nameFont() {
    QFont f = textFont(TextStyle::caption);
    f.setBold(true);
    return f;
}

// The label of a tile: its name and its size on lines of their own where the laid-out
// rectangle has room for them, in white, from the tile's top-left corner.
void paintLabel(QPainter& painter, const QRectF& laid, const QRectF& frame, const QString& name, const QString& size) {
    // Whether a line fits is decided on the laid-out rectangle, while the drawing uses the smaller
    // frame less its padding. The two can disagree on a tiny tile, so an empty box is left before
    // anything is drawn.
    const TileLabel shows = tileLabel(laid);
    const QRectF box = frame.adjusted(kPad, kPad, -kPad, -kPad);
    if (box.width() <= 0 || box.height() <= 0) return;
    painter.setPen(Qt::white);
    double y = box.y();
    if (shows.name) {
        painter.setFont(nameFont());
        const QFontMetricsF fm(painter.font());
        painter.drawText(QRectF(box.x(), y, box.width(), fm.height()), Qt::AlignLeft | Qt::AlignTop,
                         fm.elidedText(name, Qt::ElideRight, box.width()));
        // y moves down only after a name was drawn. With a font height of 14 the size starts 15
        // below the top of the box; without a name it starts at the top.
        y += fm.height() + 1;
    }
    if (shows.size) {
        painter.setFont(textFont(TextStyle::caption2));
        const QFontMetricsF fm(painter.font());
        painter.drawText(QRectF(box.x(), y, box.width(), fm.height()), Qt::AlignLeft | Qt::AlignTop,
                         fm.elidedText(size, Qt::ElideRight, box.width()));
    }
}

}  // namespace

TreemapView::TreemapView(VM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    // Without tracking, move events arrive only while a button is held, and hovering would light
    // nothing.
    setMouseTracking(true);
    // Focus comes by Tab and not by a click, so clicking a tile does not also start the keyboard's
    // highlight on another entry.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The entries, the highlight and the basket are all the view shows: a change of any
    // of them repaints it, nothing more.
    connect(&vm_.map(), &SpaceMap::changed, this, qOverload<>(&QWidget::update));
    connect(&vm_.records(), &SavedRecords::changed, this, qOverload<>(&QWidget::update));
}

TreemapView::~TreemapView() {
    // Comes first because the two calls below may change the highlight, and the map's signal would
    // then ask a view that is being destroyed to repaint.
    disconnect(&vm_.map(), nullptr, this, nullptr);
    hover(std::nullopt);
    focusEntry(std::nullopt);
}

// Computed anew on each call from the current entries and size, so a resize or a reload leaves no
// stale layout behind.
TreemapLayout TreemapView::tiles() const { return treemapLayout(vm_.map().entries(), QRectF(rect())); }

std::optional<qsizetype> TreemapView::entryAt(const QPointF& point) const {
    const TreemapLayout layout = tiles();
    const qsizetype i = tileAt(layout, point);
    // tileAt() gives a position among the tiles, which must be translated to the entry's index.
    // The grey tile stands for several entries and so has none to offer.
    if (i < 0 || layout.tiles[i].others()) return std::nullopt;
    return layout.tiles[i].entry;
}

void TreemapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<Entry>& entries = vm_.map().entries();
    const TreemapLayout layout = tiles();
    const auto& highlighted = vm_.map().highlightedPath();
    for (const TreemapTile& tile : layout.tiles) {
        const QRectF frame = tileFrame(tile.rect);
        if (frame.isEmpty()) continue;
        QPainterPath shape;
        shape.addRoundedRect(frame, kRadius, kRadius);
        // Saved for the clip: it has to be undone before the next tile, or that tile would be
        // clipped to this one's shape. Both ways out of the loop body below restore it.
        painter.save();
        painter.setClipPath(shape);
        if (tile.others()) {
            painter.fillPath(shape, srgb(kOthersTileColor));
            paintLabel(painter, tile.rect, frame, othersTitle(layout.othersCount), fmt(layout.othersKB));
            painter.restore();
            continue;
        }
        const Entry& e = entries[tile.entry];
        painter.fillPath(shape, srgb(tileColor(e.path)));
        paintLabel(painter, tile.rect, frame, e.name, fmt(e.kb));
        // The border is stroked along the tile's outline inside the clip, which keeps only
        // its inner half.
        const bool marked = vm_.records().inBasket(e.path) || highlighted == e.path;
        painter.setBrush(Qt::NoBrush);
        // As the clip hides the outer half, the white pen of width 2 shows 1 inside the tile, and
        // the dark pen of width 1 shows 0.5.
        painter.setPen(marked ? QPen(Qt::white, 2) : QPen(QColor::fromRgbF(0, 0, 0, 0.35f), 1));
        painter.drawPath(shape);
        painter.restore();
    }
}

void TreemapView::hover(std::optional<qsizetype> index) {
    std::optional<QString> now;
    if (index) now = vm_.map().entries()[*index].path;
    // Compares paths, so moving within one tile does nothing, while the same index after a reload
    // counts as a new entry. The index must be valid for the entries as they are now.
    if (now == hovered_) return;
    // Leaving a tile clears the highlight only while it is still that tile's: a row or a
    // tile entered meanwhile keeps its own.
    if (hovered_ && vm_.map().highlightedPath() == hovered_) vm_.map().setHighlightedPath(std::nullopt);
    hovered_ = now;
    if (now) vm_.map().setHighlightedPath(now);
    if (now)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TreemapView::mouseMoveEvent(QMouseEvent* event) { hover(entryAt(event->position())); }

void TreemapView::leaveEvent(QEvent*) { hover(std::nullopt); }

void TreemapView::mousePressEvent(QMouseEvent* event) {
    // Reset for whichever button goes down, so pressing another button during a left press cancels
    // that click.
    pressed_.reset();
    if (event->button() != Qt::LeftButton) return;
    if (const auto i = entryAt(event->position())) pressed_ = vm_.map().entries()[*i].path;
}

void TreemapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Emptied before anything else can return, so a release over no entry ends the click too.
    // Because paths are compared, a list that changes between press and release cannot open a
    // different entry in the same spot.
    const std::optional<QString> pressed = std::exchange(pressed_, std::nullopt);
    const auto i = entryAt(event->position());
    if (!i) return;
    // A click is a press and a release on the same entry.
    const Entry e = vm_.map().entries()[*i];
    if (pressed == e.path) activate(e);
}

// Callers pass a copy of the entry: loading another folder can replace the list that the entry
// came from.
void TreemapView::activate(const Entry& e) {
    if (e.isDir)
        vm_.loadMap(e.path);
    else
        reveal(e.path);
}

void TreemapView::reveal(const QString& path) const {
    // The callback captures the model and not the view, so reporting a failure does not depend on
    // the view.
    VM& vm = vm_;
    revealItem(path, this, [&vm](const QString& message) { vm.status().set(message, true); });
}

std::optional<qsizetype> TreemapView::focusedIndex() const {
    if (!focused_) return std::nullopt;
    const QList<Entry>& entries = vm_.map().entries();
    // The search stops at kTreemapTiles because later entries are merged into the grey tile. A
    // remembered entry that has dropped past that limit, or has left the list, gives no index, and
    // callers then choose their own fallback.
    for (qsizetype i = 0; i < std::min(entries.size(), kTreemapTiles); ++i)
        if (entries[i].path == *focused_) return i;
    return std::nullopt;
}

void TreemapView::focusEntry(std::optional<qsizetype> index) {
    std::optional<QString> now;
    if (index) now = vm_.map().entries()[*index].path;
    // The same rule as for the pointer: a highlight set meanwhile by a row or a tile under
    // the pointer stands.
    if (focused_ != now && focused_ && vm_.map().highlightedPath() == focused_) vm_.map().setHighlightedPath(std::nullopt);
    focused_ = now;
    // Unlike hover(), an unchanged entry is not skipped: the highlight is set again in case the
    // pointer took it meanwhile, and the name below is rebuilt, since the basket may have changed.
    if (now) vm_.map().setHighlightedPath(now);
    setAccessibleName(index ? tileAccessibleName(vm_.map().entries()[*index], vm_.records().inBasket(*now)) : QString());
}

void TreemapView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    const qsizetype shown = std::min(vm_.map().entries().size(), kTreemapTiles);
    // Returns to the remembered entry if it still has a tile, else starts at the first. An empty
    // map has no index 0 to focus, hence the test.
    if (shown > 0) focusEntry(focusedIndex().value_or(0));
}

void TreemapView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // The entry stays remembered for the next time the view has the focus.
    const std::optional<QString> kept = focused_;
    // Called to drop the highlight and the accessible name. It empties focused_ as well, which is
    // why the path is copied before and put back after.
    focusEntry(std::nullopt);
    focused_ = kept;
}

void TreemapView::keyPressEvent(QKeyEvent* event) {
    const qsizetype shown = std::min(vm_.map().entries().size(), kTreemapTiles);
    if (shown == 0) return QWidget::keyPressEvent(event);
    // With no entry in focus the keys count from 0. The moves stop at the ends: with 3 shown,
    // Right at 2 gives min(3, 2) = 2, and Left at 0 gives max(-1, 0) = 0.
    const qsizetype at = focusedIndex().value_or(0);
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: focusEntry(std::min(at + 1, shown - 1)); break;
    case Qt::Key_Left:
    case Qt::Key_Up: focusEntry(std::max<qsizetype>(at - 1, 0)); break;
    case Qt::Key_Home: focusEntry(0); break;
    case Qt::Key_End: focusEntry(shown - 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: activate(Entry(vm_.map().entries()[at])); break;
    case Qt::Key_F10:
        if (event->modifiers() & Qt::ShiftModifier) {
            openMenuAt(at);
            break;
        }
        return QWidget::keyPressEvent(event);
    // Keys not used here go to the base class, which leaves them for the parent. Only the cases
    // that break out of the switch reach accept() below.
    default: return QWidget::keyPressEvent(event);
    }
    event->accept();
}

QMenu* TreemapView::menuFor(qsizetype index, QWidget* parent) const {
    // value() gives a default entry for an index out of range. The copy lets the menu's actions
    // keep their path and size while the model's list changes under an open menu.
    const Entry e = vm_.map().entries().value(index);
    auto* menu = new QMenu(parent);
    menu->addAction(Vantrel::tr("Hiện trong Finder"), menu, [this, path = e.path] { reveal(path); });
    if (e.basketable) {
        const bool held = vm_.records().inBasket(e.path);
        // An entry already held is still listed but disabled, so the menu tells why it cannot be
        // added.
        QAction* basket = menu->addAction(held ? Vantrel::tr("Đã có trong giỏ") : Vantrel::tr("Thêm vào giỏ chờ xoá"));
        basket->setEnabled(!held);
        // The records check again that the path may enter and is not held yet, and take
        // in the entries inside it.
        VM& vm = vm_;
        connect(basket, &QAction::triggered, menu, [&vm, e] { vm.records().addToBasket({e.path, e.kb}); });
    }
    // Runs last, so its items follow the view's own; an unset extension is skipped, as calling an
    // empty std::function would throw.
    if (extension_) extension_(*menu, e);
    return menu;
}

void TreemapView::contextMenuEvent(QContextMenuEvent* event) {
    // The keyboard's menu key (which reaches the view as this event) opens the menu of
    // the entry in focus.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // A keyboard request returns even with no entry in focus: its position is not the
        // pointer's, and must not pick a tile by chance.
        if (const auto i = focusedIndex()) openMenuAt(*i);
        return;
    }
    const auto i = entryAt(event->pos());
    if (!i) return;
    QMenu* menu = menuFor(*i, this);
    // popup() returns at once while the menu stays open, so the menu has to delete itself on
    // closing. Otherwise each one opened would stay until the view goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TreemapView::openMenuAt(qsizetype index) {
    // The view's centre serves when no tile matches the index; otherwise the menu opens at the
    // middle of the entry's tile.
    QPoint at = rect().center();
    for (const TreemapTile& t : tiles().tiles)
        if (t.entry == index) at = tileFrame(t.rect).center().toPoint();
    QMenu* menu = menuFor(index, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(mapToGlobal(at));
}

bool TreemapView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const TreemapLayout layout = tiles();
    const qsizetype i = tileAt(layout, help->pos());
    if (i < 0 || layout.tiles[i].others()) {
        // Takes down a tip left from a neighbouring tile. Returning true ends the handling here,
        // and ignore() marks the event as not used.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const Entry& e = vm_.map().entries()[layout.tiles[i].entry];
    // The tile's rectangle is passed along so that the tip goes away when the pointer leaves the
    // tile, and the next tile can show its own.
    QToolTip::showText(help->globalPos(), tileToolTip(e), this, tileFrame(layout.tiles[i].rect).toAlignedRect());
    return true;
}

}  // namespace vantrel
