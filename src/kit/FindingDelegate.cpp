/*
 * Paints the rows of a findings list and handles clicks, keys and tips on them without a widget
 * per row. layoutRow works out every rectangle from the row's data and width; paint, rowHeight and
 * helpEvent all use it, so what is drawn, measured and pointed at agrees. editorEvent needs just
 * the lead and trailing columns and takes them from hitRects, on which layoutRow builds as well.
 * Text measures and row heights are cached because views ask for them often. A timer started by
 * painting a row under removal turns its indicator until no such row is left.
 */
#include "kit/FindingDelegate.h"

#include "core/Tr.h"
#include "engine/FindingRow.h"
#include "engine/FindingsModel.h"
#include "kit/ActivityIndicator.h"
#include "kit/Pill.h"
#include "kit/RevealItem.h"
#include "kit/RowTip.h"
#include "kit/SelectionCheckbox.h"
#include "kit/Symbols.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace vantrel {

namespace {

using Layout = FindingDelegate::Layout;

// Columns and gaps of a row, in device-independent pixels.
constexpr int kLeadW = 22;   // the lead column
constexpr int kBoxH = 20;    // the tick box
constexpr int kSymbol = 14;  // the lead and trailing symbols
constexpr int kGap = 10;     // between columns
constexpr int kTrailW = 18;  // the trailing column
constexpr int kPillGap = 4;  // between the title and a pill

// What differs between the two layouts: the padding around a row's content, the gap
// between its lines, and what separates rows.
struct Frame {
    int padLeft;
    int padRight;
    int padY;
    int lineGap;
    int rowGap;  // below every row but the last
    bool divider;
};
// Rows are kept apart either by a divider line or by a gap below, not by both: review rows have 10
// pixels of vertical padding and a line, the others 3 pixels of padding and a gap of 10.
Frame frameOf(Layout layout) {
    if (layout == Layout::review) return {16, 16, 10, 3, 0, true};
    return {6, 0, 3, 2, 10, false};
}

QFont weighted(QFont f, QFont::Weight w) {
    f.setWeight(w);
    return f;
}
// Both measuring and painting take their fonts from these helpers; a font changed in one place
// alone would make text overflow its rectangle.
QFont titleFont(Layout layout) {
    return weighted(textFont(TextStyle::callout), layout == Layout::review ? QFont::Bold : QFont::Medium);
}
QFont reasonFont() { return textFont(TextStyle::caption); }
QFont pathFont() { return textFont(TextStyle::caption2); }
QFont sizeFont(Layout layout) {
    return layout == Layout::review ? textFont(TextStyle::callout) : weighted(textFont(TextStyle::body), QFont::Bold);
}
QFont buttonFont() { return textFont(TextStyle::body); }

// The file-manager button: the symbol's side, and the button's height.
int buttonSide() { return QFontMetrics(buttonFont()).ascent() + 4; }
// The taller of the symbol and a line of text, plus a pixel above and below: with an ascent of 12
// and a font height of 15, the side is 16 and the button 18 high.
int buttonHeight() { return std::max(buttonSide(), QFontMetrics(buttonFont()).height()) + 2; }

constexpr int kWrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
// Marks stacked above a capital may rise out of a text's box: never cut them off.
constexpr int kLine = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip;

// A one-line text's box: its font's height, taller when marks stacked on a letter rise
// above the font's ascent; `above` is how far they do.
struct LineBox {
    int height;
    int above;
};
// A tight bounding rectangle has a negative top above the baseline. With an ascent of 12 and a
// font height of 16, a text reaching up to -15 gives above = 3 and a height of 19; a text within
// the ascent gives above = 0.
LineBox lineBox(const QFontMetrics& fm, const QString& text) {
    const int above = std::max(0, -fm.tightBoundingRect(text).top() - fm.ascent());
    return {fm.height() + above, above};
}

// Called once to measure and again to paint, where labels and rectangles are matched by position,
// so the order must depend on the row's data alone.
QStringList pillsOf(const QModelIndex& index, Layout layout) {
    QStringList pills;
    if (layout == Layout::review) return pills;
    if (index.data(FindingsModel::OrphanRole).toBool()) pills << Vantrel::tr("CHƯA XÁC ĐỊNH");
    if (index.data(FindingsModel::InUseRole).toBool()) pills << Vantrel::tr("TẠM KHOÁ");
    return pills;
}

// The line under a review row's reason for a finding in use.
QString inUseNote(const QModelIndex& index, Layout layout) {
    if (layout != Layout::review || !index.data(FindingsModel::InUseRole).toBool()) return {};
    return Vantrel::tr("Đang được dùng — chưa thể chọn.");
}

// A size hint may be asked for before the row has a rectangle. The viewport's width stands in for
// it then, and 400 when there is no item view either.
int rowWidth(const QStyleOptionViewItem& option) {
    if (option.rect.width() > 0) return option.rect.width();
    if (auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) return view->viewport()->width();
    return 400;
}

// Where everything of a row goes, from its top-left corner and width.
struct RowLayout {
    QRect lead, title, reason, path, note, size, trail;
    QList<QRect> pills;
    int titleAbove = 0;
    int height = 0;  // without the gap below
};

// The measures of a text, taken once. Old ones go once there are many.
template <typename Key, typename Measure>
auto measured(QHash<Key, decltype(std::declval<Measure>()())>& known, const Key& key, Measure measure) {
    if (const auto it = known.constFind(key); it != known.cend()) return *it;
    // The cache is dropped whole instead of tracking age, which costs one round of measuring
    // again. Results are returned by value, so clearing leaves no caller with a dangling
    // reference.
    if (known.size() > 20000) known.clear();
    const auto value = measure();
    known.insert(key, value);
    return value;
}

// Places the columns from the outside in: lead and trailing first, then the size text against the
// trailing column, and the text block in what remains between them. The lines are then stacked
// from the top, each starting from the bottom of the one before, and the height follows from the
// tallest column.
RowLayout layoutRow(const QPoint& origin, int width, const QModelIndex& index, Layout layout,
                    FindingDelegate::TextMeasures& measures) {
    const Frame frame = frameOf(layout);
    RowLayout l;
    // hitRects ignores the height, so 1 will do here. Starting from its result keeps the painted
    // columns on the areas that answer clicks.
    const FindingDelegate::Hits hits = FindingDelegate::hitRects(QRect(origin, QSize(width, 1)), layout);
    l.trail = hits.trail;
    const auto lead = RowLead(index.data(FindingsModel::LeadRole).toInt());
    // Both kinds of box fill the whole 22 by 20 lead area; a symbol is a 14-pixel square centred
    // in the column, (22 - 14) / 2 = 4 pixels in. With no lead the rectangle stays empty.
    const bool box = lead == RowLead::checkbox || lead == RowLead::lockedBox;
    if (box)
        l.lead = hits.lead;
    else if (lead != RowLead::none)
        l.lead = QRect(hits.lead.x() + (kLeadW - kSymbol) / 2, hits.lead.y(), kSymbol, kSymbol);
    // Only the file-manager button uses the full column and button height; other states get a
    // 14-pixel square, 2 pixels in.
    if (RowTrail(index.data(FindingsModel::TrailRole).toInt()) != RowTrail::reveal)
        l.trail = QRect(l.trail.x() + (kTrailW - kSymbol) / 2, l.trail.y(), kSymbol, kSymbol);

    const int top = origin.y() + frame.padY;
    const QFontMetrics sizeFm(sizeFont(layout));
    // As wide as a label of the text would be: its box, which can pass the advance.
    const QString sizeText = index.data(FindingsModel::SizeTextRole).toString();
    const int sizeW = measured(measures.sizes, sizeText, [&] {
        return sizeFm.boundingRect(QRect(0, 0, 1 << 16, 1 << 16), Qt::AlignLeft | Qt::AlignTop, sizeText).width();
    });
    // Measured from the untouched hit rectangle, since l.trail may have moved by 2 pixels; this
    // way the sizes of all rows end on the same edge.
    l.size = QRect(hits.trail.x() - kGap - sizeW, top, sizeW, sizeFm.height());

    const int textX = origin.x() + frame.padLeft + (lead == RowLead::none ? 0 : kLeadW + kGap);
    // For a review row 400 wide with a box and a size text 50 wide, the trailing column starts at
    // 366, the size at 306 and the text at 48, leaving 306 - 10 - 48 = 248. The floor of 40 keeps
    // a very narrow row from wrapping text into a zero or negative width, at the price of overlap.
    const int textW = std::max(40, l.size.x() - kGap - textX);

    // Title line: the title, centred on the line as a label would be, then its pills
    // along the top.
    const QFontMetrics titleFm(titleFont(layout));
    const QString title = index.data(Qt::DisplayRole).toString();
    // The point is just a pair here: x carries the title's advance, y how far its marks rise above
    // the ascent.
    const QPoint titleMeasure = measured(measures.titles, title, [&] {
        return QPoint(titleFm.horizontalAdvance(title), lineBox(titleFm, title).above);
    });
    l.titleAbove = titleMeasure.y();
    int lineH = titleFm.height() + titleMeasure.y();
    int pillsW = 0;
    QList<QSize> pillSizes;
    // The pills are sized before any is placed, because the title's width depends on their total.
    for (const QString& p : pillsOf(index, layout)) {
        pillSizes << pillSize(p);
        pillsW += kPillGap + pillSizes.last().width();
        lineH = std::max(lineH, pillSizes.last().height());
    }
    // Pills keep their full width and the title gives way: with 248 pixels of text width and 74
    // for pills and gaps, a title of 200 gets 174 and is shortened when painted.
    const int titleW = std::min(titleMeasure.x(), std::max(0, textW - pillsW));
    l.title = QRect(textX, top, titleW, lineH);
    // QRect::right() is the last pixel inside, so the next free one is one further; the same holds
    // for the bottom() + 1 sums below.
    int x = l.title.right() + 1;
    for (const QSize& s : std::as_const(pillSizes)) {
        x += kPillGap;
        l.pills << QRect(QPoint(x, top), s);
        x += s.width();
    }

    const QFontMetrics reasonFm(reasonFont());
    const QString reason = index.data(FindingsModel::ReasonRole).toString();
    auto wrappedHeight = [&](const QString& text) {
        // The width is part of the key, because the same text wraps to a different height in
        // another width. The height of 1 << 20 leaves the wrapping unbounded.
        return measured(measures.wrapped, std::pair(textW, text),
                        [&] { return reasonFm.boundingRect(QRect(0, 0, textW, 1 << 20), kWrap, text).height(); });
    };
    // An empty reason gets no height, though the line gap on either side of it stays.
    const int reasonH = reason.isEmpty() ? 0 : wrappedHeight(reason);
    const int pathH = QFontMetrics(pathFont()).height();
    int bottom;  // below the last line
    if (layout == Layout::review) {
        // Title, path, reason, and the note of a finding in use.
        l.path = QRect(textX, l.title.bottom() + 1 + frame.lineGap, textW, pathH);
        l.reason = QRect(textX, l.path.bottom() + 1 + frame.lineGap, textW, reasonH);
        bottom = l.reason.bottom() + 1;
        const QString note = inUseNote(index, layout);
        if (!note.isEmpty()) {
            l.note = QRect(textX, bottom + frame.lineGap, textW, wrappedHeight(note));
            bottom = l.note.bottom() + 1;
        }
    } else {
        // Title, reason, path.
        l.reason = QRect(textX, top + lineH + frame.lineGap, textW, reasonH);
        l.path = QRect(textX, l.reason.bottom() + 1 + frame.lineGap, textW, pathH);
        bottom = l.path.bottom() + 1;
    }

    // A row with little text still has to hold its box, size and button. With a content height of
    // 60, a review row comes to 10 + 60 + 10 + 1 = 81 and a compact one to 3 + 60 + 3 = 66.
    const int content = std::max({bottom - top, l.lead.height(), l.size.height(), l.trail.height()});
    l.height = frame.padY + content + frame.padY + (frame.divider ? 1 : 0);
    return l;
}

bool isLastRow(const QModelIndex& index) { return index.row() + 1 >= index.model()->rowCount(index.parent()); }

}  // namespace

