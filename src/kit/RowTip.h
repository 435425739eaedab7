#pragma once
#include <QRect>
#include <QString>

class QAbstractItemView;
class QHelpEvent;

namespace vantrel {

// Ends a list delegate's tooltip handling: shows `tip` while the pointer stays in `over`
// (a rectangle of the view's viewport), or hides any tooltip and lets the event go on
// when there is no tip there. Returns whether the event was handled.
bool showRowTip(QHelpEvent* event, QAbstractItemView* view, const QString& tip, const QRect& over);

}  // namespace vantrel
