#include "window/FileRowDelegate.h"

#include "core/Tr.h"
#include "engine/BasketEdits.h"
#include "engine/FileRowRoles.h"
#include "engine/Texts.h"
#include "kit/LevelColor.h"
#include "kit/Pill.h"
#include "kit/RevealItem.h"
#include "kit/RowTip.h"
#include "kit/SelectionCheckbox.h"
#include "kit/Symbols.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"
#include "window/BasketButton.h"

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
QFont sizeFont() { return weighted(textFont(TextStyle::body), QFont::Bold); }
QFont openedFont() { return textFont(TextStyle::caption); }

// A line's box: its font's height, taller by how far marks stacked on a capital rise
// above the ascent (Vietnamese stacks two), so that no row is cut off at its top.
struct LineBox {
    int height;
    int above;
};
LineBox lineBox(const QFont& font) {
    const QFontMetrics fm(font);
    const int above = std::max(0, -fm.tightBoundingRect(QStringLiteral("ỄẾỀỂẪẤ")).top() - fm.ascent());
    return {fm.height() + above, above};
}

constexpr int kLine = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip;

// Where the text stack of a row goes, from its top-left corner and width.
struct RowLayout {
    QRect lead, symbol, name, path, advice, size, opened, reveal, trail;
    int nameAbove = 0;
};

int rowHeight() {
    const int nameH = std::max(lineBox(nameFont()).height, pillSize(QStringLiteral("X")).height());
    return kPadY + nameH + kLineGap + lineBox(pathFont()).height + kLineGap + lineBox(adviceFont()).height + kPadY;
}

RowLayout layoutRow(FileRowDelegate::Kind kind, const QRect& row) {
    RowLayout l;
    const FileRowDelegate::Hits hits = FileRowDelegate::hitRects(kind, row);
    l.lead = hits.lead;
    l.reveal = hits.reveal;
    l.trail = hits.trail;
    const int centerY = row.y() + row.height() / 2;
    int x = row.x() + kPadX;
    if (kind == FileRowDelegate::Kind::largeFile) x = hits.lead.right() + 1 + kGap;
    const int symbolW = kind == FileRowDelegate::Kind::largeFile ? kKindW : kEntryW;
    l.symbol = QRect(x, centerY - kSymbol / 2, symbolW, kSymbol);
    const int textX = l.symbol.right() + 1 + kGap;

    int right = hits.reveal.x() - kGap;
    if (kind == FileRowDelegate::Kind::largeFile) {
        l.opened = QRect(right - kOpenedW, centerY - QFontMetrics(openedFont()).height() / 2, kOpenedW,
                         QFontMetrics(openedFont()).height());
        right = l.opened.x() - kGap;
    }
    l.size = QRect(right - kSizeW, centerY - QFontMetrics(sizeFont()).height() / 2, kSizeW,
                   QFontMetrics(sizeFont()).height());
    const int textW = std::max(40, l.size.x() - kGap - textX);

    const LineBox name = lineBox(nameFont());
    const int nameH = std::max(name.height, pillSize(QStringLiteral("X")).height());
    const int top = row.y() + (row.height() - (rowHeight() - 2 * kPadY)) / 2;
    l.nameAbove = name.above + (nameH - name.height) / 2;
    l.name = QRect(textX, top, textW, nameH);
    const LineBox path = lineBox(pathFont());
    l.path = QRect(textX, l.name.bottom() + 1 + kLineGap, textW, path.height);
    l.advice = QRect(textX, l.path.bottom() + 1 + kLineGap, textW, lineBox(adviceFont()).height);
    return l;
}

bool isLastRow(const QModelIndex& index) { return index.row() + 1 >= index.model()->rowCount(index.parent()); }

QString nameOf(const QModelIndex& index) { return index.data(Qt::DisplayRole).toString(); }

BasketMark markOf(const QModelIndex& index) { return BasketMark(index.data(FileRow::BasketRole).toInt()); }