FindingDelegate::FindingDelegate(QAbstractItemView* view, Layout layout)
    : QAbstractItemDelegate(view), view_(view), layout_(layout) {
    // One step of 30 degrees every 50 ms makes a full turn in 12 steps, or 600 ms. The timer is
    // not started here but by the first paint that needs it.
    spin_.setInterval(50);
    connect(&spin_, &QTimer::timeout, this, &FindingDelegate::turn);
}

// Depends on the row's position and width alone, so a click can be tested without measuring text.
// In a review row at x 0 and 400 wide, the lead area starts at 16 and the trailing one at 400 - 16
// - 18 = 366; in a compact row at 6 and 382.
FindingDelegate::Hits FindingDelegate::hitRects(const QRect& rowRect, Layout layout) {
    const Frame frame = frameOf(layout);
    const int top = rowRect.y() + frame.padY;
    return {QRect(rowRect.x() + frame.padLeft, top, kLeadW, kBoxH),
            QRect(rowRect.x() + rowRect.width() - frame.padRight - kTrailW, top, kTrailW, buttonHeight())};
}

void FindingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The height of option.rect is not passed on: in the compact layout it includes the gap below
    // the row, which stays unpainted.
    const RowLayout l = layoutRow(option.rect.topLeft(), option.rect.width(), index, layout_, measures_);
    const bool dark = Theme::isDark(option.palette);
    const bool enabled = option.state & QStyle::State_Enabled;
    // The active group is used even while the window is inactive, so row text does not change
    // colour when the window loses activation.
    const QColor ink = option.palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    const QColor secondary = Theme::secondary.resolve(dark);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // Lead column.
    switch (RowLead(index.data(FindingsModel::LeadRole).toInt())) {
    case RowLead::lock: paintSymbol(*painter, l.lead, QStringLiteral("lock.fill"), secondary); break;
    case RowLead::marker: paintSymbol(*painter, l.lead, QStringLiteral("info.circle"), secondary); break;
    case RowLead::hourglass:
        paintSymbol(*painter, l.lead, QStringLiteral("hourglass"), Theme::yellow.resolve(dark));
        break;
    case RowLead::none: break;
    case RowLead::checkbox:
    case RowLead::lockedBox: {
        // The platform's tick box, as a SelectionCheckbox draws it; one that cannot be
        // ticked is drawn disabled.
        QStyleOptionButton box;
        box.rect = l.lead;
        box.palette = option.palette;
        box.direction = option.direction;
        box.fontMetrics = option.fontMetrics;
        box.styleObject = nullptr;
        // Only these states reach the box; selection and hover of the row are dropped, so they do
        // not alter how the box looks.
        box.state = option.state & (QStyle::State_Enabled | QStyle::State_Active | QStyle::State_HasFocus |
                                    QStyle::State_KeyboardFocusChange);
        if (RowLead(index.data(FindingsModel::LeadRole).toInt()) == RowLead::lockedBox) {
            box.state &= ~QStyle::State_Enabled;
            // Clearing the state flag does not change which colours the palette hands out; the
            // group has to be switched as well.
            box.palette.setCurrentColorGroup(QPalette::Disabled);
        }
        box.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        paintTickBox(*painter, box, option.widget);
        break;
    }
    }

    // Title and pills.
    const QString title = index.data(Qt::DisplayRole).toString();
    const QFontMetrics titleFm(titleFont(layout_));
    painter->setFont(titleFont(layout_));
    painter->setPen(ink);
    const bool fits = titleFm.horizontalAdvance(title) <= l.title.width();
    // The top is lowered by the room reserved for stacked marks, so the letters are centred in the
    // rest of the line and the marks rise into the space above.
    painter->drawText(QRectF(l.title).adjusted(0, l.titleAbove, 0, 0), kLine,
                      fits ? title : titleFm.elidedText(title, Qt::ElideRight, l.title.width()));
    const QStringList pills = pillsOf(index, layout_);
    for (qsizetype i = 0; i < pills.size() && i < l.pills.size(); ++i)
        paintPill(*painter, l.pills[i], pills[i], Theme::yellow, dark);

    // Reason, wrapped; path on one line, shortened in the middle.
    painter->setPen(secondary);
    painter->setFont(reasonFont());
    // Must use the same font and wrap flags as layoutRow did when it measured this text, or the
    // lines would not fit the height reserved for them.
    painter->drawText(l.reason, kWrap | Qt::TextDontClip, index.data(FindingsModel::ReasonRole).toString());
    painter->setFont(pathFont());
    const QFontMetrics pathFm(pathFont());
    painter->drawText(
        l.path, kLine,
        pathFm.elidedText(index.data(FindingsModel::DisplayPathRole).toString(), Qt::ElideMiddle, l.path.width()));
    if (const QString note = inUseNote(index, layout_); !note.isEmpty()) {
        painter->setFont(reasonFont());
        painter->setPen(Theme::yellow.resolve(dark));
        painter->drawText(l.note, kWrap | Qt::TextDontClip, note);
    }

    // Size.
    painter->setFont(sizeFont(layout_));
    painter->setPen(ink);
    painter->drawText(l.size, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                      index.data(FindingsModel::SizeTextRole).toString());

    // Trailing column.
    switch (RowTrail(index.data(FindingsModel::TrailRole).toInt())) {
    case RowTrail::removing:
        paintActivity(*painter, l.trail, ink, angle_);
        // Painting a row under removal is what starts the animation, so nothing has to announce a
        // removal, and a view that comes back on show resumes by itself.
        if (!spin_.isActive()) spin_.start();
        break;
    case RowTrail::waiting: paintSymbol(*painter, l.trail, QStringLiteral("clock"), secondary); break;
    case RowTrail::reveal: {
        const int side = buttonSide();
        // The symbol's side grows with the font while the column stays 18 wide: a side of 16 fits
        // from the second pixel on, one of 18 would stick out by a pixel and is cut here.
        painter->setClipRect(l.trail);
        paintSymbol(*painter, QRectF(l.trail.x() + 1, l.trail.y() + (l.trail.height() - side) / 2.0, side, side),
                    QStringLiteral("folder"), secondary);
        break;
    }
    }
    // The divider lies outside the trailing column and would vanish under its clip.
    painter->setClipping(false);
    if (frameOf(layout_).divider) {
        // The last pixel line of the row, the one layoutRow adds to the height when there is a
        // divider.
        const int y = option.rect.bottom();
        painter->setRenderHint(QPainter::Antialiasing, false);
        // Inset like the content, so it stays clear of a card's rounded corners.
        const Frame frame = frameOf(layout_);
        painter->fillRect(
            QRect(option.rect.left() + frame.padLeft, y, option.rect.width() - frame.padLeft - frame.padRight, 1),
            Theme::ink.opacity(0.1).resolve(dark));
    }
    painter->restore();
}

