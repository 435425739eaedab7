#include "duplicates/ui/DupRowDelegate.h"

#include "core/Tr.h"
#include "duplicates/DupRowsModel.h"
#include "kit/Pill.h"
#include "kit/QuickLookController.h"
#include "kit/RevealItem.h"
#include "kit/SelectionCheckbox.h"
#include "kit/Symbols.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>
#include <algorithm>

namespace vantrel {

namespace {

constexpr int kCardGap = 14;  // above each group's card (in its header row)
constexpr int kPad = 12;      // the card's inner margin, left and right
constexpr int kRadius = 16;
constexpr int kGap = 8;
constexpr int kBoxW = 22;
constexpr int kBoxH = 20;
constexpr int kButton = 22;
constexpr int kButtonSymbol = 15;
constexpr int kDateW = 120;

QFont pathFont() { return textFont(TextStyle::callout); }
QFont dateFont() { return textFont(TextStyle::caption); }
QFont headerFont() {
    QFont f = textFont(TextStyle::caption);
    f.setWeight(QFont::Bold);
    return f;
}

// The height of a line of `font`, taller by how far stacked Vietnamese marks rise.
int lineHeight(const QFont& font) {
    const QFontMetrics fm(font);
    return fm.height() + std::max(0, -fm.tightBoundingRect(QStringLiteral("ỄẾỀỂẪẤ")).top() - fm.ascent());
}

int rowHeight() {
    const int content = std::max({kBoxH, kButton, lineHeight(pathFont()), pillSize(QStringLiteral("X")).height()});
    return std::max(content + 12, kCardGap + lineHeight(headerFont()) + 8);
}

bool isFileRow(const QModelIndex& index) {
    return DupRowsModel::RowKind(index.data(DupRowsModel::KindRole).toInt()) == DupRowsModel::RowKind::file;
}

// The part of a group's card that a row covers: the header row opens it below the gap,
// the group's last row closes it.
QPainterPath cardSlice(const QRectF& row, bool header, bool last) {
    const QRectF r = header ? row.adjusted(0.5, kCardGap + 0.5, -0.5, 0) : row.adjusted(0.5, 0, -0.5, 0);
    const qreal top = header ? kRadius : 0;
    const qreal bottom = last ? kRadius : 0;
    QPainterPath p;
    p.moveTo(r.left(), r.bottom() + 1 - bottom);
    p.lineTo(r.left(), r.top() + top);
    if (top > 0) p.arcTo(QRectF(r.left(), r.top(), 2 * top, 2 * top), 180, -90);
    p.lineTo(r.right() - top, r.top());
    if (top > 0) p.arcTo(QRectF(r.right() - 2 * top, r.top(), 2 * top, 2 * top), 90, -90);
    p.lineTo(r.right(), r.bottom() + 1 - bottom);
    if (bottom > 0) {
        p.arcTo(QRectF(r.right() - 2 * bottom, r.bottom() + 1 - 2 * bottom, 2 * bottom, 2 * bottom), 0, -90);
        p.lineTo(r.left() + bottom, r.bottom() + 1);
        p.arcTo(QRectF(r.left(), r.bottom() + 1 - 2 * bottom, 2 * bottom, 2 * bottom), 270, -90);
    }
    return p;
}

}  // namespace

DupRowDelegate::DupRowDelegate(QAbstractItemView* view) : QAbstractItemDelegate(view) {}

DupRowDelegate::Hits DupRowDelegate::hitRects(const QRect& rowRect) {
    const int centerY = rowRect.y() + rowRect.height() / 2;
    const int right = rowRect.x() + rowRect.width() - kPad;
    const QRect reveal(right - kButton, centerY - kButton / 2, kButton, kButton);
    const QRect preview(reveal.x() - kGap - kButton, reveal.y(), kButton, kButton);
    const QRect lead(rowRect.x() + kPad, centerY - kBoxH / 2, kBoxW, kBoxH);
    return {lead, preview, reveal};
}

void DupRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool dark = Theme::isDark(option.palette);
    const bool enabled = option.state & QStyle::State_Enabled;
    const QColor ink = option.palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    const QColor secondary = Theme::secondary.resolve(dark);
    const bool header = !isFileRow(index);
    const bool last = index.data(DupRowsModel::LastInGroupRole).toBool();
    const QRect row = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // The card: its fill, then its outline on the sides (and the ends it has here).
    const QPainterPath slice = cardSlice(QRectF(row), header, last);
    painter->fillPath(slice, Theme::card.resolve(dark));
    painter->setPen(QPen(Theme::line.resolve(dark), 1));
    painter->drawPath(slice);