// Draws `text` in `rect` on one line, shortened where it does not fit; returns whether it
// had to be.
bool drawLine(QPainter& painter, const QRect& rect, int above, const QString& text, Qt::TextElideMode mode) {
    const QFontMetrics fm(painter.font());
    const bool fits = fm.horizontalAdvance(text) <= rect.width();
    painter.drawText(QRectF(rect).adjusted(0, above, 0, 0), kLine,
                     fits ? text : fm.elidedText(text, mode, rect.width()));
    return !fits;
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

FileRowDelegate::FileRowDelegate(Kind kind, TrailAction trail, QAbstractItemView* view)
    : QAbstractItemDelegate(view), kind_(kind), trail_(std::move(trail)) {}

FileRowDelegate::Hits FileRowDelegate::hitRects(Kind kind, const QRect& rowRect) {
    const int centerY = rowRect.y() + rowRect.height() / 2;
    const int right = rowRect.x() + rowRect.width() - kPadX;
    const QRect trail(right - kButton, centerY - kButton / 2, kButton, kButton);
    const QRect reveal(trail.x() - kGap - kButton, trail.y(), kButton, kButton);
    QRect lead;
    if (kind == Kind::largeFile) lead = QRect(rowRect.x() + kPadX, centerY - kBoxH / 2, kLeadW, kBoxH);
    return {lead, reveal, trail};
}

void FileRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const RowLayout l = layoutRow(kind_, option.rect);
    const bool dark = Theme::isDark(option.palette);
    const bool enabled = option.state & QStyle::State_Enabled;
    const QColor ink = option.palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    const QColor secondary = Theme::secondary.resolve(dark);
    const QColor accent = Theme::lightBlue.resolve(dark);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // Lead: the tick box, or the lock of a file under a never rule.
    if (kind_ == Kind::largeFile) {
        if (index.data(FileRow::LockedRole).toBool()) {
            paintSymbol(*painter, QRectF(l.lead.center().x() - 7, l.lead.center().y() - 7, 14, 14),
                        QStringLiteral("lock.fill"), secondary);
        } else {
            // The platform's tick box, as a SelectionCheckbox draws it.
            QStyleOptionButton box;
            box.rect = l.lead;
            box.palette = option.palette;
            box.direction = option.direction;
            box.fontMetrics = option.fontMetrics;
            box.styleObject = nullptr;
            box.state = option.state & (QStyle::State_Enabled | QStyle::State_Active | QStyle::State_HasFocus |
                                        QStyle::State_KeyboardFocusChange);
            box.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
            paintTickBox(*painter, box, option.widget);
        }
    }

    // The symbol of the kind, or of a folder or a file.
    const QString symbol = kind_ == Kind::largeFile ? fileKindSymbol(FileKind(index.data(FileRow::KindRole).toInt()))
                           : index.data(FileRow::FolderRole).toBool() ? QStringLiteral("folder.fill")
                                                                      : QStringLiteral("doc");
    paintSymbol(*painter, QRectF(l.symbol), symbol, accent);

    // Name with the rule's pill, the path, the advice.
    const QVariant level = index.data(FileRow::LevelRole);
    QRect nameRect = l.name;
    if (level.isValid()) {
        const QString pill = levelName(Level(level.toInt()));
        const QSize ps = pillSize(pill);
        const int nameW = std::min(QFontMetrics(nameFont()).horizontalAdvance(nameOf(index)),
                                   std::max(0, l.name.width() - kPillGap - ps.width()));
        nameRect.setWidth(nameW);
        const QRect pillRect(QPoint(nameRect.right() + 1 + kPillGap, l.name.y() + (l.name.height() - ps.height()) / 2),
                             ps);
        paintPill(*painter, pillRect, pill, levelColor(Level(level.toInt())), dark);
    }
    painter->setFont(nameFont());
    painter->setPen(ink);
    drawLine(*painter, nameRect, l.nameAbove, nameOf(index), Qt::ElideMiddle);
    painter->setPen(secondary);
    painter->setFont(pathFont());
    drawLine(*painter, l.path, 0, index.data(FileRow::DisplayPathRole).toString(), Qt::ElideMiddle);
    painter->setFont(adviceFont());
    drawLine(*painter, l.advice, 0, index.data(FileRow::AdviceRole).toString(), Qt::ElideRight);

    // Size, and when the file was last opened.
    painter->setFont(sizeFont());
    painter->setPen(accent);
    painter->drawText(l.size, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                      index.data(FileRow::SizeTextRole).toString());
    if (kind_ == Kind::largeFile) {
        painter->setFont(openedFont());
        painter->setPen(secondary);
        painter->drawText(l.opened, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                          index.data(FileRow::OpenedTextRole).toString());
    }

    // The buttons.
    auto centred = [](const QRect& r, int side) {
        return QRectF(r.center().x() + 0.5 - side / 2.0, r.center().y() + 0.5 - side / 2.0, side, side);
    };
    paintSymbol(*painter, centred(l.reveal, kButtonSymbol), QStringLiteral("magnifyingglass"), ink);
    if (kind_ == Kind::largeFile) {
        const BasketMark mark = markOf(index);
        if (mark != BasketMark::unavailable) {
            BasketButtonLook look = basketButtonLook(mark, index.data(FileRow::BasketCoverRole).toString());
            look.enabled = look.enabled && enabled;
            paintBasketButton(*painter, QRectF(l.trail), look, dark);
        }
    } else {
        paintSymbol(*painter, centred(l.trail, kButtonSymbol), QStringLiteral("xmark.circle"), secondary);
    }

    // The divider under every row but the last (the card's edge closes the list).
    if (!isLastRow(index)) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(QRect(option.rect.x(), option.rect.bottom(), option.rect.width(), 1),
                          Theme::line.resolve(dark));
    }
    painter->restore();
}

