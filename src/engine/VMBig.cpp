#include "core/Tr.h"
#include "engine/BigFileSearch.h"
#include "engine/VM.h"
#include "platform/Clock.h"

namespace vantrel {

void VM::loadBig() {
    const int minMB = big_.minMB();
    const QUuid request = QUuid::createUuid();
    big_.begin(request);
    // A newer search supersedes this one: its result never reaches the list.
    // The files found so far join the list as the walk goes, a few times a second.
    bigSearch_.start(
        [minMB](std::stop_token stop, const std::function<void(QList<BigFile>)>& found) {
            return findBigFiles(minMB, stop, found);
        },
        [this](const QList<BigFile>& batch) { big_.addFound(batch); },
        [this, minMB](const BigFileSearch& search) {
            if (!search.started) {
                big_.failToStart();
                status_.set(Vantrel::tr("Không khởi chạy được quét tệp lớn. Hãy thử lại."), true);
                return;
            }
            big_.finish(search, minMB, platform::now());
        });
}

void VM::trashBig() {
    QList<BasketItem> entries;
    for (const BigFile& f : big_.trashable()) entries << BasketItem{f.path, f.kb};
    moveToTrash(entries);
}

}  // namespace vantrel
