/*
 * Collects the rule table's paths under the home folder once, then answers covers() by file name
 * first and by those stored paths second.
 */
#include "apps/SharedPlaces.h"

#include "core/Home.h"
#include "engine/Rule.h"
#include "platform/files/PathInside.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace vantrel {

SharedPlaces::SharedPlaces() {
    for (const Rule& r : rules())
        for (const QString& rel : r.rels()) ruleLocations_ << home() + QLatin1Char('/') + rel;
}

bool SharedPlaces::sharedName(const QString& name) {
    // Built once, on first use; gtk-3.0 and .Cache both match, plain gtk does not.
    static const QRegularExpression shared(
        QStringLiteral("^\\.?(?:local|cache|config|var|pki|dbus|gconf|kde|kde4|java|flatpak|snap|applications|icons|fonts|mime|Trash|keyrings|recently-used\\.xbel|"
                       "gvfs-metadata|systemd|autostart|dconf|gtk-.*|pulse|fontconfig|menus|user-dirs\\..*|"
                       "mimeapps\\.list|thumbnails|mesa_shader_cache|pip|npm|desktop-directories|themes|sounds|"
                       "backgrounds|session|sessions|environment\\.d|xdg-desktop-portal|ibus|kwalletd|"
                       "gnome-shell|gnome-session|nautilus-python|dbus-1|at-spi|at-spi2|vulkan|fish|bash|zsh)$"),
        QRegularExpression::CaseInsensitiveOption);
    return shared.match(name).hasMatch();
}

bool SharedPlaces::covers(const QString& path) const {
    // Only the last component is tested, so ~/.config is covered here but ~/.config/foo goes on to
    // the rules.
    if (sharedName(QFileInfo(path).fileName())) return true;
    // Rule first, path second: a rule at a/b/c covers a/b, yet leaves a/b/c/d uncovered.
    for (const QString& rule : ruleLocations_)
        if (platform::isAtOrInside(rule, path)) return true;
    return false;
}

}  // namespace vantrel
