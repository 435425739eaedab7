/*
 * Measures, paints and hit-tests one list row from the model's roles at each call, keeping no
 * state per row. boxHeight() is the shared measure: sizeHint() reserves it plus the gap, paint()
 * fills it and editorEvent() accepts clicks inside it, so a change to the vertical layout must be
 * made in boxHeight() and paint() together. hitRects() likewise gives painting, clicks and
 * tooltips the same button positions. The callbacks held by the delegate supply the highlighted
 * path and carry out the clicks.
 */
#include "window/MapRowDelegate.h"

#include "core/Level.h"
#include "core/Tr.h"
#include "engine/BasketEdits.h"
#include "engine/FileRowRoles.h"
#include "engine/MapEntriesModel.h"
#include "engine/Texts.h"
#include "kit/LevelColor.h"
#include "kit/Pill.h"
#include "kit/RowTip.h"
#include "kit/Symbols.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"
#include "window/BasketButton.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>

namespace vantrel {

namespace {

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
QFont reasonFont() { return textFont(TextStyle::caption2); }

// The first line's height: the name with the marks stacked above Vietnamese capitals,
// the pill and the button.
int firstLineHeight() {
    // tightBoundingRect() measures from the baseline, so its top is negative: a top of -19 with an
    // ascent of 15 adds 4 pixels. Marks that stay within the ascent add nothing.
    const QFontMetrics fm(nameFont());
    const int above = std::max(0, -fm.tightBoundingRect(QStringLiteral("ỄẾỀỂẪẤ")).top() - fm.ascent());
    return std::max({fm.height() + above, pillSize(QStringLiteral("X")).height(), kButton});
}

// The reason laid out in `width`, on at most two lines (the second shortened where the
// text goes on): the lines' texts.
QStringList reasonLines(const QString& text, int width) {
    QStringList lines;
    if (text.isEmpty() || width <= 0) return lines;
    const QFontMetrics fm(reasonFont());
    // Measuring and painting both wrap through this function; with the same width they get the
    // same number of lines, so the text fits the height reserved for it.
    QTextLayout layout(text, reasonFont());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    layout.beginLayout();
    while (lines.size() < kReasonLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        // The width has to be set before textLength() is read, since it decides where the line
        // breaks.
        line.setLineWidth(width);
        const bool last = lines.size() == kReasonLines - 1;
        const int from = line.textStart();
        // The last line is elided from the whole remaining text, not from the wrapped part, which
        // would fit and so show no ellipsis.
        if (last && from + line.textLength() < text.size())
            lines << fm.elidedText(text.mid(from), Qt::ElideRight, width);
        else
            lines << text.mid(from, line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// The width to measure with: the view may ask for a size before it has given the row a rectangle,
// so the viewport's width stands in, then a fixed 400.
int rowWidth(const QStyleOptionViewItem& option) {
    if (option.rect.width() > 0) return option.rect.width();
    if (auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) return view->viewport()->width();
    return 400;
}

// Height of the painted box without the gap under it. The fixed part is 8 + line + 3 + 4 + 8, so a
// first line of 20 gives 43; a reason adds 3 more and its lines' heights.
int boxHeight(int width, const QModelIndex& index) {
    int h = kPad + firstLineHeight() + kLineGap + kBar + kPad;
    const QStringList reason = reasonLines(index.data(FileRow::AdviceRole).toString(), width - 2 * kPad);
    if (!reason.isEmpty()) h += kLineGap + int(reason.size()) * QFontMetrics(reasonFont()).height();
    return h;
}

// Needs a valid index, as it goes through index.model(). The last row gets no gap under it.
bool isLastRow(const QModelIndex& index) { return index.row() + 1 >= index.model()->rowCount(index.parent()); }

BasketMark markOf(const QModelIndex& index) { return BasketMark(index.data(FileRow::BasketRole).toInt()); }

}  // namespace

// The view is the QObject parent and so deletes the delegate. The callbacks may be empty; they are
// tested before they are called.
MapRowDelegate::MapRowDelegate(Highlighted highlighted, Action open, Action basket, QAbstractItemView* view)
    : QAbstractItemDelegate(view),
      highlighted_(std::move(highlighted)),
      open_(std::move(open)),
      basket_(std::move(basket)) {}

MapRowDelegate::Hits MapRowDelegate::hitRects(const QRect& rowRect) {
    // The box is the row without the gap under it; its height is not known from the
    // rectangle alone, so the box runs to the gap whether or not one follows.
    const int line = firstLineHeight();
    // QRect::right() is x + width - 1, hence the + 1. A row at x 0, 300 wide, puts the button at
    // 272 to 291, leaving 8 pixels at the right. The line is at least kButton high, so the
    // centring offset is never negative.
    const QRect trail(rowRect.right() - kPad - kButton + 1, rowRect.y() + kPad + (line - kButton) / 2, kButton,
                      kButton);
    // The second button sits one button and one gap to the left: x 246 in a row 300 wide. Its
    // rectangle is returned for every row; callers must ask showsRelocate() before using it.
    return {QRect(), rowRect, trail, trail.translated(-(kButton + kGap), 0)};
}

// Painting, clicks and tooltips all ask this, so the button can't react where it isn't drawn. It
// also guarantees that relocate_ is callable.
bool MapRowDelegate::showsRelocate(const QModelIndex& index) const {
    return relocate_ && index.data(MapEntriesModel::RelocatableRole).toBool();
}

void MapRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool dark = Theme::isDark(option.palette);
    const bool enabled = option.state & QStyle::State_Enabled;
    const int width = option.rect.width();
    const QRect box(option.rect.x(), option.rect.y(), width, boxHeight(width, index));
    const QString path = index.data(FileRow::PathRole).toString();
    // With nothing highlighted the optional is empty and compares unequal to any path, even an
    // empty one.
    const bool lit = highlighted_ && highlighted_() == path;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    QPainterPath shape;
    shape.addRoundedRect(QRectF(box), kRadius, kRadius);
    painter->fillPath(shape, Theme::ink.opacity(lit ? 0.12 : 0.03).resolve(dark));

    // First line: symbol, name, pill … size, basket button.
    const int line = firstLineHeight();
    const int top = box.y() + kPad;
    const int cy = top + line / 2;
    int x = box.x() + kPad;
    paintSymbol(*painter, QRectF(x, cy - kSymbol / 2.0, kSymbol, kSymbol),
                index.data(FileRow::FolderRole).toBool() ? QStringLiteral("folder.fill") : QStringLiteral("doc"),
                Theme::lightBlue.resolve(dark));
    x += kSymbol + kGap;

    const QRect trail = hitRects(option.rect).trail;
    const BasketMark mark = markOf(index);
    // The basket button's place is kept free even when the button is not drawn, so the sizes of
    // such rows still line up with the others.
    int right = trail.x() - kGap;
    if (mark != BasketMark::unavailable) {
        BasketButtonLook look = basketButtonLook(mark, index.data(FileRow::BasketCoverRole).toString());
        // A disabled view greys the button, but an enabled view does not revive one whose look is
        // already disabled.
        look.enabled = look.enabled && enabled;
        paintBasketButton(*painter, QRectF(trail), look, dark);
    }
    if (showsRelocate(index)) {
        const QRect relocate = hitRects(option.rect).relocate;
        const int inset = (kButton - kSymbol) / 2;
        paintSymbol(*painter, QRectF(relocate.adjusted(inset, inset, -inset, -inset)),
                    QStringLiteral("externaldrive.badge.plus"),
                    enabled ? Theme::secondary.resolve(dark) : Theme::secondary.opacity(0.4).resolve(dark));
        // From here `right` is the edge still free for text: each item placed from the right moves
        // it left by its width and a gap.
        right = relocate.x() - kGap;
    }
    const QString size = index.data(FileRow::SizeTextRole).toString();
    const QFontMetrics sizeFm(sizeFont());
    const int sizeW = sizeFm.horizontalAdvance(size);
    painter->setFont(sizeFont());
    painter->setPen(option.palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter->drawText(QRect(right - sizeW, top, sizeW, line), Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                      size);
    right -= sizeW + kGap;

    const QVariant level = index.data(FileRow::LevelRole);
    const QString name = index.data(Qt::DisplayRole).toString();
    const QFontMetrics nameFm(nameFont());
    // In a box at x 0, 300 wide, with a size text 50 wide and no second button, x is 30 and right
    // is 210, leaving 180. A pill 40 wide cuts that to 134.
    int nameRoom = std::max(0, right - x);
    QSize pill;
    QString pillText;
    if (level.isValid()) {
        pillText = levelName(Level(level.toInt()));
        pill = pillSize(pillText);
        nameRoom = std::max(0, nameRoom - kGap - pill.width());
    }
    const int advance = nameFm.horizontalAdvance(name);
    const bool fits = advance <= nameRoom;
    // A short name takes just its own width, so the pill follows it directly instead of standing
    // at the far end of the room.
    const int nameW = fits ? advance : nameRoom;
    // The pen set for the size text still applies, so the name greys with it when disabled.
    painter->setFont(nameFont());
    painter->drawText(QRect(x, top, nameW, line), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                      fits ? name : nameFm.elidedText(name, Qt::ElideMiddle, nameW));
    if (level.isValid())
        paintPill(*painter, QRect(QPoint(x + nameW + kGap, cy - pill.height() / 2), pill), pillText,
                  levelColor(Level(level.toInt())), dark);

    // The share bar: the track in faint ink, the share in the level's colour (blue
    // without a rule).
    const QRectF bar(box.x() + kPad, top + line + kLineGap, width - 2 * kPad, kBar);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::ink.opacity(0.08).resolve(dark));
    painter->drawRoundedRect(bar, kBar / 2.0, kBar / 2.0);
    // Clamped so that a share outside 0 to 1 can't draw past the track.
    const double share = std::clamp(index.data(MapEntriesModel::ShareRole).toDouble(), 0.0, 1.0);
    if (share > 0) {
        const Theme::Color color = level.isValid() ? levelColor(Level(level.toInt())) : Theme::blue;
        painter->setBrush(color.resolve(dark));
        // A tiny share is widened to the bar's height so its rounded ends keep their shape: 0.005
        // of 284 pixels is 1.42 and is drawn 4 wide, while 0.25 is drawn 71 wide.
        painter->drawRoundedRect(QRectF(bar.x(), bar.y(), std::max(bar.width() * share, double(kBar)), kBar),
                                 kBar / 2.0, kBar / 2.0);
    }

    // The rule's reason.
    const QStringList reason = reasonLines(index.data(FileRow::AdviceRole).toString(), width - 2 * kPad);
    if (!reason.isEmpty()) {
        painter->setFont(reasonFont());
        painter->setPen(Theme::secondary.resolve(dark));
        const int lh = QFontMetrics(reasonFont()).height();
        // QRectF::bottom() is y + height, without QRect's off-by-one, so this matches the sum in
        // boxHeight().
        int y = int(bar.bottom()) + kLineGap;
        for (const QString& l : reason) {
            painter->drawText(QRect(box.x() + kPad, y, width - 2 * kPad, lh), Qt::AlignLeft | Qt::AlignVCenter, l);
            y += lh;
        }
    }
    painter->restore();
}

QSize MapRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int width = rowWidth(option);
    // The gap is part of the row's height, so option.rect in the other methods includes it. The
    // hint's width of 1 is nominal; rows are painted at the width of option.rect.
    return {1, boxHeight(width, index) + (isLastRow(index) ? 0 : MapRowDelegate::rowGap)};
}

bool MapRowDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonDblClick) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    // The release acts; a double click is no second action.
    const bool release = event->type() == QEvent::MouseButtonRelease;
    const QPoint at = mouse->position().toPoint();
    // hitRects().box still includes the gap, so the box is measured again here; a click in the gap
    // is left unhandled.
    const QRect box(option.rect.topLeft(), QSize(option.rect.width(), boxHeight(option.rect.width(), index)));
    if (!box.contains(at)) return false;
    const BasketMark mark = markOf(index);
    // The buttons are tested before the row, which contains them. A mark that is neither add nor
    // remove still consumes the click, so it doesn't open the row; with an unavailable mark the
    // click falls through to the row action.
    if (hitRects(option.rect).trail.contains(at) && mark != BasketMark::unavailable) {
        if (release && basket_ && (mark == BasketMark::add || mark == BasketMark::remove)) basket_(index);
        return true;
    }
    if (hitRects(option.rect).relocate.contains(at) && showsRelocate(index)) {
        // On a disabled row the click is consumed without effect, matching the faded symbol.
        if (release && (option.state & QStyle::State_Enabled)) relocate_(index);
        return true;
    }
    if (release && open_) open_(index);
    return true;
}

bool MapRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    // Tested in the same order as clicks, so the tip describes what a click there would meet.
    // Elsewhere on the row it gives the full name, which painting may have shortened.
    const QRect trail = hitRects(option.rect).trail;
    QString tip;
    QRect over;
    if (trail.contains(event->pos()) && markOf(index) != BasketMark::unavailable) {
        tip = basketButtonLook(markOf(index), index.data(FileRow::BasketCoverRole).toString()).tip;
        over = trail;
    } else if (hitRects(option.rect).relocate.contains(event->pos()) && showsRelocate(index)) {
        tip = Vantrel::tr("Chuyển sang ổ ngoài…");
        over = hitRects(option.rect).relocate;
    } else if (option.rect.contains(event->pos())) {
        tip = index.data(Qt::DisplayRole).toString();
        over = option.rect;
    }
    return showRowTip(event, view, tip, over);
}

}  // namespace vantrel
