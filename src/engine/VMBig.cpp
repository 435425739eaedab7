#include "core/Tr.h"
#include "engine/LargeFiles.h"
#include "engine/VM.h"
#include "platform/Clock.h"
#include "platform/MainThread.h"

namespace vantrel {

void VM::loadBig() {
    const int minMB = big_.minMB();
    const QUuid request = QUuid::createUuid();
    big_.begin(request);
    runInBackground([this, minMB, request] {
        const LargeFileSearch search = findLargeFiles(minMB);
        platform::onMain(this, [this, minMB, request, search] {
            if (big_.request() != request) return;  // a newer search owns the list
            if (!search.started) {
                big_.failToStart();
                status_.set(Vantrel::tr("Không khởi chạy được quét tệp lớn. Hãy thử lại."), true);
                return;
            }
            big_.finish(search, minMB, platform::now());
        });
    });
}

void VM::trashBig() {
    QList<BasketItem> entries;
    for (const BigFile& f : trashableBig()) entries << BasketItem{f.path, f.kb};
    moveToTrash(entries);
}

}  // namespace vantrel
