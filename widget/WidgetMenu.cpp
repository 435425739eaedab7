/*
 * Builds a fresh menu whose entries run the callbacks passed in; the size entries share an
 * exclusive group, so checking one unchecks the other.
 */
#include "WidgetMenu.h"

#include "core/Tr.h"

#include <QActionGroup>
#include <QMenu>

namespace vantrel::widget {

QMenu* widgetMenu(Family shown, WidgetMenuActions actions, QWidget* parent) {
    auto* menu = new QMenu(parent);
    auto* sizes = new QActionGroup(menu);
    const auto addSize = [&](Family family, const QString& title) {
        QAction* action = menu->addAction(title);
        action->setCheckable(true);
        // setChecked does not emit triggered, so marking the shown size calls no resize.
        action->setChecked(family == shown);
        sizes->addAction(action);
        // Each size entry needs its own copy of the callback, while the two below are used once
        // and can be moved.
        QObject::connect(action, &QAction::triggered, menu, [resize = actions.resize, family] { resize(family); });
    };
    addSize(Family::small, Vantrel::tr("Cỡ nhỏ"));
    addSize(Family::medium, Vantrel::tr("Cỡ vừa"));
    menu->addSeparator();
    QObject::connect(menu->addAction(Vantrel::tr("Mở Vantrel")), &QAction::triggered, menu,
                     std::move(actions.openApplication));
    QObject::connect(menu->addAction(Vantrel::tr("Đóng")), &QAction::triggered, menu, std::move(actions.close));
    return menu;
}

}  // namespace vantrel::widget