// Covers the fields rowHeight fills in; keys that compare equal must hash equal, so hash nothing
// here that the comparison leaves out.
size_t qHash(const FindingDelegate::RowKey& key, size_t seed) {
    return qHashMulti(seed, key.width, key.lead, key.trail, key.orphan, key.inUse, key.title, key.reason, key.size);
}

int FindingDelegate::rowHeight(int width, const QModelIndex& index) const {
    // Holds the row data that can change the height. The path is left out because it takes one
    // line whatever its length. Any new data that affects the layout has to join the key, or rows
    // would get the height of a different one.
    const RowKey key{width,
                     index.data(FindingsModel::LeadRole).toInt(),
                     index.data(FindingsModel::TrailRole).toInt(),
                     index.data(FindingsModel::OrphanRole).toBool(),
                     index.data(FindingsModel::InUseRole).toBool(),
                     index.data(Qt::DisplayRole).toString(),
                     index.data(FindingsModel::ReasonRole).toString(),
                     index.data(FindingsModel::SizeTextRole).toString()};
    if (const auto known = heights_.constFind(key); known != heights_.cend()) return *known;
    // Old heights go once there are many (rows gone, widths left behind).
    if (heights_.size() > 50000) heights_.clear();
    // The origin does not matter for the height, so one cached value serves rows at every
    // position.
    const int height = layoutRow(QPoint(0, 0), width, index, layout_, measures_).height;
    heights_.insert(key, height);
    return height;
}

