#include "core/Tr.h"
#include "engine/BigFileSearch.h"
#include "engine/VM.h"
#include "platform/tasks/Clock.h"

namespace vantrel {

void VM::loadBig() {
    const int minMB = big_.minMB();
    const QUuid request = QUuid::createUuid();
    big_.begin(request);
    // The user's stop is the model's own: a stopped search still ends and keeps what it
    // found, which a stop of the slot would drop. A newer search supersedes this one (its
    // result never reaches the list), and the pool's stop at the end reaches it too. The
    // files found so far join the list as the walk goes, a few times a second.
    bigStop_ = std::stop_source();
    bigSearch_.start(
        [minMB, user = bigStop_](std::stop_token end, const std::function<void(QList<BigFile>)>& found) mutable {
            std::stop_callback ending(end, [&user] { user.request_stop(); });
            BigFileSearch search = findBigFiles(minMB, user.get_token(), found);
            search.stopped = user.stop_requested() && !end.stop_requested();
            return search;
        },
        [this](const QList<BigFile>& batch) { big_.addFound(batch); },
        [this, minMB](const BigFileSearch& search) {
            bigStop_ = std::stop_source(std::nostopstate);
            if (!search.started) {
                big_.failToStart();
                status_.set(Vantrel::tr("Không khởi chạy được quét tệp lớn. Hãy thử lại."), true);
                return;
            }
            big_.finish(search, minMB, platform::now());
        });
}

void VM::stopBig() {
    if (big_.loading() && bigStop_.stop_possible()) bigStop_.request_stop();
}

void VM::trashBig() {
    QList<BasketItem> entries;
    for (const BigFile& f : big_.trashable()) entries << BasketItem{f.path, f.kb};
    moveToTrash(entries);
}

}  // namespace vantrel
