#pragma once
#include "WidgetFamily.h"

#include <functional>

class QMenu;
class QWidget;

namespace vantrel::widget {

// What the widget's own menu does: show it in the other size, open the application,
// close the widget.
struct WidgetMenuActions {
    std::function<void(Family)> resize;
    std::function<void()> openApplication;
    std::function<void()> close;
};

// The widget's context menu: the two sizes (the one shown checked), "Mở Vantrel" and
// "Đóng". Owned by `parent`.
QMenu* widgetMenu(Family shown, WidgetMenuActions actions, QWidget* parent);

}  // namespace vantrel::widget