QSize FindingDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int width = rowWidth(option);
    // The gap is added outside the cache because it depends on the row's place in the list: a
    // compact row of 66 asks for 76, but for 66 when it is last.
    return {width, rowHeight(width, index) + (isLastRow(index) ? 0 : frameOf(layout_).rowGap)};
}

// Returns true when the event is used up here and false to leave it to the view. Clicks count in
// the lead and trailing areas, keys just for ticking.
bool FindingDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) {
    // The model decides through its flags whether a row can be ticked; mouse and keyboard both
    // obey this one test.
    const bool checkable = index.flags() & Qt::ItemIsUserCheckable;
    auto toggle = [&] {
        const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        model->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    };
    switch (event->type()) {
    // A press is left to the view, which makes the row current (the keyboard goes on
    // from there); the release acts, and a double click is no second action.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        const Hits hits = hitRects(option.rect, layout_);
        const QPoint at = mouse->position().toPoint();
        const bool release = event->type() == QEvent::MouseButtonRelease;
        if (checkable && hits.lead.contains(at)) {
            if (release) toggle();
            return true;
        }
        // The area acts only while it shows the button. PathRole is what gets opened, whereas
        // DisplayPathRole serves the painted line and its tip; a failure comes back through the
        // callback as the revealFailed signal.
        if (RowTrail(index.data(FindingsModel::TrailRole).toInt()) == RowTrail::reveal && hits.trail.contains(at)) {
            if (release)
                revealItem(index.data(FindingsModel::PathRole).toString(), this,
                           [this](const QString& message) { Q_EMIT revealFailed(message); });
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (!checkable || (key != Qt::Key_Space && key != Qt::Key_Select)) return false;
        toggle();
        return true;
    }
    default: return false;
    }
}

