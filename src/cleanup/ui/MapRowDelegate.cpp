/*
 * Describes how one row of the space map's list is measured, painted and clicked, and hands that
 * description to the base delegate. The description is mostly small functions that read the
 * model's roles from the index they are given, so the code keeps no row data of its own. The
 * relocate action sits in a shared function object: the delegate holds one pointer to it and the
 * row's functions hold others, which lets setRelocate fill it after the description is built.
 * hitRects builds the same description with empty callbacks, so its button rectangles follow the
 * same measures.
 */
#include "cleanup/ui/MapRowDelegate.h"

#include "core/Level.h"
#include "core/Tr.h"
#include "engine/BasketEdits.h"
#include "engine/FileRowRoles.h"
#include "engine/MapEntriesModel.h"
#include "engine/Texts.h"
#include "kit/LevelColor.h"
#include "kit/Pill.h"
#include "kit/RowMeasures.h"
#include "kit/RowPlacement.h"
#include "kit/Symbols.h"
#include "kit/TextStyle.h"
#include "engine/ui/BasketButton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vantrel {

namespace {

using Action = MapRowDelegate::Action;

constexpr int kPad = 8;      // inside the row's box
constexpr int kLineGap = 3;  // between its lines
constexpr int kRadius = 8;   // the box's corners
constexpr int kSymbol = 16;  // the folder or file symbol
constexpr int kGap = 6;      // between the items of the first line
constexpr int kButton = 20;  // the basket button
constexpr int kBar = 4;      // the share bar
constexpr int kReasonLines = 2;

QFont nameFont() { return textFont(TextStyle::body); }
QFont sizeFont() {
    QFont f = textFont(TextStyle::body);
    f.setBold(true);
    return f;
}

// The first line's height: the name with the marks stacked above Vietnamese capitals,
// the pill and the button.
int firstLineHeight() {
    const QFontMetrics fm(nameFont());
    // The top of a tight bounding rectangle is negative above the baseline. With a top of -18 and
    // an ascent of 15, the marks need 3 more pixels; marks that fit within the ascent give a
    // negative number, which becomes 0.
    const int above = std::max(0, -fm.tightBoundingRect(stackedMarksSample()).top() - fm.ascent());
    return std::max({fm.height() + above, pillSize(QStringLiteral("X")).height(), kButton});
}

BasketMark markOf(const QModelIndex& index) { return BasketMark(index.data(FileRow::BasketRole).toInt()); }

// An invalid variant means no rule applies. It is tested before toInt, which would turn it into 0
// and make it look like a level.
std::optional<Level> levelOf(const QModelIndex& index) {
    const QVariant level = index.data(FileRow::LevelRole);
    if (!level.isValid()) return std::nullopt;
    return Level(level.toInt());
}

// The button can be shown without being clickable: only the add and remove marks act, and only
// when the caller has a basket action. An unavailable mark gives an empty look instead.
RowLook basketLook(const QModelIndex& index, bool acts) {
    const BasketMark mark = markOf(index);
    if (mark == BasketMark::unavailable) return {};
    const BasketButtonLook button = basketButtonLook(mark, index.data(FileRow::BasketCoverRole).toString());
    RowLook look;
    look.kind = RowLook::Kind::custom;
    look.tip = button.tip;
    look.holds = true;
    look.acts = acts && (mark == BasketMark::add || mark == BasketMark::remove);
    // The button's look is captured by value because this function runs after basketLook has
    // returned. Each painting dims its own copy, so a disabled row leaves the captured look as it
    // was.
    look.paint = [button](QPainter& painter, const QRect& cell, const QModelIndex&, const RowPaint& rp) {
        BasketButtonLook shown = button;
        shown.enabled = shown.enabled && rp.enabled;
        paintBasketButton(painter, QRectF(cell), shown, rp.dark);
    };
    return look;
}

RowLook relocateLook() {
    RowLook look;
    look.kind = RowLook::Kind::custom;
    look.tip = Vantrel::tr("Chuyển sang ổ ngoài…");
    look.acts = true;
    look.paint = [](QPainter& painter, const QRect& cell, const QModelIndex&, const RowPaint& rp) {
        // Centres the symbol in the button's cell: (20 - 16) / 2 leaves 2 pixels on each side.
        const int inset = (kButton - kSymbol) / 2;
        paintSymbol(painter, QRectF(cell.adjusted(inset, inset, -inset, -inset)),
                    QStringLiteral("externaldrive.badge.plus"),
                    rp.enabled ? Theme::secondary.resolve(rp.dark) : Theme::secondary.opacity(0.4).resolve(rp.dark));
    };
    return look;
}

// The share bar: the track in faint ink, the share in the level's colour (blue without a
// rule).
void paintShare(QPainter& painter, const QRect& rect, const QModelIndex& index, const RowPaint& rp) {
    const QRectF bar(rect);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::ink.opacity(0.08).resolve(rp.dark));
    painter.drawRoundedRect(bar, kBar / 2.0, kBar / 2.0);
    const double share = std::clamp(index.data(MapEntriesModel::ShareRole).toDouble(), 0.0, 1.0);
    // An entry without a share keeps the bare track; going on would give it the minimum width
    // below.
    if (share <= 0) return;
    const std::optional<Level> level = levelOf(index);
    painter.setBrush((level ? levelColor(*level) : Theme::blue).resolve(rp.dark));
    // The share is never drawn narrower than the bar is high, so its round ends keep their shape.
    // On a 200 pixel bar, a share of 0.01 would be 2 pixels and is drawn as 4.
    painter.drawRoundedRect(QRectF(bar.x(), bar.y(), std::max(bar.width() * share, double(kBar)), kBar), kBar / 2.0,
                            kBar / 2.0);
}

}  // namespace

