/*
 * Keeps the window's state and announces its changes through one signal, changed(). Page, step and
 * privacy setters emit it themselves; setAdvanced only writes the setting, and the announcement
 * comes back through the Defaults connection.
 */
#include "engine/Navigation.h"

#include "core/Assign.h"
#include "core/Settings.h"
#include "platform/files/Defaults.h"

namespace vantrel {

Navigation::Navigation(QObject* parent) : QObject(parent), advancedSeen_(advanced()) {
    connect(&platform::Defaults::shared(), &platform::Defaults::changed, this, [this](const QString& key) {
        // Comparing with the mode last announced keeps a rewrite of the same value silent.
        if (key == settings::advancedMode.name && assign(advancedSeen_, advanced())) Q_EMIT changed();
    });
}

void Navigation::setPage(Page p) {
    if (assign(page_, p)) Q_EMIT changed();
}

void Navigation::setSimpleStep(SimpleStep s) {
    if (assign(simpleStep_, s)) Q_EMIT changed();
}

bool Navigation::advanced() const { return settings::boolean(settings::advancedMode); }

void Navigation::setAdvanced(bool on) { platform::Defaults::shared().setValue(settings::advancedMode.name, on); }

void Navigation::setShowPrivacy(bool on) {
    if (assign(showPrivacy_, on)) Q_EMIT changed();
}

}  // namespace vantrel
