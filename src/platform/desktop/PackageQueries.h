#pragma once
#include "platform/processes/Process.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <stop_token>

namespace vantrel::platform {

// Questions to the package managers, through the replaceable process runner, each with a
// time limit and a stop. A tool that is missing, fails, runs out of time or is stopped
// gives an empty answer: nothing is then taken for installed through it. Package names
// are read without their architecture qualifier (":amd64"), as the package is named.

inline constexpr std::chrono::milliseconds packageQueryLimit = std::chrono::seconds(60);

// The distribution package that owns each of the files, in one `dpkg-query -S` for all
// of them. Files that no package owns are missing from the answer.
QHash<QString, QString> packageOwners(const QStringList& files, std::stop_token stop = {},
                                      std::chrono::milliseconds limit = packageQueryLimit);

// Every package that owns each of the paths (a folder is often shipped by several), in
// one `dpkg-query -S`. Paths that no package owns are missing from the answer; nothing
// when the tool did not answer (missing, ran out of time, stopped, wrote past its bound).
std::optional<QHash<QString, QStringList>> packagesOwning(const QStringList& paths, std::stop_token stop = {},
                                                          std::chrono::milliseconds limit = packageQueryLimit);

struct PackageFacts {
    QString version;
    qint64 installedKB = 0;  // the package's own figure of its installed size
    QString priority;        // "required", "important", "optional"...
};

// Version, installed size and priority of each package, in one `dpkg-query -W` for all.
// Nothing when the tool did not answer.
std::optional<QHash<QString, PackageFacts>> packageFacts(const QStringList& packages, std::stop_token stop = {},
                                                         std::chrono::milliseconds limit = packageQueryLimit);

// The names of every installed distribution package (architecture qualifiers dropped), in
// one `dpkg-query -W`. Nothing (the set is unknown, not empty) when the tool is missing,
// fails, runs out of time, is stopped, writes more than its bound, answers a line that is
// no package name, or names no package at all (a Debian system always has some).
std::optional<QSet<QString>> installedPackageNames(std::stop_token stop = {},
                                                   std::chrono::milliseconds limit = packageQueryLimit);

// The folders where installed software keeps its own files, by lower-cased name: the
// sub-folders of /usr/lib (and its multiarch folders such as x86_64-linux-gnu), /usr/lib64,
// /usr/libexec, /usr/share, /usr/local/lib, /usr/local/share and /opt (under VANTREL_ROOT
// when set). A package's files there go with the package when it is removed, so a name
// found there belongs to software that is installed now.
QHash<QString, QStringList> softwareFolders();

// The names of the installed snaps: the folders under /snap (under VANTREL_ROOT when set),
// snapd's own "bin" left out.
QSet<QString> installedSnapNames();

// The file names of the programs in the folders of PATH.
QSet<QString> commandsOnPath();

// Where the folders of PATH hold a program of that name (the name matched in any case),
// each as found and as its links resolve.
struct CommandFile {
    QString path;
    QString resolved;
};
QList<CommandFile> commandFiles(const QString& name);

// Version of every installed Flatpak application by ID, in one `flatpak list`.
QHash<QString, QString> flatpakVersions(std::stop_token stop = {});
// The same; nothing when the tool is installed but did not answer (failed, ran out of
// time, stopped, wrote past its bound). A missing tool lists no application.
std::optional<QHash<QString, QString>> flatpakList(std::stop_token stop = {},
                                                   std::chrono::milliseconds limit = packageQueryLimit);

// The IDs of the Flatpak applications installed in the user's and the system's
// installations, by their application folders.
QSet<QString> flatpakFolderIds();

// The IDs of the installed Flatpak applications: those `flatpak list` names, and the
// application folders of the installations (so an installed Flatpak counts even when the
// tool cannot be asked or exports no launcher entry).
QSet<QString> installedFlatpakIds(std::stop_token stop = {});

// Whether `flatpak info` still finds the application in that installation.
bool flatpakInstalled(const QString& id, bool system, std::stop_token stop = {});

// How long `flatpak uninstall` may run: removing even a large application takes seconds;
// one that has not ended by then waits for something that will not come.
inline constexpr std::chrono::milliseconds flatpakUninstallLimit = std::chrono::minutes(3);

// Runs `flatpak uninstall --noninteractive --user|--system -- ID` (its output bounded, its
// time limited, killed on stop); nothing when it ended with status 0, else how it ended.
std::optional<RawProcessResult> flatpakUninstall(const QString& id, bool system, std::stop_token stop = {});

struct SnapFacts {
    QString version;
    qint64 kb = 0;  // the size of the snap's current revision (its squashfs file)
};

// The installed snap's current revision: version from its meta/snap.yaml, size from its
// file in snapd's store. Nothing when the snap is not installed.
std::optional<SnapFacts> snapFacts(const QString& name);

// The command a user runs to remove a package or a snap (the program never runs it).
QString packageRemovalCommand(const QString& package);
QString snapRemovalCommand(const QString& name);

}  // namespace vantrel::platform