QSize FileRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // No width of its own: a list view widens its rows to the viewport but never narrows
    // them, so a row as wide as the viewport once was would outlast a scroll bar's coming
    // and its controls would no longer be where they are painted.
    return {1, rowHeight()};
}

bool FileRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) {
    const bool checkable = index.flags() & Qt::ItemIsUserCheckable;
    auto toggle = [&] {
        const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        model->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    };
    // The last button acts only where it is drawn and can be used.
    const BasketMark mark = markOf(index);
    const bool trailUsable = kind_ == Kind::basketEntry || mark == BasketMark::add || mark == BasketMark::remove;
    switch (event->type()) {
    // A press is left to the view, which makes the row current (the keyboard goes on
    // from there); the release acts, and a double click is no second action.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        const Hits hits = hitRects(kind_, option.rect);
        const QPoint at = mouse->position().toPoint();
        const bool release = event->type() == QEvent::MouseButtonRelease;
        if (checkable && hits.lead.contains(at)) {
            if (release) toggle();
            return true;
        }
        if (hits.reveal.contains(at)) {
            if (release)
                revealItem(index.data(FileRow::PathRole).toString(), this,
                           [this](const QString& message) { Q_EMIT revealFailed(message); });
            return true;
        }
        if (trailUsable && hits.trail.contains(at)) {
            if (release && trail_) trail_(index);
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

bool FileRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    const RowLayout l = layoutRow(kind_, option.rect);
    QString tip;
    QRect over;
    if (l.reveal.contains(event->pos())) {
        tip = Vantrel::tr("Mở trong Finder") + QStringLiteral(" · ") + nameOf(index);
        over = l.reveal;
    } else if (l.trail.contains(event->pos())) {
        if (kind_ == Kind::basketEntry) {
            tip = Vantrel::tr("Bỏ khỏi giỏ chờ xoá") + QStringLiteral(" · ") + nameOf(index);
        } else if (markOf(index) != BasketMark::unavailable) {
            tip = basketButtonLook(markOf(index), index.data(FileRow::BasketCoverRole).toString()).tip;
        }
        over = l.trail;
    } else if (l.name.contains(event->pos())) {
        tip = nameOf(index);
        over = l.name;
    } else if (l.path.contains(event->pos())) {
        tip = index.data(FileRow::DisplayPathRole).toString();
        over = l.path;
    } else if (l.advice.contains(event->pos())) {
        tip = index.data(FileRow::AdviceRole).toString();
        over = l.advice;
    }
    return showRowTip(event, view, tip, over);
}

}  // namespace vantrel
