#pragma once
#include <QString>

namespace vantrel {

// Whether a program starts other programs rather than being an application of its own: a
// shell, an interpreter or runtime, or a launcher (sh, bash, env, python3, java, node,
// wine, flatpak, gtk-launch, xdg-open …). A process running such a program says nothing
// about which application it runs, and its file name names no application's files. The
// file name is tested as given and as its links resolve (/usr/bin/sh is often dash).
bool isGenericLauncher(const QString& program);

}  // namespace vantrel
