/*
 * Runs the periodic alert pass in two halves. check() reads the switches and sends the probes to
 * the pool; judge() takes the finished sample on the monitor's thread and updates the remembered
 * state, which the pool task never touches. The trash is measured in a second slot, so its result
 * can arrive after the pass that started it has ended. Each condition keeps its own record of what
 * was told, and the disk and reminder records are also written to the settings so that they
 * survive a restart.
 */
#include "menubar/AlertMonitor.h"

#include "core/Format.h"
#include "core/Settings.h"
#include "core/Tr.h"
#include "storage/DiskLevels.h"
#include "storage/MeasureDisk.h"
#include "engine/Page.h"
#include "storage/TrashBinPaths.h"
#include "storage/VolumeProbes.h"
#include "historystore/DiskHistory.h"
#include "historystore/IsoDate.h"
#include "platform/files/Defaults.h"
#include "platform/system/ProcessorHeat.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUuid>
#include <algorithm>
#include <utility>

namespace vantrel {

namespace {

bool alertSwitch(const settings::Key& key) { return platform::Defaults::shared().boolean(key.name); }
long long alertNumber(const settings::Key& key) { return platform::Defaults::shared().integer(key.name); }

// Accepts a native date or an ISO string. Any other type, or text that does not parse, counts as
// no date, which callers treat as "never happened".
std::optional<QDateTime> storedDate(const settings::Key& key) {
    const QVariant v = platform::Defaults::shared().value(key.name);
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    const QDateTime t = QDateTime::fromString(v.toString(), Qt::ISODate);
    if (!t.isValid()) return std::nullopt;
    return t;
}

// A stop request ends the loop between folders and is also passed into each measurement, so a
// stopped run returns only a partial sum.
qint64 trashSum(std::stop_token stop) {
    qint64 kb = 0;
    for (const QString& path : trashBinPaths()) {
        if (stop.stop_requested()) break;
        kb += measureDisk(path, stop).kb;
    }
    return kb;
}

}  // namespace

const QString AlertMonitor::diskNoticeId = QStringLiteral("disk");
const QString AlertMonitor::trashNoticeId = QStringLiteral("trash");

AlertMonitor::Probes AlertMonitor::systemProbes() {
    return Probes{
        .disk = [] { return homeDisk(); },
        .volumeName = [] { return startupVolumeName(); },
        .temperature = []() -> std::optional<double> {
            if (const auto heat = platform::processorHeat()) return heat->celsius;
            return std::nullopt;
        },
        .trashKB = trashSum,
        .recordHistory = [] { DiskHistory::record(); },
        .now = [] { return QDateTime::currentDateTimeUtc(); },
        .post =
            [](const platform::NotificationRequest& r, platform::NotificationCenter::ShownHandler shown) {
                platform::NotificationCenter::shared().post(r, std::move(shown));
            },
    };
}

AlertMonitor::AlertMonitor(platform::TaskPool& pool, Probes probes, QObject* parent)
    : QObject(parent), probes_(std::move(probes)), sampleSlot_(pool, this, QThread::LowPriority),
      trashSlot_(pool, this, QThread::LowPriority) {
    // Read as hostile: a value that does not decode, a level out of range or a negative
    // size is no notice.
    const QJsonObject o =
        QJsonDocument::fromJson(platform::Defaults::shared().string(settings::lastDiskNotice.name).toUtf8()).object();
    StoredDiskNotice n{QDateTime::fromString(o.value(QStringLiteral("at")).toString(), Qt::ISODate),
                       o.value(QStringLiteral("level")).toInteger(0), o.value(QStringLiteral("free")).toInteger(-1)};
    // Missing fields fail here by their defaults: no "level" reads as 0 and no "free" as -1.
    if (n.at.isValid() && n.level >= 1 && n.level <= 2 && n.free >= 0) earlierDiskNotice_ = n;
    timer_.setInterval(interval);
    // A coarse timer lets the system gather wake-ups; a minute give or take a few seconds
    // does not matter here.
    timer_.setTimerType(Qt::VeryCoarseTimer);
    connect(&timer_, &QTimer::timeout, this, [self = QPointer<AlertMonitor>(this)] {
        if (self) self->check();
    });
}

void AlertMonitor::start() {
    check();
    timer_.start();
}

void AlertMonitor::resetNotifications() {
    diskLvl_ = 0;
    // The maximum stands for "nothing told yet"; checkDisk also relies on it to know whether there
    // is a notice to clear.
    diskNotifiedFree_ = std::numeric_limits<qint64>::max();
    // A notice stored by an earlier run still counts: the first permission answer after
    // a launch resets the monitor too. This run's own notices are forgotten.
    diskNoticeRestored_ = false;
    trashNotifiedKB_ = 0;
    lastTrashCheck_.reset();
    lastTempNotify_.reset();
    check();
}

void AlertMonitor::check() {
    // A pass still waiting on a slow volume is not joined by another: one follows it.
    if (sampleSlot_.running()) {
        passAgain_ = true;
        return;
    }
    // Switches are read here and captured by value with copies of the probes, so the pool task
    // needs nothing from the monitor.
    const bool diskOn = alertSwitch(settings::alertDiskOn);
    const bool temperatureOn = alertSwitch(settings::alertTempOn);
    sampleSlot_.start(
        [record = probes_.recordHistory, disk = probes_.disk, volumeName = probes_.volumeName,
         temperature = probes_.temperature, diskOn, temperatureOn](std::stop_token) {
            record();
            Sample s;
            if (diskOn) {
                s.disk = disk();
                if (diskLevel(s.disk->free, s.disk->total) > 0) s.volumeName = volumeName();
            }
            s.temperatureOn = temperatureOn;
            if (temperatureOn) s.temperature = temperature();
            return s;
        },
        [this](const Sample& sample) { judge(sample); });
}

// The order matters: the disk and temperature checks set the levels that are reported afterwards.
// checkTrash may only start a measurement, so a trash notice can follow `passed`.
void AlertMonitor::judge(const Sample& sample) {
    checkDisk(sample.disk, sample.volumeName);
    checkTrash();
    checkRemind();
    // Passing no value when the switch is off also clears the count of hot passes and the level.
    checkTemperature(sample.temperatureOn ? sample.temperature : std::nullopt);
    onLevel_(int(std::max(diskLvl_, tempLvl_)));
    Q_EMIT passed();
    // The flag is cleared before the new pass starts, so requests made during that pass are
    // remembered afresh.
    if (std::exchange(passAgain_, false)) check();
}

void AlertMonitor::notify(const QString& identifier, const QString& title, const QString& body, const QString& pageRaw,
                          const QString& category, platform::NotificationCenter::ShownHandler shown) {
    probes_.post(
        platform::NotificationRequest{
            .identifier = identifier,
            .title = title,
            .body = body,
            .categoryIdentifier = category,
            .userInfo = {{QStringLiteral("page"), pageRaw}},
        },
        std::move(shown));
}

// Without a reading the level drops to 0, so low space found after the alert is switched back on
// is told again. The level from the previous pass must stay in diskLvl_ until the comparison is
// done, which is why it is replaced last.
void AlertMonitor::checkDisk(const std::optional<HomeDisk>& disk, const QString& volumeName) {
    if (!disk) {
        diskLvl_ = 0;
        return;
    }
    const QDateTime now = probes_.now();
    // Runs once after construction and after each reset, before the first comparison, so that the
    // earlier notice can silence this pass.
    if (!std::exchange(diskNoticeRestored_, true)) restoreDiskNotice(now);
    const HomeDisk& d = *disk;
    const int level = diskLevel(d.free, d.total);
    if (level == 0) {
        // Settings are touched only when there is a notice to forget, not on every healthy pass.
        if (diskNotifiedFree_ != std::numeric_limits<qint64>::max() || earlierDiskNotice_)
            platform::Defaults::shared().remove(settings::lastDiskNotice.name);
        earlierDiskNotice_.reset();
        // Makes a late answer about an older notice stale; otherwise it would store a notice for a
        // condition that has ended.
        ++diskNoticeSerial_;
        diskNotifiedFree_ = std::numeric_limits<qint64>::max();
    } else {
        // Stays quiet while the level has not risen and free space has lost no more than 2 GB
        // since the notice. Told at 20 GB free, 18.5 GB is silent and 17.9 GB is told again; going
        // from level 1 to 2 is told at once.
        const bool told = diskLvl_ >= level && d.free >= diskNotifiedFree_ - 2'000'000'000;
        if (!told) {
            // The cast drops the fraction, so 9.9 percent is shown as 9. The lower bound of 1
            // avoids dividing by zero.
            const auto pct = static_cast<long long>(double(d.free) * 100.0 / double(std::max<qint64>(d.total, 1)));
            diskNotifiedFree_ = d.free;
            const quint64 serial = ++diskNoticeSerial_;
            // The answer may come after the monitor is gone or after newer disk news, so both are
            // checked before storing. The values are those of the notice, not of the moment of the
            // answer.
            auto shown = [self = QPointer<AlertMonitor>(this), serial, now, level, free = d.free](bool on) {
                if (on && self && self->diskNoticeSerial_ == serial) self->storeDiskNotice(now, level, free);
            };
            // One fixed identifier: a newer disk notice takes the place of the one still
            // shown, so two passes close together never show the same news twice.
            notify(diskNoticeId, level == 2 ? Vantrel::tr("Ổ đĩa sắp đầy") : Vantrel::tr("Ổ đĩa còn ít chỗ"),
                   Vantrel::tr("%1 còn %2 trống (%3%). Bấm để mở Dọn dẹp.")
                       .arg(volumeName, bytes(d.free), QString::number(pct)),
                   pageRawValue(Page::clean), QString(), std::move(shown));
        }
    }
    diskLvl_ = level;
}

void AlertMonitor::restoreDiskNotice(const QDateTime& now) {
    if (!earlierDiskNotice_) return;
    const StoredDiskNotice& n = *earlierDiskNotice_;
    const qint64 period = std::max<long long>(alertNumber(settings::remindDays), 1) * 86'400;
    // A time in the future, as after the clock was set back, is ignored rather than silencing
    // notices until that time. With a period of 7 days the notice counts for 604,800 seconds; a
    // setting of 0 or less is taken as 1 day.
    if (n.at > now || n.at.secsTo(now) >= period) return;
    // Merging by the higher level and the lower free space keeps whichever record silences more.
    diskLvl_ = std::max(diskLvl_, n.level);
    diskNotifiedFree_ = std::min(diskNotifiedFree_, n.free);
}

void AlertMonitor::storeDiskNotice(const QDateTime& now, int level, qint64 free) {
    const QJsonObject o{{QStringLiteral("at"), now.toUTC().toString(Qt::ISODate)},
                        {QStringLiteral("level"), level},
                        {QStringLiteral("free"), free}};
    platform::Defaults::shared().setValue(settings::lastDiskNotice.name,
                                          QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
}

// Switching the alert off forgets the told size but not the time of the last measurement, so
// switching it on again can still wait out the rest of the 300 seconds.
void AlertMonitor::checkTrash() {
    if (!alertSwitch(settings::alertTrashOn)) {
        trashNotifiedKB_ = 0;
        return;
    }
    if (trashSlot_.running()) return;
    const QDateTime now = probes_.now();
    if (lastTrashCheck_ && lastTrashCheck_->secsTo(now) < trashCheckSeconds) return;
    // Stamped at the start, so the interval runs from one start to the next, however long
    // measuring takes.
    lastTrashCheck_ = now;
    trashSlot_.start([measure = probes_.trashKB](std::stop_token stop) { return measure(stop); },
                     [this](qint64 kb) { trashMeasured(kb); });
}

void AlertMonitor::trashMeasured(qint64 kb) {
    const long long gb = alertNumber(settings::trashGB);
    // Sizes are in units of 1,000 bytes: a setting of 5 gives a limit of 5,000,000, and a setting
    // below 1 counts as 1.
    const qint64 limit = std::max<long long>(gb, 1) * 1'000'000;
    if (kb < limit) {
        trashNotifiedKB_ = 0;
        return;
    }
    // Told again only after growing by another 1 GB: after a notice at 5,200,000 the next comes at
    // 6,200,000. Falling below the limit resets this, and 0 means nothing was told.
    if (trashNotifiedKB_ != 0 && kb < trashNotifiedKB_ + 1'000'000) return;
    trashNotifiedKB_ = kb;
    notify(trashNoticeId, Vantrel::tr("Đã đến lúc dọn Thùng rác!"),
           Vantrel::tr("Thùng rác đang chiếm %1, vượt giới hạn %2 GB bạn đặt.").arg(fmt(kb), QString::number(gb)),
           pageRawValue(Page::clean), trashNoticeId);
}

void AlertMonitor::checkRemind() {
    if (!alertSwitch(settings::remindOn)) return;
    const qint64 period = std::max<long long>(alertNumber(settings::remindDays), 1) * 86'400;
    const std::optional<QDateTime> lastScan = storedDate(settings::lastFullScan);
    // With no full scan on record there is no age to measure, so no reminder is sent.
    if (!lastScan) return;
    const std::optional<QDateTime> lastRemind = storedDate(settings::lastRemind);
    const QDateTime now = probes_.now();
    const qint64 sinceScan = lastScan->secsTo(now);
    // Both the scan and the last reminder must be at least one period old, so a user who does not
    // scan is reminded once per period. A scan date in the future gives a negative age and stays
    // quiet.
    if (sinceScan < period || (lastRemind && lastRemind->secsTo(now) < period)) return;
    platform::Defaults::shared().setValue(settings::lastRemind.name, now.toUTC().toString(Qt::ISODate));
    // A fresh identifier keeps this notice from replacing an earlier one.
    notify(QUuid::createUuid().toString(QUuid::WithoutBraces), Vantrel::tr("Đã lâu chưa kiểm tra ổ đĩa"),
           Vantrel::tr("Lần quét gần nhất cách đây %1 ngày. Bấm để xem dung lượng tăng ở đâu.").arg(sinceScan / 86'400),
           pageRawValue(Page::overview));
}

// Heat counts only from the third hot pass in a row, so a short peak neither raises the level nor
// posts a notice. One cool or missing reading starts the count again.
void AlertMonitor::checkTemperature(const std::optional<double>& t) {
    const int level = t ? tempLevel(*t) : 0;
    if (level == 0) {
        hot_ = 0;
        tempLvl_ = 0;
        return;
    }
    hot_ += 1;
    if (hot_ < 3) {
        tempLvl_ = 0;
        return;
    }
    tempLvl_ = level;
    const QDateTime now = probes_.now();
    // Due at most every 1800 seconds, except when the heat turns critical after a milder notice.
    // The time is kept through cooling, so heating up again at the same level within half an hour
    // is silent.
    const bool due = !lastTempNotify_ || lastTempNotify_->secsTo(now) >= 1800 || (level == 2 && lastTempNotifyLvl_ < 2);
    if (!due) return;
    notify(
        QUuid::createUuid().toString(QUuid::WithoutBraces),
        level == 2 ? Vantrel::tr("CPU rất nóng") : Vantrel::tr("CPU nóng"),
        Vantrel::tr("Nhiệt độ CPU %1°C. Bấm để xem ứng dụng dùng nhiều tài nguyên.").arg(QString::number(*t, 'f', 0)),
        pageRawValue(Page::system));
    lastTempNotify_ = now;
    lastTempNotifyLvl_ = tempLvl_;
}

}  // namespace vantrel