bool FindingDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    // Laid out again from the same inputs as in paint, so the tip belongs to what is visible under
    // the pointer. A row without a lead has an empty rectangle there, which contains no point.
    const RowLayout l = layoutRow(option.rect.topLeft(), option.rect.width(), index, layout_, measures_);
    const QString title = index.data(Qt::DisplayRole).toString();
    QString tip;
    QRect over;
    if (l.lead.contains(event->pos())) {
        tip = rowLeadTip(RowLead(index.data(FindingsModel::LeadRole).toInt()));
        over = l.lead;
    } else if (l.trail.contains(event->pos())) {
        tip = rowTrailTip(RowTrail(index.data(FindingsModel::TrailRole).toInt()), title);
        over = l.trail;
    } else if (l.path.contains(event->pos())) {
        // The painted path may be shortened in the middle; the tip gives it in full.
        tip = index.data(FindingsModel::DisplayPathRole).toString();
        over = l.path;
    }
    return showRowTip(event, view, tip, over);
}

void FindingDelegate::turn() {
    angle_ = (angle_ + 30) % 360;
    QAbstractItemModel* model = view_->model();
    bool any = false;
    // Without a model the count is 0, so the loop is skipped and the timer stops below. Only rows
    // under removal are repainted, not the whole view.
    for (int row = 0, n = model ? model->rowCount() : 0; row < n; ++row) {
        const QModelIndex index = model->index(row, 0);
        if (RowTrail(index.data(FindingsModel::TrailRole).toInt()) != RowTrail::removing) continue;
        any = true;
        view_->update(index);
    }
    // Stopping is final only until the next paint of a row under removal, which starts the timer
    // again; a hidden view therefore costs no ticks.
    if (!any || !view_->isVisible()) spin_.stop();
}

}  // namespace vantrel
