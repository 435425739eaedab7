/*
 * Shows an item in the desktop's file manager. It first asks the file manager over the session bus
 * to select the item; without a bus, or when that call fails, it opens the parent folder with
 * xdg-open. That fallback uses a path looked up earlier by findFolderOpener, so the lookup has to
 * have finished before the fallback can work. Both ways return at once and report failure later
 * through the event loop, except that a missing opener is reported immediately when there is no
 * bus.
 */
#include "platform/desktop/Reveal.h"

#include "platform/processes/Process.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <mutex>
#include <utility>

namespace vantrel::platform {

namespace {
using Revealer = std::function<void(const QString&, const std::function<void()>&)>;

Revealer& injected() {
    static Revealer revealer;
    return revealer;
}

// How long the folder opener may run before it counts as having answered: some openers
// stay until the file manager they started is closed.
constexpr int kOpenerGrace = 10'000;

// The folder opener's path, as the lookup on the pool found it; empty before.
struct FoundOpener {
    // Guards `path`, which a pool thread writes while a reveal may be reading it.
    std::mutex lock;
    QString path;
};
FoundOpener& foundOpener() {
    static FoundOpener found;
    return found;
}

void openParentFolder(const QString& path, std::function<void()> failed) {
    QString program;
    {
        // The path is copied under the lock and the lock released at once, so neither the callback
        // nor the start of the process runs while it is held.
        FoundOpener& found = foundOpener();
        const std::lock_guard locked(found.lock);
        program = found.path;
    }
    if (program.isEmpty()) {
        if (failed) failed();
        return;
    }
    // The folder is handed to the desktop's opener as a folder URL, never the item itself.
    const QString folder = QFileInfo(path).absolutePath();
    // Has no parent: the handlers below delete it once it fails to start or ends.
    auto* opener = new QProcess();
    opener->setProgram(program);
    opener->setArguments({QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded)});
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    // Shared by both handlers and the timer. Each report empties it before calling, so the caller
    // hears of a failure at most once.
    auto report = std::make_shared<std::function<void()>>(std::move(failed));
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, report](QProcess::ProcessError error) {
        // A process that fails to start emits no `finished`, so it is reported and deleted here. A
        // crash does emit `finished` and is left to that handler.
        if (error != QProcess::FailedToStart) return;
        if (*report) std::exchange(*report, {})();
        opener->deleteLater();
    });
    QObject::connect(opener, &QProcess::finished, opener, [opener, report](int code, QProcess::ExitStatus status) {
        if ((code != 0 || status != QProcess::NormalExit) && *report) std::exchange(*report, {})();
        opener->deleteLater();
    });
    // Still running: it answered. It is left to end on its own and is not waited for.
    QTimer::singleShot(kOpenerGrace, opener, [opener, report] {
        *report = {};
        // Drops both handlers, since an exit code this late no longer counts as a failure. The
        // deletion goes with them, so it is connected again on its own.
        QObject::disconnect(opener, nullptr, opener, nullptr);
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    });
    opener->start();
}
}  // namespace

void findFolderOpener(TaskPool& pool) {
    // The lookup searches the disk, so it runs on the pool and not on the calling thread.
    static_cast<void>(pool.start(std::stop_source(), [](std::stop_token) {
        const QString program = toolPath(QStringLiteral("xdg-open"));
        FoundOpener& found = foundOpener();
        const std::lock_guard locked(found.lock);
        found.path = program;
    }));
}

void setRevealerForTesting(std::function<void(const QString&)> revealer) {
    // An empty function brings back the real behaviour. It has to be caught here, because the
    // wrapper below would count as set even around an empty function.
    if (!revealer) {
        injected() = {};
        return;
    }
    injected() = [revealer = std::move(revealer)](const QString& path, const std::function<void()>&) {
        revealer(path);
    };
}

void setAnsweringRevealerForTesting(Revealer revealer) { injected() = std::move(revealer); }

void revealInFileManager(const QString& path, std::function<void()> failed) {
    if (injected()) return injected()(path, failed ? failed : std::function<void()>([] {}));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return openParentFolder(path, std::move(failed));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    // Without a parent, the watcher lives until its handler deletes it. The handler keeps its own
    // copies of the path and the callback, because this function has returned by then.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [path, failed = std::move(failed)](QDBusPendingCallWatcher* w) {
                         // An error also covers a desktop where no program offers this interface.
                         if (w->isError()) openParentFolder(path, failed);
                         w->deleteLater();
                     });
}

}  // namespace vantrel::platform
