#include "platform/system/Eject.h"

#include "platform/processes/Process.h"
#include "platform/system/Volumes.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFileInfo>
#include <QVariantMap>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace vantrel::platform {

namespace {

const QString service = QStringLiteral("org.freedesktop.UDisks2");
constexpr int callTimeoutMs = 120'000;  // an unmount waits for the medium's buffers to be written

std::mutex ejectorMutex;
Ejector& testEjector() {
    static Ejector e;
    return e;
}
std::optional<QDBusConnection>& testBus() {
    static std::optional<QDBusConnection> bus;
    return bus;
}

QDBusConnection ejectBus() {
    std::lock_guard lock(ejectorMutex);
    return testBus() ? *testBus() : QDBusConnection::systemBus();
}

// Calls a method of a UDisks2 object; the error's description, or nothing.
std::optional<EjectFailure> call(const QString& path, const QString& interface, const QString& method,
                                 const QVariantList& args, QVariant* reply = nullptr) {
    QDBusMessage msg = QDBusMessage::createMethodCall(service, path, interface, method);
    msg.setArguments(args);
    const QDBusMessage answer = ejectBus().call(msg, QDBus::Block, callTimeoutMs);
    if (answer.type() == QDBusMessage::ErrorMessage) {
        const QString text = answer.errorMessage();
        EjectFailure failure{text.isEmpty() ? answer.errorName() : text, {}, {}};
        // No service owns the name and none can be started for it: UDisks2 is not installed.
        if (answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
            failure.missingTool = failure.package = QStringLiteral("udisks2");
        return failure;
    }
    if (reply && !answer.arguments().isEmpty()) *reply = answer.arguments().first();
    return std::nullopt;
}

QVariant property(const QString& path, const QString& interface, const QString& name) {
    QVariant value;
    if (call(path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"), {interface, name}, &value))
        return {};
    return value.value<QDBusVariant>().variant();
}

// The Debian package that installs a tool the ejection runs.
QString packageOf(const QString& tool) {
    return tool == QLatin1String("gio") ? QStringLiteral("libglib2.0-bin") : QStringLiteral("mount");
}

std::optional<EjectFailure> unmountTool(const QString& tool, const QStringList& args) {
    const ProcessResult r = run(toolPath(tool), args);
    if (r.status == 0) return std::nullopt;
    if (r.missing) return EjectFailure{QStringLiteral("%1: not installed").arg(tool), tool, packageOf(tool)};
    const QString text = r.output.trimmed();
    return EjectFailure{text.isEmpty() ? QStringLiteral("%1: %2").arg(tool).arg(r.status) : text, {}, {}};
}

std::optional<EjectFailure> realEject(const QString& mountPath) {
    const auto facts = mountFactsOf(mountPath);
    const QString folder = QFileInfo(mountPath).absoluteFilePath();
    // A GVfs share is a folder directly inside GVfs's one FUSE mount, not a mount of its
    // own. A folder deeper inside a share, or inside any other mount, is refused: the
    // unmount would take the whole volume away.
    const bool gvfs = facts && facts->type == QLatin1String("fuse.gvfsd-fuse");
    const bool gvfsShare = gvfs && QFileInfo(folder).path() == facts->path;
    if (!facts || (gvfs && !gvfsShare) || (!gvfs && facts->path != folder))
        return EjectFailure{QString::fromLocal8Bit(std::strerror(EINVAL)), {}, {}};  // not a mount folder
    if (gvfsShare || facts->type == QLatin1String("fuseblk") || facts->type.startsWith(QLatin1String("fuse.")))
        return unmountTool(QStringLiteral("gio"),
                           {QStringLiteral("mount"), QStringLiteral("-u"), QStringLiteral("--"), folder});
    if (!facts->source.startsWith(QLatin1String("/dev/")))
        return unmountTool(QStringLiteral("umount"), {QStringLiteral("--"), folder});

    const QString node = QFileInfo(facts->source).canonicalFilePath();
    const QString name = QFileInfo(node.isEmpty() ? facts->source : node).fileName();
    const QString block = QStringLiteral("/org/freedesktop/UDisks2/block_devices/") + name;
    if (auto failed = call(block, QStringLiteral("org.freedesktop.UDisks2.Filesystem"), QStringLiteral("Unmount"),
                           {QVariantMap{}}))
        return failed;
    // Unmounted: the volume is safe to take away. Ejecting the medium or powering the
    // drive off is a courtesy some drives refuse, which changes nothing for the user.
    const QString drive = property(block, QStringLiteral("org.freedesktop.UDisks2.Block"), QStringLiteral("Drive"))
                              .value<QDBusObjectPath>()
                              .path();
    if (drive.isEmpty() || drive == QLatin1String("/")) return std::nullopt;
    const QString driveInterface = QStringLiteral("org.freedesktop.UDisks2.Drive");
    if (property(drive, driveInterface, QStringLiteral("Ejectable")).toBool())
        call(drive, driveInterface, QStringLiteral("Eject"), {QVariantMap{}});
    else if (property(drive, driveInterface, QStringLiteral("CanPowerOff")).toBool())
        call(drive, driveInterface, QStringLiteral("PowerOff"), {QVariantMap{}});
    return std::nullopt;
}

}  // namespace

std::optional<EjectFailure> ejectVolume(const QString& mountPath) {
    Ejector e;
    {
        std::lock_guard lock(ejectorMutex);
        e = testEjector();
    }
    return e ? e(mountPath) : realEject(mountPath);
}

void setEjectorForTesting(Ejector ejector) {
    std::lock_guard lock(ejectorMutex);
    testEjector() = std::move(ejector);
}

void setEjectBusForTesting(std::optional<QDBusConnection> bus) {
    std::lock_guard lock(ejectorMutex);
    testBus() = std::move(bus);
}

}  // namespace vantrel::platform
