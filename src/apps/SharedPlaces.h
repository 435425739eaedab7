#pragma once
#include <QList>
#include <QString>

namespace vantrel {

// The desktop's shared folders and files, which hold every application's data or the
// desktop's own (the home's .local, .cache, .config, .var, .pki, .java …; flatpak, snap, applications, icons, fonts, mime, Trash, keyrings,
// recently-used.xbel, gvfs-metadata, systemd, autostart, dconf, gtk-*, pulse, fontconfig,
// menus, user-dirs.*, mimeapps.list, thumbnails, mesa_shader_cache, pip, npm …), and the
// cleaning rules' own locations: none of them is ever one application's related file or
// leftover, whatever its key. The rule table is read once, for callers that test many
// paths.
class SharedPlaces {
public:
    SharedPlaces();
    // Whether the path is named as a shared folder, or is a rule location or holds one.
    bool covers(const QString& path) const;
    // Whether a file name is one of the shared folders' names (with or without a leading
    // dot, as the home folder's own have it).
    static bool sharedName(const QString& name);

private:
    QList<QString> ruleLocations_;
};

}  // namespace vantrel
