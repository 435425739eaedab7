/*
 * Describes an application row as data for the shared RowDelegate, which does the layout and
 * painting: an icon in front, two lines of text in the middle and the size at the end. Vendor
 * headers leave this scheme and are painted whole by a function of their own. The callbacks read
 * what they show from the index's roles and keep no state between rows, and a click passes the
 * row's path to the function the owner supplied.
 */
#include "apps/ui/AppRowDelegate.h"

#include "apps/AppRowsModel.h"
#include "core/Tr.h"
#include "kit/AppIcon.h"
#include "kit/Pill.h"
#include "kit/RowMeasures.h"
#include "kit/TextStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vantrel {

namespace {

constexpr int kPad = 8;     // around a row's content
constexpr int kGap = 10;    // between its parts
constexpr int kIcon = 32;   // the icon's frame
constexpr int kSymbol = 20; // the "app" symbol drawn in it
constexpr int kLineGap = 2;
constexpr int kSizeMost = 128;  // the size column's most width
constexpr int kPillGap = 6;
constexpr qreal kRadius = 8;

QFont nameFont() { return textFont(TextStyle::body); }
QFont captionFont() { return textFont(TextStyle::caption); }
QFont sizeFont() {
    QFont f = textFont(TextStyle::body);
    f.setWeight(QFont::Bold);
    return f;
}
QFont headerFont() {
    QFont f = textFont(TextStyle::caption);
    f.setWeight(QFont::Bold);
    return f;
}

// A line's height, taller by how far marks stacked on a capital rise above the ascent.
int appLineHeight(const QFont& font) {
    // Ink above the baseline has a negative top, so -top() is its rise. With a height of 16, an
    // ascent of 12 and ink rising 15, the line becomes 16 + 3 = 19; ink within the ascent adds
    // nothing.
    const QFontMetrics fm(font);
    return fm.height() + std::max(0, -fm.tightBoundingRect(stackedMarksSample()).top() - fm.ascent());
}

int appRowHeight() {
    // Counts a pill's height even for rows without one, so that rows with and without pills are
    // equally tall. With a name line of 19 and a caption line of 15, the text takes 19 + 2 + 15 =
    // 36, more than the icon's 32, and the row is 16 + 36 = 52.
    const int name = std::max(appLineHeight(nameFont()), pillSize(QStringLiteral("X")).height());
    return 2 * kPad + std::max(kIcon, name + kLineGap + appLineHeight(captionFont()));
}

bool isVendorHeader(const QModelIndex& index) {
    return AppRowsModel::RowKind(index.data(AppRowsModel::KindRole).toInt()) == AppRowsModel::RowKind::header;
}

void paintVendorHeader(QPainter& painter, const QRect& row, const QModelIndex& index, const RowPaint& rp) {
    const QFont font = headerFont();
    const int h = appLineHeight(font);
    // Sets the text 4 above the row's lower edge, nearer to the group it heads. QRect::bottom() is
    // the last pixel inside, hence the + 1: in a row from 0 with height 30 and a line of 16, the
    // text starts at 29 + 1 - 16 - 4 = 10.
    const QRect text(row.x() + 6, row.bottom() + 1 - h - 4, row.width() - 12, h);
    painter.setPen(Theme::secondary.resolve(rp.dark));
    painter.setFont(font);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    painter.setFont(captionFont());
    painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, index.data(AppRowsModel::HeaderValueRole).toString());
}

void paintHighlight(QPainter& painter, const QRect& row, const QModelIndex& index, const RowPaint& rp) {
    if (!index.data(AppRowsModel::HighlightRole).toBool()) return;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(row), kRadius, kRadius);
    // The painter is shared with the drawing that follows, so the antialiasing set here must not
    // stay on.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, Theme::ink.opacity(0.09).resolve(rp.dark));
    painter.restore();
}

}  // namespace

RowColumns appRowColumns(std::function<void(const QString& path)> choose) {
    RowColumns c;
    c.pad = QMargins(kPad, kPad, kPad, kPad);
    c.align = RowAlign::centre;
    c.lineGap = kLineGap;
    c.minTextWidth = 40;
    c.minTextRoom = 30;
    c.tickFocus = false;
    // Given as a function, not a number. It takes no index, so the height cannot depend on a row's
    // content.
    c.fixedHeight = appRowHeight;
    c.whole = isVendorHeader;
    c.paintWhole = paintVendorHeader;
    c.background = paintHighlight;

    RowCell icon;
    icon.width = kIcon;
    icon.height = kIcon;
    icon.gap = kGap;
    icon.look = [](const QModelIndex& index) {
        return appIconLook(index.data(AppRowsModel::IconNameRole).toString(), QStringLiteral("app"), kSymbol,
                           std::nullopt);
    };
    c.lead << icon;

    RowCell size;
    size.gap = kGap;
    size.font = sizeFont();
    size.align = Qt::AlignRight | Qt::AlignVCenter;
    // A long "not fully measured" wraps rather than crowd the name and its pills.
    size.maxWidth = kSizeMost;
    size.look = [](const QModelIndex& index) {
        const bool measured = index.data(AppRowsModel::MeasuredRole).toBool();
        // Yellow marks a size that was not fully measured, the colour the warnings in the panes
        // also use.
        return textLook(index.data(AppRowsModel::SizeTextRole).toString(), measured ? Theme::lightBlue : Theme::yellow);
    };
    c.trail << size;

    RowLine name;
    name.text = roleText(Qt::DisplayRole);
    name.font = nameFont();
    name.fit = RowLine::Fit::elideRight;
    name.marks = RowLine::Marks::font;
    name.reservePill = true;
    name.pillGap = kPillGap;
    name.pillAfterInk = true;
    name.tip = true;
    name.pills = [](const QModelIndex& index) {
        QList<RowPill> pills;
        // The role doubles as flag and label: an empty text means no pill. A row can carry both
        // pills, and this one then comes first.
        if (const QString external = index.data(AppRowsModel::ExternalRole).toString(); !external.isEmpty())
            pills << RowPill{external, Theme::purple};
        if (index.data(AppRowsModel::UnusedRole).toBool()) pills << RowPill{Vantrel::tr("ÍT DÙNG"), Theme::yellow};
        return pills;
    };
    RowLine used;
    used.text = roleText(AppRowsModel::DetailRole);
    used.font = captionFont();
    used.color = Theme::secondary;
    used.marks = RowLine::Marks::font;
    used.belowMarks = false;
    c.lines << name << used;

    c.rowAction.kind = RowAction::Kind::call;
    // The callback is moved into the lambda, so it lives as long as the columns do; an empty one
    // is allowed and makes a click do nothing.
    c.rowAction.call = [choose = std::move(choose)](const QModelIndex& index) {
        if (choose) choose(index.data(AppRowsModel::PathRole).toString());
    };
    c.rowTip = [](const QModelIndex& index) { return index.data(AppRowsModel::PathRole).toString(); };
    return c;
}

AppRowDelegate::AppRowDelegate(std::function<void(const QString& path)> choose, QAbstractItemView* view)
    : RowDelegate(appRowColumns(std::move(choose)), view) {}

}  // namespace vantrel
