/*
 * Tests a program's file name against one pattern, first as given and then, if that fails, as the
 * name of the file its links lead to.
 */
#include "apps/GenericLaunchers.h"

#include "platform/files/FileFacts.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace vantrel {

namespace {

// The anchors demand the whole name, in this exact case: python3.11 matches, python3-config does
// not, as only digits and dots may follow "python".
bool genericName(const QString& fileName) {
    // Versioned interpreters (python3.11, perl5.36, ruby3.1, wine64, kioclient5) count too.
    static const QRegularExpression generic(QStringLiteral(
        "^(?:sh|bash|dash|zsh|ksh|mksh|fish|csh|tcsh|busybox|env|"
        "python[0-9.]*|pypy[0-9.]*|perl[0-9.]*|ruby[0-9.]*|lua[0-9.]*|luajit|php[0-9.]*|tclsh[0-9.]*|wish[0-9.]*|"
        "java|javaw|node|nodejs|deno|bun|gjs|mono|dotnet|electron[0-9]*|qml|qmlscene|"
        "wine[0-9]*|wine[0-9]*-preloader|flatpak|snap|gtk-launch|gtk4-launch|xdg-open|exo-open|gio|gvfs-open|"
        "kioclient[0-9]*|kde-open[0-9]*|kstart[0-9]*|dbus-launch|dbus-run-session|systemd-run|"
        "sudo|pkexec|nohup|setsid|nice|ionice|taskset|firejail|bwrap|xterm|x-terminal-emulator)$"));
    return generic.match(fileName).hasMatch();
}

}  // namespace

bool isGenericLauncher(const QString& program) {
    if (program.isEmpty()) return false;
    if (genericName(QFileInfo(program).fileName())) return true;
    // A path that does not resolve counts as not generic.
    const auto real = platform::realPath(program);
    return real && genericName(QFileInfo(*real).fileName());
}

}  // namespace vantrel
