/*
 * Draws the basket toggle and carries out its click, both for painted rows and as a widget. A
 * BasketMark decides everything: basketButtonLook turns it into symbol, tip and enabled state, and
 * basketButtonAct into a change of the records. The widget's refresh() derives the mark from the
 * basket and runs again whenever the records change, so a click updates the button by way of the
 * records and not directly.
 */
#include "engine/ui/BasketButton.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "engine/Rule.h"
#include "engine/VM.h"
#include "kit/Symbols.h"

#include <QFileInfo>
#include <QPainter>

namespace vantrel {

namespace {
constexpr int kSide = 16;  // the symbol
}

BasketButtonLook basketButtonLook(BasketMark mark, const QString& cover) {
    switch (mark) {
    case BasketMark::remove:
        return {QStringLiteral("tray.full.fill"), Theme::blue, Vantrel::tr("Bỏ khỏi giỏ chờ xoá"), true};
    case BasketMark::covered:
        // Held through a folder entry: taking it out here would take nothing out.
        return {QStringLiteral("tray.full.fill"), Theme::blue,
                Vantrel::tr("Đã có trong giỏ chờ xoá qua %1").arg(displayPath(cover)), false};
    case BasketMark::add:
    case BasketMark::unavailable: break;
    }
    // Both remaining marks share this look; only `add` is enabled, so an unavailable path shows
    // the same symbol dimmed.
    return {QStringLiteral("tray.and.arrow.down"), Theme::secondary, Vantrel::tr("Thêm vào giỏ chờ xoá"),
            mark == BasketMark::add};
}

QString basketButtonName(const BasketButtonLook& look, const QString& path) {
    return look.tip + QStringLiteral(" · ") + QFileInfo(path).fileName();
}

void basketButtonAct(VM& vm, BasketMark drawn, const QString& path, qint64 kb) {
    switch (drawn) {
    case BasketMark::remove: vm.records().takeFromBasket(path); break;
    case BasketMark::add: vm.records().addToBasket({path, kb}); break;
    case BasketMark::covered:
    case BasketMark::unavailable: break;
    }
}

void paintBasketButton(QPainter& painter, const QRectF& rect, const BasketButtonLook& look, bool dark) {
    const QColor color = look.color.opacity(look.enabled ? 1.0 : 0.5).resolve(dark);
    // The symbol shrinks to fit but never grows past kSide: a 20 by 12 rectangle gives 12, a 40 by
    // 40 one gives 16, centred in both cases.
    const qreal side = std::min<qreal>(kSide, std::min(rect.width(), rect.height()));
    paintSymbol(painter, QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side), look.symbol,
                color);
}

// Whether the path may enter the basket is decided once, here; refresh() looks only at the basket
// again.
BasketButton::BasketButton(VM& vm, const QString& path, qint64 kb, QWidget* parent)
    : QAbstractButton(parent), vm_(vm), path_(path), kb_(kb), allowed_(canBasket(path)) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The click acts on the state drawn; the records check again before adding.
    connect(this, &QAbstractButton::clicked, this, [this] { basketButtonAct(vm_, drawn_, path_, kb_); });
    connect(&vm_.records(), &SavedRecords::changed, this, &BasketButton::refresh);
    // Needed for the first state: until it runs, drawn_ is `unavailable` and there is no tooltip
    // or accessible name.
    refresh();
}

void BasketButton::refresh() {
    const BasketHold hold = basketHold(vm_.records().basket(), path_);
    drawn_ = basketMark(allowed_, hold);
    const BasketButtonLook look = basketButtonLook(drawn_, hold.by);
    setToolTip(look.tip);
    setAccessibleName(basketButtonName(look, path_));
    setEnabled(look.enabled);
    update();
}

QSize BasketButton::sizeHint() const { return {kSide + 4, kSide + 4}; }

void BasketButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isDown()) p.setOpacity(0.6);
    BasketButtonLook look = basketButtonLook(drawn_, basketHold(vm_.records().basket(), path_).by);
    // isEnabled() is also false when a parent widget is disabled, which the mark does not know;
    // the button is then dimmed too.
    look.enabled = look.enabled && isEnabled();
    paintBasketButton(p, QRectF(rect()), look, Theme::isDark(this));
    if (hasFocus()) {
        // Undoes the fading of a pressed button, so the focus ring keeps its full strength.
        p.setOpacity(1);
        p.setPen(QPen(Theme::blue.opacity(0.6).resolve(this), 2));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
}

// Callers must expect null for a path the basket refuses. Otherwise the parent owns the button, or
// the caller does when no parent is given.
BasketButton* basketButton(VM& vm, const QString& path, qint64 kb, QWidget* parent) {
    if (!canBasket(path)) return nullptr;
    return new BasketButton(vm, path, kb, parent);
}

}  // namespace vantrel