    if (header) {
        painter->setFont(headerFont());
        painter->setPen(secondary);
        const QRect text(row.x() + kPad, row.y() + kCardGap, row.width() - 2 * kPad, row.height() - kCardGap);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                          index.data(DupRowsModel::HeaderTextRole).toString());
        painter->restore();
        return;
    }

    const Hits hits = hitRects(row);
    QStyleOptionButton box;
    box.rect = hits.lead;
    box.palette = option.palette;
    box.direction = option.direction;
    box.fontMetrics = option.fontMetrics;
    box.state = option.state & (QStyle::State_Enabled | QStyle::State_Active);
    box.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    paintTickBox(*painter, box, option.widget);

    const int centerY = row.y() + row.height() / 2;
    auto centred = [](const QRect& r, int side) {
        return QRectF(r.center().x() + 0.5 - side / 2.0, r.center().y() + 0.5 - side / 2.0, side, side);
    };
    paintSymbol(*painter, centred(hits.preview, kButtonSymbol), QStringLiteral("eye"), ink);
    paintSymbol(*painter, centred(hits.reveal, kButtonSymbol), QStringLiteral("magnifyingglass"), secondary);

    const QRect date(hits.preview.x() - kGap - kDateW, row.y(), kDateW, row.height());
    painter->setFont(dateFont());
    painter->setPen(secondary);
    painter->drawText(date, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                      index.data(DupRowsModel::DateTextRole).toString());

    // The path, then the keep badge right after it.
    const int textX = hits.lead.right() + 1 + kGap;
    const bool keep = index.data(DupRowsModel::KeepRole).toBool();
    const QString badge = Vantrel::tr("Giữ lại");
    const QSize badgeSize = keep ? pillSize(badge) : QSize();
    const int room = std::max(20, date.x() - kGap - textX - (keep ? kGap + badgeSize.width() : 0));
    painter->setFont(pathFont());
    painter->setPen(ink);
    const QFontMetrics fm(pathFont());
    const QString path = fm.elidedText(index.data(DupRowsModel::DisplayPathRole).toString(), Qt::ElideMiddle, room);
    const int pathW = std::min(room, fm.horizontalAdvance(path));
    painter->drawText(QRect(textX, row.y(), pathW + 2, row.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, path);
    if (keep)
        paintPill(*painter, QRect(QPoint(textX + pathW + kGap, centerY - badgeSize.height() / 2), badgeSize), badge,
                  Theme::blue, dark);
    painter->restore();
}

QSize DupRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {1, rowHeight()}; }

bool DupRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) {
    if (!isFileRow(index) || !(index.flags() & Qt::ItemIsEnabled)) return false;
    const QString path = index.data(DupRowsModel::PathRole).toString();
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        const Hits hits = hitRects(option.rect);
        const QPoint at = mouse->position().toPoint();
        const bool release = event->type() == QEvent::MouseButtonRelease;
        if (hits.lead.contains(at)) {
            if (release) model->setData(index, Qt::Checked, Qt::CheckStateRole);
            return true;
        }
        if (hits.preview.contains(at)) {
            if (release) QuickLookController::shared().show(path);
            return true;
        }
        if (hits.reveal.contains(at)) {
            if (release) revealItem(path, this, [this](const QString& message) { Q_EMIT revealFailed(message); });
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select) return false;
        model->setData(index, Qt::Checked, Qt::CheckStateRole);
        return true;
    }
    default: return false;
    }
}

bool DupRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid() || !isFileRow(index))
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    const Hits hits = hitRects(option.rect);
    QString tip;
    QRect over;
    if (hits.preview.contains(event->pos())) {
        tip = Vantrel::tr("Xem nhanh");
        over = hits.preview;
    } else if (hits.reveal.contains(event->pos())) {
        // The reveal button shows no tip.
        QToolTip::hideText();
        event->ignore();
        return false;
    } else {
        tip = index.data(DupRowsModel::DisplayPathRole).toString();
        over = option.rect;
    }
    QToolTip::showText(event->globalPos(), tip, view->viewport(), over);
    return true;
}

}  // namespace vantrel
