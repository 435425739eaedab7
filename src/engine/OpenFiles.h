#pragma once
#include <QString>
#include <QStringList>
#include <stop_token>

namespace vantrel {

// What the running processes hold: the absolute paths of every open file and the full
// command line of every process. Taken once and tested against many folders.
struct OpenFileSnapshot {
    QStringList files;
    QStringList commands;
    // False when lsof or ps did not run to its end (not installed, killed at its time limit,
    // stopped): what the processes hold is not known, and every folder counts as in use.
    bool complete = true;
};

// Runs lsof and ps once each. A tool that cannot start or does not finish leaves the
// snapshot incomplete. Each tool may take at most a minute; a stop request ends it.
OpenFileSnapshot openFileSnapshot(std::stop_token stop = {});

// Whether a folder is in use: the snapshot is incomplete, a process holds something under
// it open, a command line names it (in either form of the shared temporary folder), or the
// folder, its "Build", "Build/Products" or "Logs/Build" changed within the last 15 minutes.
bool dirInUse(const QString& path, const OpenFileSnapshot& snapshot);

}  // namespace vantrel
