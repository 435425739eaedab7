#include "engine/VM.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "historystore/HistoryNotifier.h"
#include "platform/files/Defaults.h"

namespace vantrel {

VM::VM(platform::TaskPool& pool, QObject* parent) : VM(pool, *new FileJobs, parent) { ownJobs_.reset(&jobs_); }

VM::VM(platform::TaskPool& pool, FileJobs& jobs, QObject* parent)
    : QObject(parent), jobs_(jobs), pool_(pool), map_(home()) {
    connect(&results_, &ScanResults::changed, this, &VM::changed);
    connect(&removal_, &RemovalRun::changed, this, &VM::changed);
    connect(&trash_, &TrashBins::changed, this, &VM::changed);
    connect(&disk_, &DiskSpace::changed, this, &VM::changed);
    connect(&map_, &SpaceMap::changed, this, &VM::changed);
    connect(&big_, &BigFiles::changed, this, &VM::changed);
    connect(&records_, &SavedRecords::changed, this, &VM::changed);
    connect(&navigation_, &Navigation::changed, this, &VM::changed);
    // A message said on one page goes when the user turns to another.
    status_.showPage(navigation_.page());
    connect(&navigation_, &Navigation::changed, &status_, [this] { status_.showPage(navigation_.page()); });
    connect(&status_, &StatusMessage::changed, this, &VM::changed);
    connect(&jobs_, &FileJobs::changed, this, &VM::changed);
    followFileChanges();

    // A stored list that did not decode was kept aside before starting afresh: said once,
    // here, in the message line. History files are set aside by the history's writers,
    // the scan's task among them, so their notice arrives queued on this thread.
    QStringList notices;
    for (const SavedRecords::KeptAside& k : records_.keptAside())
        notices << Vantrel::tr("Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.")
                       .arg(k.key, k.keptAs);
    if (const auto kept = platform::Defaults::shared().keptAside())
        notices << Vantrel::tr("Không đọc được %1; tệp cũ đã được cất sang %2.")
                       .arg(displayPath(kept->file), displayPath(kept->keptAs));
    if (!notices.isEmpty()) status_.setEverywhere(notices.join(QLatin1Char(' ')), true);
    // A settings write that failed is said once, until a write succeeds again.
    connect(&platform::Defaults::shared(), &platform::Defaults::writeFailed, this,
            [this](const QString& file, const QString& reason) {
                status_.setEverywhere(Vantrel::tr("Không lưu được cài đặt vào %1 (%2); thay đổi chưa được lưu.")
                                          .arg(displayPath(file), reason),
                                      true);
            });
    connect(&HistoryNotifier::shared(), &HistoryNotifier::storedFileSetAside, this,
            [this](const QString& file, const QString& keptAs) {
                status_.setEverywhere(Vantrel::tr("Không đọc được %1; tệp cũ đã được cất sang %2.")
                                          .arg(displayPath(file), displayPath(keptAs)),
                                      true);
            });
}

VM::~VM() = default;

void VM::sayRefused() { status_.set(FileJobs::refusal(), true); }

void VM::followFileChanges() {
    // Any change moves the free space and may move files into or out of the trash bins.
    connect(&jobs_, &FileJobs::pathsChanged, &disk_, [this] {
        disk_.refreshHomeDisk(true);
        disk_.refreshVolumes();
    });
    connect(&jobs_, &FileJobs::pathsChanged, this, [this] { remeasureTrash(); });
    // The space map is listed again when a change reached what it shows. The findings are
    // not: a full scan is long, and only a removal of findings or an emptied trash starts
    // one (a move of basket entries or large files to the Trash leaves the findings as
    // they are).
    connect(&jobs_, &FileJobs::pathsChanged, this, [this](const QStringList& paths) {
        if (map_.shows(paths)) loadMap(map_.path());
    });
    // Something changed on disk: the simple page no longer says nothing was removed.
    connect(&jobs_, &FileJobs::pathsChanged, &removal_, [this](const QStringList& paths) {
        if (!paths.isEmpty()) removal_.noteRemoved();
    });
    // Files that left their place leave the large-file list and the basket.
    connect(&jobs_, &FileJobs::pathsChanged, &big_, &BigFiles::forgetGone);
    connect(&jobs_, &FileJobs::pathsChanged, &records_, &SavedRecords::forgetGone);
}

}  // namespace vantrel
