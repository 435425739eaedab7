#pragma once
#include <QList>
#include <QRectF>

namespace vantrel {

// The squarified treemap layout: one rectangle per value, at the value's index, each with
// an area proportional to its value, rows closed so that tiles come out as close to square
// as the given order allows (the order is kept, never sorted). `rect` has its origin at
// the top-left corner with y growing downward; coordinates are not rounded.
//
// Degenerate input never yields a number that is not a number: a value that is not a
// number or below zero weighs nothing, infinite values share the whole area, a rectangle
// of no width or height (or not finite) or values of no weight give zero rectangles at
// (0, 0), and values whose areas come to nothing (zero, or too small against the others
// to have an area in floating point) get zero-size rectangles where the remaining area
// starts, taking no room from it.
QList<QRectF> squarify(const QList<double>& values, const QRectF& rect);

}  // namespace vantrel
