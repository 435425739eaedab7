#include "cleanup/ui/ConfirmRowDelegate.h"

#include "engine/FindingsModel.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace vantrel {

namespace {
constexpr int kPadX = 16;
constexpr int kPadY = 8;
constexpr int kGap = 10;  // between the path and the size
constexpr int kLine = Qt::AlignVCenter | Qt::TextDontClip;

QFont rowFont() { return textFont(TextStyle::callout); }
}  // namespace

void ConfirmRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool dark = Theme::isDark(option.palette);
    const bool enabled = option.state & QStyle::State_Enabled;
    const QColor ink = option.palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    const QFontMetrics fm(rowFont());
    const QRect inner = option.rect.adjusted(kPadX, kPadY, -kPadX, -kPadY - 1);
    const QString size = index.data(FindingsModel::SizeTextRole).toString();
    const int sizeW = fm.horizontalAdvance(size);
    const QRect pathRect(inner.left(), inner.top(), std::max(0, inner.width() - sizeW - kGap), inner.height());

    painter->save();
    painter->setFont(rowFont());
    painter->setPen(ink);
    painter->drawText(
        pathRect, Qt::AlignLeft | kLine,
        fm.elidedText(index.data(FindingsModel::DisplayPathRole).toString(), Qt::ElideMiddle, pathRect.width()));
    painter->drawText(inner, Qt::AlignRight | kLine, size);
    // Inset like the content, so it stays clear of the card's rounded corners.
    painter->fillRect(QRect(option.rect.left() + kPadX, option.rect.bottom(), option.rect.width() - 2 * kPadX, 1),
                      Theme::ink.opacity(0.1).resolve(dark));
    painter->restore();
}

QSize ConfirmRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {std::max(option.rect.width(), 1), kPadY + QFontMetrics(rowFont()).height() + kPadY + 1};
}

}  // namespace vantrel