// `relocate` must point to a function object, though that object may be empty; the pointer is
// followed without a test. An empty `highlighted` leaves every row unlit, and an empty `basket`
// leaves the basket buttons without a click.
RowColumns mapRowColumns(MapRowDelegate::Highlighted highlighted, Action open, Action basket,
                         std::shared_ptr<const Action> relocate) {
    RowColumns c;
    c.pad = QMargins(kPad, kPad, kPad, kPad);
    c.align = RowAlign::centre;
    c.band = firstLineHeight;
    c.lineGap = kLineGap;
    c.rowGap = MapRowDelegate::rowGap;
    c.background = [highlighted = std::move(highlighted)](QPainter& painter, const QRect& box,
                                                           const QModelIndex& index, const RowPaint& rp) {
        // Asked again at each painting, so a new highlight needs only a repaint. An optional
        // without a value equals no string, not even an empty path.
        const bool lit = highlighted && highlighted() == index.data(FileRow::PathRole).toString();
        QPainterPath shape;
        shape.addRoundedRect(QRectF(box), kRadius, kRadius);
        painter.fillPath(shape, Theme::ink.opacity(lit ? 0.12 : 0.03).resolve(rp.dark));
    };

    RowCell symbol;
    symbol.width = kSymbol;
    symbol.height = kSymbol;
    symbol.gap = kGap;
    symbol.look = [](const QModelIndex& index) {
        return symbolLook(
            index.data(FileRow::FolderRole).toBool() ? QStringLiteral("folder.fill") : QStringLiteral("doc"),
            Theme::lightBlue);
    };
    c.lead << symbol;

    RowCell basketCell;
    basketCell.width = kButton;
    basketCell.height = kButton;
    basketCell.gap = kGap;
    // Read before `basket` is moved into the cell's action below; after the move its state says
    // nothing reliable.
    const bool basketActs = bool(basket);
    basketCell.look = [basketActs](const QModelIndex& index) { return basketLook(index, basketActs); };
    basketCell.action = {RowAction::Kind::call, 0, std::move(basket)};
    // Starts as a copy to take over the button's size and gap. The look and the action copied with
    // it belong to the basket and are both replaced below.
    RowCell relocateCell = basketCell;
    relocateCell.keepsRoom = false;
    // Looks through the pointer each time, so the button appears on relocatable rows once an
    // action is set, without building the columns again.
    relocateCell.look = [relocate](const QModelIndex& index) {
        return *relocate && index.data(MapEntriesModel::RelocatableRole).toBool() ? relocateLook() : RowLook{};
    };
    relocateCell.action = {RowAction::Kind::call, 0, [relocate](const QModelIndex& index) { (*relocate)(index); }};
    RowCell size;
    size.height = -1;
    size.gap = kGap;
    size.font = sizeFont();
    size.align = Qt::AlignRight | Qt::AlignVCenter;
    size.look = [](const QModelIndex& index) {
        return textLook(index.data(FileRow::SizeTextRole).toString());
    };
    // Listed from the right edge inwards: basket, relocate, size. hitRects asks for the first two
    // by their positions, 0 and 1, so a change of order here must be made there too.
    c.trail << basketCell << relocateCell << size;

    RowLine name;
    name.text = roleText(Qt::DisplayRole);
    name.font = nameFont();
    name.fit = RowLine::Fit::elideMiddle;
    name.band = true;
    name.pillGap = kGap;
    name.pills = [](const QModelIndex& index) {
        const std::optional<Level> level = levelOf(index);
        return level ? QList<RowPill>{{levelName(*level), levelColor(*level)}} : QList<RowPill>{};
    };
    c.lines << name;

    RowLine share;
    share.height = kBar;
    share.paint = paintShare;
    RowLine reason;
    reason.text = roleText(FileRow::AdviceRole);
    reason.font = textFont(TextStyle::caption2);
    reason.color = Theme::secondary;
    reason.fit = RowLine::Fit::wrap;
    reason.maxLines = kReasonLines;
    // A row without advice gets no third line, so rows differ in height.
    reason.skipEmpty = true;
    c.under << share << reason;

    c.rowTip = roleText(Qt::DisplayRole);
    c.rowAction = {RowAction::Kind::call, 0, std::move(open)};
    return c;
}

// Makes the empty action first and passes it on, because the base class's columns and relocate_
// must share the same object.
MapRowDelegate::MapRowDelegate(Highlighted highlighted, Action open, Action basket, QAbstractItemView* view)
    : MapRowDelegate(std::make_shared<Action>(), std::move(highlighted), std::move(open), std::move(basket), view) {}

// The base is initialised before the member, so `relocate` is copied into the columns first and
// moved into relocate_ only afterwards.
MapRowDelegate::MapRowDelegate(std::shared_ptr<Action> relocate, Highlighted highlighted, Action open, Action basket,
                               QAbstractItemView* view)
    : RowDelegate(mapRowColumns(std::move(highlighted), std::move(open), std::move(basket), relocate), view),
      relocate_(std::move(relocate)) {}

MapRowDelegate::Hits MapRowDelegate::hitRects(const QRect& rowRect) {
    // The box is the row without the gap under it; its height is not known from the
    // rectangle alone, so the box runs to the gap whether or not one follows.
    const RowColumns c = mapRowColumns({}, {}, {}, std::make_shared<Action>());
    // In the order of Hits: no lead control, the box, then trail cell 0 (basket) and trail cell 1
    // (relocate).
    return {QRect(), rowRect, cellRect(c, rowRect, false, 0), cellRect(c, rowRect, false, 1)};
}

}  // namespace vantrel
