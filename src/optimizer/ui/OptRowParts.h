#pragma once
#include "kit/Theme.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <optional>

class QPainter;

namespace vantrel {

// The parts the optimizer's rows draw themselves: buttons, the switch, the status dot and
// an application's icon.

// A button drawn in a row: the light one (faint ink, the row's ink) or the filled one
// (white semibold on its colour).
enum class RowButtonKind { ghost, primary };
struct RowButton {
    QString title;
    std::optional<QString> icon;
    RowButtonKind kind = RowButtonKind::ghost;
    Theme::Color color = Theme::blue;  // the filled button's

    QFont font() const;
    QSize size() const;
    // Drawn at its size, centred in `cell`.
    void paint(QPainter& painter, const QRect& cell, const QColor& ink, bool dark) const;
};

// A switch: a capsule filled in green when on, faint ink when off, its knob at that end;
// dimmed when it cannot act.
inline constexpr QSize switchSize{34, 20};
void paintSwitch(QPainter& painter, const QRect& rect, bool on, bool active, bool dark);

// A 9-point dot in `fill` (none: hollow), ringed in grey.
void paintStatusDot(QPainter& painter, const QRectF& rect, std::optional<Theme::Color> fill, bool dark);

// The icon an icon name or an absolute icon file gives through the desktop's icon theme,
// else our own `fallback` symbol, in `rect`.
void paintAppIcon(QPainter& painter, const QRect& rect, const QString& icon, const QString& fallback, bool dark);

}  // namespace vantrel
