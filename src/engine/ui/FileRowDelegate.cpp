#include "engine/ui/FileRowDelegate.h"

#include "core/Tr.h"
#include "engine/BasketEdits.h"
#include "engine/FileRowRoles.h"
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

#include <algorithm>

namespace vantrel {

namespace {

using Kind = FileRowDelegate::Kind;

// Columns and gaps of a row, in device-independent pixels.
constexpr int kPadX = 16;      // left and right of the row's content
constexpr int kPadY = 10;      // above and below it
constexpr int kGap = 12;       // between items
constexpr int kLeadW = 22;     // the tick box column (large files)
constexpr int kBoxH = 20;      // the tick box
constexpr int kKindW = 20;     // the kind symbol column (large files)
constexpr int kEntryW = 22;    // the folder or file symbol column (basket)
constexpr int kSymbol = 16;    // the symbols of those columns
constexpr int kSizeW = 80;     // the size column
constexpr int kOpenedW = 110;  // the last-opened column (large files)
constexpr int kButton = 20;    // each button at the end of a row
constexpr int kButtonSymbol = 15;
constexpr int kLineGap = 2;  // between the name, path and advice lines
constexpr int kPillGap = 6;  // between the name and its pill

QFont weighted(QFont f, QFont::Weight w) {
    f.setWeight(w);
    return f;
}

QFont nameFont() { return textFont(TextStyle::body); }
QFont pathFont() { return textFont(TextStyle::caption); }
QFont adviceFont() { return textFont(TextStyle::caption2); }

// A line's height: its font's, taller by how far marks stacked on a capital rise above
// the ascent (Vietnamese stacks two), so that no row is cut off at its top.
int lineHeight(const QFont& font) {
    const QFontMetrics fm(font);
    return fm.height() + std::max(0, -fm.tightBoundingRect(stackedMarksSample()).top() - fm.ascent());
}

int rowHeight() {
    const int nameH = std::max(lineHeight(nameFont()), pillSize(QStringLiteral("X")).height());
    return kPadY + nameH + kLineGap + lineHeight(pathFont()) + kLineGap + lineHeight(adviceFont()) + kPadY;
}

QString nameOf(const QModelIndex& index) { return index.data(Qt::DisplayRole).toString(); }

// The name with the rule's pill, the "~/" path, the advice; the pointer over one shows
// it whole.
QList<RowLine> textLines() {
    RowLine name;
    name.text = roleText(Qt::DisplayRole);
    name.font = nameFont();
    name.fit = RowLine::Fit::elideMiddle;
    name.marks = RowLine::Marks::font;
    name.reservePill = true;
    name.pillGap = kPillGap;
    name.pills = [](const QModelIndex& index) {
        const QVariant level = index.data(FileRow::LevelRole);
        if (!level.isValid()) return QList<RowPill>{};
        return QList<RowPill>{{levelName(Level(level.toInt())), levelColor(Level(level.toInt()))}};
    };
    name.tip = true;
    RowLine path;
    path.text = roleText(FileRow::DisplayPathRole);
    path.font = pathFont();
    path.color = Theme::secondary;
    path.fit = RowLine::Fit::elideMiddle;
    path.marks = RowLine::Marks::font;
    path.belowMarks = false;
    path.tip = true;
    RowLine advice = path;
    advice.text = roleText(FileRow::AdviceRole);
    advice.font = adviceFont();
    advice.fit = RowLine::Fit::elideRight;
    return {name, path, advice};
}

BasketMark markOf(const QModelIndex& index) { return BasketMark(index.data(FileRow::BasketRole).toInt()); }

RowCell button(RowLook (*look)(const QModelIndex&)) {
    RowCell cell;
    cell.width = kButton;
    cell.height = kButton;
    cell.gap = kGap;
    cell.look = look;
    return cell;
}

RowLook buttonLook(const QString& symbol, RowColor color, const QString& tip) {
    RowLook look = symbolLook(symbol, color);
    look.side = kButtonSymbol;
    look.tip = tip;
    look.acts = true;
    return look;
}

// The large file's basket button, where the path can go into the basket or come out.
RowLook basketLook(const QModelIndex& index) {
    const BasketMark mark = markOf(index);
    if (mark == BasketMark::unavailable) return {};
    const BasketButtonLook button = basketButtonLook(mark, index.data(FileRow::BasketCoverRole).toString());
    RowLook look;
    look.kind = RowLook::Kind::custom;
    look.tip = button.tip;
    // The button acts only where it can be used.
    look.acts = mark == BasketMark::add || mark == BasketMark::remove;
    look.paint = [button](QPainter& painter, const QRect& cell, const QModelIndex&, const RowPaint& rp) {
        BasketButtonLook shown = button;
        shown.enabled = shown.enabled && rp.enabled;
        paintBasketButton(painter, QRectF(cell), shown, rp.dark);
    };
    return look;
}

// The tick box, or the lock of a file under a never rule.
RowLook leadLook(const QModelIndex& index) {
    RowLook look;
    if (!index.data(FileRow::LockedRole).toBool()) {
        look.kind = RowLook::Kind::tick;
        return look;
    }
    look.kind = RowLook::Kind::custom;
    look.paint = [](QPainter& painter, const QRect& cell, const QModelIndex&, const RowPaint& rp) {
        paintSymbol(painter, QRectF(cell.center().x() - 7, cell.center().y() - 7, 14, 14),
                    QStringLiteral("lock.fill"), Theme::secondary.resolve(rp.dark));
    };
    return look;
}

RowCell textColumn(int width, QFont font, RowColor color, int role) {
    RowCell cell;
    cell.width = width;
    cell.gap = kGap;
    cell.font = std::move(font);
    cell.align = Qt::AlignRight | Qt::AlignVCenter;
    cell.look = [color, role](const QModelIndex& index) {
        return textLook(index.data(role).toString(), color);
    };
    return cell;
}

}  // namespace

QString fileKindSymbol(FileKind kind) {
    switch (kind) {
    case FileKind::video: return QStringLiteral("film");
    case FileKind::installer: return QStringLiteral("shippingbox");
    case FileKind::archive: return QStringLiteral("doc.zipper");
    case FileKind::diskImage: return QStringLiteral("opticaldiscdrive");
    case FileKind::other: break;
    }
    return QStringLiteral("doc");
}

RowColumns fileRowColumns(Kind kind, FileRowDelegate::TrailAction trail) {
    const bool large = kind == Kind::largeFile;
    RowColumns c;
    c.pad = QMargins(kPadX, kPadY, kPadX, kPadY);
    c.align = RowAlign::centre;
    c.lineGap = kLineGap;
    c.minTextWidth = 40;
    c.divider = RowColumns::Divider::full;
    c.dividerColor = Theme::line;
    c.fixedHeight = rowHeight;

    if (large) {
        RowCell lead;
        lead.width = kLeadW;
        lead.height = kBoxH;
        lead.gap = kGap;
        lead.look = leadLook;
        lead.action.kind = RowAction::Kind::toggle;
        c.lead << lead;
    }
    RowCell symbol;
    symbol.width = large ? kKindW : kEntryW;
    symbol.height = kSymbol;
    symbol.gap = kGap;
    symbol.look = [large](const QModelIndex& index) {
        const QString name = large ? fileKindSymbol(FileKind(index.data(FileRow::KindRole).toInt()))
                             : index.data(FileRow::FolderRole).toBool() ? QStringLiteral("folder.fill")
                                                                        : QStringLiteral("doc");
        return symbolLook(name, Theme::lightBlue);
    };
    c.lead << symbol;

    RowCell last = button(large ? basketLook : [](const QModelIndex& index) {
        return buttonLook(QStringLiteral("xmark.circle"), Theme::secondary,
                          Vantrel::tr("Bỏ khỏi giỏ chờ xoá") + QStringLiteral(" · ") + nameOf(index));
    });
    last.action = {RowAction::Kind::call, 0, std::move(trail)};
    RowCell reveal = button([](const QModelIndex& index) {
        return buttonLook(QStringLiteral("magnifyingglass"), std::nullopt,
                          Vantrel::tr("Mở trong Finder") + QStringLiteral(" · ") + nameOf(index));
    });
    reveal.action = {RowAction::Kind::reveal, FileRow::PathRole, {}};
    c.trail << last << reveal;
    if (large)
        c.trail << textColumn(kOpenedW, textFont(TextStyle::caption), Theme::secondary, FileRow::OpenedTextRole);
    c.trail << textColumn(kSizeW, weighted(textFont(TextStyle::body), QFont::Bold), Theme::lightBlue,
                          FileRow::SizeTextRole);

    c.lines = textLines();
    return c;
}

FileRowDelegate::FileRowDelegate(Kind kind, TrailAction trail, QAbstractItemView* view)
    : RowDelegate(fileRowColumns(kind, std::move(trail)), view) {}

FileRowDelegate::Hits FileRowDelegate::hitRects(Kind kind, const QRect& rowRect) {
    const RowColumns c = fileRowColumns(kind, {});
    return {kind == Kind::largeFile ? cellRect(c, rowRect, true, 0) : QRect(), cellRect(c, rowRect, false, 1),
            cellRect(c, rowRect, false, 0)};
}

}  // namespace vantrel
