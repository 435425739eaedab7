#pragma once
#include <QList>
#include <QString>
#include <chrono>
#include <optional>
#include <stop_token>

namespace vantrel {

// An application whose window does not answer.
struct HungApp {
    qint32 id = 0;          // its process id
    quint64 startTime = 0;  // with the id, the process as it was found
    QString name;           // "?" when it has none
    QString path;           // its program file; empty when unknown
};

// The unresponsive applications of this user, or nothing when they cannot be checked on
// this system (no X11 display). Returns once every window has answered; an application
// is listed only when its window stayed silent for hungAnswerWait (a live one answers
// within a fraction of a second; window managers themselves give five seconds). Meant
// for a worker.
std::optional<QList<HungApp>> findHungApps(std::stop_token stop = {});

inline constexpr std::chrono::milliseconds hungAnswerWait{5000};

}  // namespace vantrel
