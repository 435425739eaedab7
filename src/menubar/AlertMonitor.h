#pragma once
#include "storage/HomeDisk.h"
#include "platform/desktop/NotificationCenter.h"
#include "platform/tasks/Tasks.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>
#include <limits>
#include <optional>
#include <stop_token>

namespace vantrel {

// The background watcher: once a minute it records a free-space sample, checks the home
// volume's free space, the size of all trash folders (measured at most every 5 minutes),
// the age of the last full scan and the processor temperature against the alert settings
// (read afresh at every pass), and posts a desktop notice when one of them crosses its
// limit. Everything a pass reads from the system (the history record, the volume's
// figures and name, the temperature, the trash) is read on the task pool, never on the
// window's thread, and judged when it comes back. It remembers what it has told, so a
// lasting condition is told once, and after each pass reports the worst level (0 none,
// 1 warning, 2 critical). Lives on the main thread.
class AlertMonitor : public QObject {
    Q_OBJECT
public:
    // What the monitor reads and where its notices go; tests put their own in. The first
    // five run on the task pool.
    struct Probes {
        std::function<HomeDisk()> disk;
        std::function<QString()> volumeName;
        std::function<std::optional<double>()> temperature;  // °C; nothing without a sensor
        std::function<qint64(std::stop_token)> trashKB;
        std::function<void()> recordHistory;
        std::function<QDateTime()> now;
        // Posts the notice and tells the handler whether the desktop showed it.
        std::function<void(const platform::NotificationRequest&, platform::NotificationCenter::ShownHandler)> post;
    };
    static Probes systemProbes();

    // Notice identifiers: a notice replaces the one shown under the same identifier.
    static const QString diskNoticeId;   // "disk"
    static const QString trashNoticeId;  // "trash"

    static constexpr std::chrono::seconds interval{60};
    static constexpr qint64 trashCheckSeconds = 300;

    explicit AlertMonitor(platform::TaskPool& pool, Probes probes = systemProbes(), QObject* parent = nullptr);

    void setOnLevel(std::function<void(int)> onLevel) { onLevel_ = std::move(onLevel); }

    // Checks at once, then every minute for the life of the monitor.
    void start();
    // One pass: its readings are taken on the pool and judged when they come back (then
    // `passed`). Asked for while the previous one is still reading (a slow volume), it
    // follows that one, once however often it was asked for.
    void check();
    // Forgets what was told about the disk, the trash and the time of the last
    // temperature notice, then checks at once.
    void resetNotifications();

    bool trashBusy() const { return trashSlot_.running(); }

Q_SIGNALS:
    // A pass has been judged, its notices posted and its level reported.
    void passed();

private:
    // What one pass read on the pool: nothing of what its switch turned off.
    struct Sample {
        std::optional<HomeDisk> disk;
        QString volumeName;  // read only when the disk is low
        bool temperatureOn = false;
        std::optional<double> temperature;
    };
    void judge(const Sample& sample);
    void checkDisk(const std::optional<HomeDisk>& disk, const QString& volumeName);
    // The low-space notice outlives the process: the last one the desktop showed is stored,
    // and the one an earlier run stored counts as told (also after a reset) while it is
    // younger than the reminder period, so a restart does not tell a lasting condition
    // again. A notice no notification service took is not stored: nobody has seen it.
    void restoreDiskNotice(const QDateTime& now);
    void storeDiskNotice(const QDateTime& now, int level, qint64 free);
    void checkTrash();
    void trashMeasured(qint64 kb);
    void checkRemind();
    void checkTemperature(const std::optional<double>& t);
    void notify(const QString& identifier, const QString& title, const QString& body, const QString& pageRaw,
                const QString& category = {}, platform::NotificationCenter::ShownHandler shown = {});

    Probes probes_;
    std::function<void(int)> onLevel_ = [](int) {};
    QTimer timer_;
    qint64 diskLvl_ = 0;
    qint64 diskNotifiedFree_ = std::numeric_limits<qint64>::max();
    struct StoredDiskNotice {
        QDateTime at;
        qint64 level = 0;
        qint64 free = 0;
    };
    std::optional<StoredDiskNotice> earlierDiskNotice_;  // as an earlier run left it
    bool diskNoticeRestored_ = false;
    // Counts the disk notices and recoveries: the answer about a notice is stored only
    // while nothing newer happened to the disk condition.
    quint64 diskNoticeSerial_ = 0;
    qint64 trashNotifiedKB_ = 0;
    std::optional<QDateTime> lastTrashCheck_;  // none: the distant past
    qint64 hot_ = 0;
    qint64 tempLvl_ = 0;
    std::optional<QDateTime> lastTempNotify_;
    qint64 lastTempNotifyLvl_ = 0;
    bool passAgain_ = false;
    platform::TaskSlot sampleSlot_;
    platform::TaskSlot trashSlot_;
};

}  // namespace vantrel
