/*
 * Asks the desktop's file manager over the session D-Bus to show an item, and falls back to
 * opening the parent folder with xdg-open when the bus is not connected or the call fails. An
 * injected function, when set, takes the request before either route. The reply is awaited
 * asynchronously, so the fallback after a failed call runs later, from the event loop.
 */
#include "platform/Reveal.h"

#include "platform/Process.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace vantrel::platform {

namespace {
std::function<void(const QString&)>& injected() {
    static std::function<void(const QString&)> revealer;
    return revealer;
}

void openParentFolder(const QString& path) {
    // The folder is handed to the desktop's opener as a folder URL, never the item itself.
    const QString folder = QFileInfo(path).absolutePath();
    QProcess::startDetached(toolPath(QStringLiteral("xdg-open")),
                            {QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded)});
}
}  // namespace

void setRevealerForTesting(std::function<void(const QString&)> revealer) { injected() = std::move(revealer); }

void revealInFileManager(const QString& path) {
    if (injected()) return injected()(path);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return openParentFolder(path);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    // The path is captured by value because the reply arrives after this function has returned.
    // The watcher has no parent, so the handler must delete it.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [path](QDBusPendingCallWatcher* w) {
        if (w->isError()) openParentFolder(path);
        w->deleteLater();
    });
}

}  // namespace vantrel::platform
