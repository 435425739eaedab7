#include "engine/VM.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "history/HistoryNotifier.h"

namespace vantrel {

VM::VM(platform::TaskPool& pool, QObject* parent) : QObject(parent), pool_(pool), map_(home()) {
    connect(&results_, &ScanResults::changed, this, &VM::changed);
    connect(&removal_, &RemovalRun::changed, this, &VM::changed);
    connect(&trash_, &TrashBins::changed, this, &VM::changed);
    connect(&disk_, &DiskSpace::changed, this, &VM::changed);
    connect(&map_, &SpaceMap::changed, this, &VM::changed);
    connect(&big_, &BigFiles::changed, this, &VM::changed);
    connect(&records_, &SavedRecords::changed, this, &VM::changed);
    connect(&navigation_, &Navigation::changed, this, &VM::changed);
    connect(&status_, &StatusMessage::changed, this, &VM::changed);
    // A relocation changes files: its changes reach the removal run's listeners, who
    // follow changingFiles() there, and through it the model's.
    connect(&relocation_, &Relocation::changed, &removal_, &RemovalRun::changed);

    // A stored list that did not decode was kept aside before starting afresh: said once,
    // here, in the message line. History files are set aside by the history's writers,
    // the scan's task among them, so their notice arrives queued on this thread.
    QStringList notices;
    for (const SavedRecords::KeptAside& k : records_.keptAside())
        notices << Vantrel::tr("Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.")
                       .arg(k.key, k.keptAs);
    if (!notices.isEmpty()) status_.set(notices.join(QLatin1Char(' ')), true);
    connect(&HistoryNotifier::shared(), &HistoryNotifier::storedFileSetAside, this,
            [this](const QString& file, const QString& keptAs) {
                status_.set(Vantrel::tr("Không đọc được %1; tệp cũ đã được cất sang %2.")
                                .arg(displayPath(file), displayPath(keptAs)),
                            true);
            });
}

VM::~VM() = default;

bool VM::changingFiles() const {
    return !removal_.deleting().isEmpty() || relocation_.relocating() || trash_.emptying() ||
           removal_.externalProcessing();
}

}  // namespace vantrel
