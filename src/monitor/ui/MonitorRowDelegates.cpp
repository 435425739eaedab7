/*
 * Describes the rows of three lists as RowColumns values: cells at the leading and trailing edges,
 * and lines of text between them. The `look` functions run per index and read the model's roles,
 * so one description serves every row of its list. The quit and eject callbacks are moved into
 * their button cells. Only the volume's usage bar is painted by hand here; the rest is left to the
 * kit.
 */
#include "monitor/ui/MonitorRowDelegates.h"

#include "core/Tr.h"
#include "kit/RowButton.h"
#include "kit/TextStyle.h"
#include "monitor/MonitorRows.h"

#include <QFontMetrics>
#include <QPainter>

namespace vantrel {

namespace {

constexpr int kButtonHeight = 26;

QFont boldOf(TextStyle style) {
    QFont font = textFont(style);
    font.setWeight(QFont::Bold);
    return font;
}

// The kit's light button in a row, 26 high: in the whole width of its cell, or as wide as
// its label with 16 beside it.
RowButton lightButton(const QString& title, std::optional<QString> icon, int width = 0) {
    return RowButton{title, std::move(icon), RowButton::Kind::ghost, Theme::blue, 16, QSize(width, kButtonHeight)};
}

}  // namespace

// The size cell is given no width, unlike the columns of the processor list. Its text comes from
// the model ready to show.
RowColumns memoryRowColumns() {
    RowColumns c;
    c.pad = QMargins(0, 2, 0, 2);
    c.gap = 8;
    c.align = RowAlign::centre;
    RowCell size;
    size.font = boldOf(TextStyle::callout);
    size.align = Qt::AlignRight | Qt::AlignVCenter;
    size.look = [](const QModelIndex& index) {
        return textLook(index.data(HeaviestRowsModel::SizeTextRole).toString());
    };
    c.trail << size;
    RowLine name;
    name.text = roleText(Qt::DisplayRole);
    name.font = textFont(TextStyle::callout);
    c.lines << name;
    return c;
}

RowColumns processorRowColumns(std::function<void(const QModelIndex&)> quit) {
    RowColumns c;
    c.pad = QMargins(0, 2, 0, 2);
    c.gap = 8;
    c.align = RowAlign::centre;
    // The button's 26 plus the 2 of padding above and below, so each row is 30 high whether it
    // holds a button or the "hệ thống" text.
    c.fixedHeight = [] { return kButtonHeight + 4; };

    RowCell action;
    action.width = 80;
    action.height = kButtonHeight;
    action.font = textFont(TextStyle::caption);
    action.align = Qt::AlignCenter;
    // Chosen per row, between plain text and a button as wide as the cell (80), so the share
    // column beside it stays in line from row to row.
    action.look = [](const QModelIndex& index) {
        if (!index.data(HeaviestRowsModel::QuittableRole).toBool())
            return textLook(Vantrel::tr("hệ thống"), Theme::secondary);
        return rowButtonLook(lightButton(Vantrel::tr("Thoát"), std::nullopt, 80));
    };
    action.gap = 8;
    action.action = {RowAction::Kind::call, 0, std::move(quit)};
    RowCell cpu;
    cpu.width = 70;
    cpu.font = boldOf(TextStyle::body);
    cpu.align = Qt::AlignRight | Qt::AlignVCenter;
    cpu.gap = 8;
    cpu.look = [](const QModelIndex& index) {
        return textLook(index.data(HeaviestRowsModel::CpuTextRole).toString(),
                        index.data(HeaviestRowsModel::CpuHighRole).toBool() ? RowColor(Theme::yellow) : std::nullopt);
    };
    RowCell count;
    count.font = textFont(TextStyle::caption);
    count.keepsRoom = false;
    count.look = [](const QModelIndex& index) {
        return textLook(index.data(HeaviestRowsModel::CountTextRole).toString(), Theme::secondary);
    };
    // Trailing cells are listed from the right edge inwards: the action is outermost, then the
    // share, then the count next to the name. Their order here sets the order on screen. The
    // page's column header also counts on the action's 80 plus its gap of 8.
    c.trail << action << cpu << count;

    RowLine name;
    name.text = roleText(Qt::DisplayRole);
    name.font = textFont(TextStyle::body);
    name.tip = true;
    c.lines << name;
    return c;
}

RowColumns deviceRowColumns(std::function<void(const QModelIndex&)> eject) {
    RowColumns c;
    c.pad = QMargins(0, 4, 0, 4);
    c.gap = 8;
    c.align = RowAlign::centre;
    c.lineGap = 2;

    RowCell icon;
    icon.width = 28;
    icon.height = 28;
    icon.gap = 10;
    icon.look = [](const QModelIndex&) { return symbolLook(QStringLiteral("externaldrive"), Theme::lightBlue); };
    c.lead << icon;

    const RowCell button =
        rowButtonCell(lightButton(Vantrel::tr("Tháo"), QStringLiteral("eject")), 12, std::move(eject));
    RowCell usage;
    usage.width = 180;
    // Room for the text, a gap of 4 and the bar's 6. With a caption font 14 high the cell is 24:
    // text from 0 to 14, bar from 18 to 24.
    usage.height = QFontMetrics(textFont(TextStyle::caption)).height() + 10;
    usage.gap = 8;
    usage.keepsRoom = false;
    usage.look = [](const QModelIndex& index) {
        const QString text = index.data(DeviceRowsModel::UsageTextRole).toString();
        // With no usage text the look keeps its defaults, so neither text nor bar is set up for
        // that volume.
        if (text.isEmpty()) return RowLook{};
        RowLook look;
        look.kind = RowLook::Kind::custom;
        // Captures the text by value, because the function outlives the call that made it. The
        // fraction is read from the index handed in at painting, which hides the outer one of the
        // same name.
        look.paint = [text](QPainter& painter, const QRect& cell, const QModelIndex& index, const RowPaint& rp) {
            // The painter is shared with the rest of the row, so the font, pen, brush and
            // antialiasing set below must be undone at the end.
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            const QFont font = textFont(TextStyle::caption);
            const int textHeight = QFontMetrics(font).height();
            painter.setFont(font);
            painter.setPen(rp.ink);
            painter.drawText(QRect(cell.x(), cell.y(), cell.width(), textHeight), Qt::AlignRight | Qt::AlignVCenter,
                             text);
            // QRect::bottom() is y + height - 1, so the 1 is added back to make the bar end
            // exactly at the cell's lower edge.
            const QRectF bar(cell.x(), cell.bottom() - 6 + 1, cell.width(), 6);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::ink.opacity(0.08).resolve(rp.dark));
            painter.drawRoundedRect(bar, 3, 3);
            const double used = std::clamp(index.data(DeviceRowsModel::UsedFractionRole).toDouble(), 0.0, 1.0);
            if (used > 0) {
                painter.setBrush(Theme::blue.resolve(rp.dark));
                // At least 6 wide, twice the corner radius, so a small share still shows as a full
                // dot: 1 % of 180 would be 1.8. A share of zero leaves just the track.
                painter.drawRoundedRect(QRectF(bar.x(), bar.y(), std::max(bar.width() * used, 6.0), 6), 3, 3);
            }
            painter.restore();
        };
        return look;
    };
    c.trail << button << usage;

    RowLine name;
    name.text = roleText(Qt::DisplayRole);
    name.font = boldOf(TextStyle::body);
    RowLine path;
    path.text = roleText(DeviceRowsModel::PathRole);
    path.font = textFont(TextStyle::caption);
    path.color = Theme::secondary;
    // Cutting in the middle keeps both the start of the mount path and its last folder readable.
    path.fit = RowLine::Fit::elideMiddle;
    path.tip = true;
    c.lines << name << path;
    return c;
}

}  // namespace vantrel
