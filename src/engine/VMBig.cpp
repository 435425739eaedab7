#include "engine/LargeFiles.h"
#include "engine/Rule.h"
#include "core/Tr.h"
#include "engine/VM.h"
#include "platform/Clock.h"
#include "platform/MainThread.h"

namespace vantrel {

void VM::loadBig() {
    bigLoading_ = true;
    const int minMB = bigMinMB_;
    const QUuid request = QUuid::createUuid();
    bigRequest_ = request;
    notify();
    runInBackground([this, minMB, request] {
        const LargeFileSearch search = findLargeFiles(minMB);
        platform::onMain(this, [this, minMB, request, search] {
            if (bigRequest_ != request) return;  // a newer search owns the list
            if (!search.started) {
                bigLoading_ = false;
                bigScanFailed_ = true;
                messageHasIssues_ = true;
                message_ = Vantrel::tr("Không khởi chạy được quét tệp lớn. Hãy thử lại.");
                notify();
                return;
            }
            QSet<QString> selected;
            for (const BigFile& f : std::as_const(bigFiles_))
                if (f.selected) selected.insert(f.path);
            QList<BigFile> next = search.files;
            for (BigFile& f : next) f.selected = selected.contains(f.path);
            bigFiles_ = next;
            bigLoading_ = false;
            bigScannedAt_ = platform::now();
            bigScanMinMB_ = minMB;
            bigScanFailed_ = search.exitStatus != 0;
            notify();
        });
    });
}

QList<BigFile> VM::visibleBig() const {
    const QDateTime cutoff = platform::now().addSecs(-static_cast<qint64>(bigAgeDays_) * 86'400);
    QList<BigFile> out;
    for (const BigFile& f : bigFiles_) {
        if (bigKind_ && fileKindOf(f.path) != *bigKind_) continue;
        if (bigAgeDays_ != 0 && !(f.opened && *f.opened < cutoff)) continue;
        out << f;
    }
    return out;
}

QList<BigFile> VM::trashableBig() const {
    QList<BigFile> out;
    for (const BigFile& f : visibleBig()) {
        if (!f.selected) continue;
        if (auto m = ruleFor(f.path); m && m->level == Level::never) continue;
        out << f;
    }
    return out;
}

void VM::trashBig() {
    QList<BasketItem> entries;
    for (const BigFile& f : trashableBig()) entries << BasketItem{f.path, f.kb};
    moveToTrash(entries);
}

}  // namespace vantrel
