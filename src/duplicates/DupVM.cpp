/*
 * Holds the state of the duplicate finder and drives its two background jobs, searching and
 * trashing. Each job is given copies of the model's values and hands back a result, which a
 * handler stores before emitting changed(). A search empties the groups and the selection first,
 * so the selection refers to files of the groups now shown. Trashing goes through a question, then
 * the shared job runner, and its outcome replaces the groups.
 */
#include "duplicates/DupVM.h"

#include "core/Format.h"
#include "core/Home.h"
#include "core/Tr.h"
#include "duplicates/DupSearch.h"
#include "duplicates/DupTrashing.h"
#include "core/Questions.h"

#include <algorithm>

namespace vantrel {

DupVM::DupVM(platform::TaskPool& pool, FileJobs& jobs, QObject* parent)
    : QObject(parent), jobs_(jobs), root_(home()), pool_(pool) {
    // busy() and trashing() read the job runner's state, so a change there is a change of this
    // model as well.
    connect(&jobs_, &FileJobs::changed, this, &DupVM::changed);
    connect(&messageLine_, &MessageLine::changed, this, &DupVM::changed);
}

DupVM::~DupVM() = default;

void DupVM::setMinMB(int mb) {
    // Out-of-range input is pulled to the nearest bound: 0 becomes 1 and 5000 becomes 1000.
    const int clamped = std::clamp(mb, 1, 1000);
    if (clamped == minMB_) return;
    minMB_ = clamped;
    Q_EMIT changed();
}

void DupVM::setRoot(const QString& path) {
    if (busy()) return;
    root_ = path;
    // The old results describe another folder, so they go together with the selection made from
    // them.
    groups_.clear();
    selected_.clear();
    scanned_ = false;
    Q_EMIT changed();
}

qint64 DupVM::selectedBytes() const {
    qint64 sum = 0;
    for (const DupGroup& g : groups_)
        for (const DupFile& f : g.files)
            if (selected_.contains(f.path)) sum += f.size;
    return sum;
}

qint64 DupVM::totalWasted() const {
    qint64 sum = 0;
    for (const DupGroup& g : groups_) sum += g.wasted();
    return sum;
}

void DupVM::chooseFolder() {
    if (busy()) return;
    Questions::chooseFolder(this, FolderQuestion{QString(), root_, Vantrel::tr("Chọn")},
                            [this](const std::optional<QString>& chosen) {
                                if (chosen) setRoot(*chosen);  // refused while busy
                            });
}

void DupVM::scan() {
    if (busy()) return;
    scanning_ = true;
    scanned_ = false;
    messageLine_.clear();
    groups_.clear();
    selected_.clear();
    // A stop request cannot be withdrawn, so each search needs a fresh source.
    scanStop_ = std::stop_source();
    Q_EMIT changed();

    // The user's stop is the model's own: a stopped search still ends and says so, which a
    // stop of the slot would swallow. The pool's stop at the end reaches it too.
    const QString root = root_;
    // Megabytes are decimal here: a minimum of 5 asks for files of at least 5,000,000 bytes.
    const qint64 minBytes = qint64(minMB_) * 1'000'000;
    searching_.start(
        [root, minBytes, user = scanStop_](std::stop_token end, const std::function<void(QString)>& report) mutable {
            // The captured source shares its stop state with scanStop_, so stopScan() and the
            // pool's stop both end up in the one token the search watches. If the pool has already
            // stopped, the callback runs at once.
            std::stop_callback ending(end, [&user] { user.request_stop(); });
            return searchDuplicates(root, minBytes, user.get_token(), [&report](const QString& t) { report(t); });
        },
        [this](const QString& text) { messageLine_.setProgress(text); },
        [this](DupSearchResult result) {
            // A stop the user asked for while the page still said "searching" wins, even when
            // the search had already ended on its thread and only its result was on the way.
            const bool stopped = result.cancelled || scanStop_.stop_requested();
            // A stopped search publishes no partial groups, and scanned_ stays false, so an empty
            // list is not taken for "no duplicates".
            groups_ = stopped ? QList<DupGroup>() : std::move(result.groups);
            scanning_ = false;
            scanned_ = !stopped;
            // Back to a source without a stop state, for which stop_possible() is false.
            scanStop_ = std::stop_source(std::nostopstate);
            if (stopped)
                messageLine_.set(Vantrel::tr("Đã dừng tìm trùng lặp."), false);
            else if (result.incomplete)
                messageLine_.set(Vantrel::tr("Không duyệt hết được thư mục (quá sâu hoặc thiếu tài nguyên); có thể "
                                             "còn bản trùng chưa tìm thấy."),
                                 true);
            else
                messageLine_.clear();
            Q_EMIT changed();
        });
}

void DupVM::stopScan() {
    // Only asks: scanning_ stays true, and the model busy, until the result handler has run.
    if (scanning_ && scanStop_.stop_possible()) scanStop_.request_stop();
}

void DupVM::selectAllButNewest() {
    QSet<QString> chosen;
    for (const DupGroup& g : groups_)
        for (qsizetype i = 1; i < g.files.size(); ++i) chosen.insert(g.files[i].path);
    selected_ = chosen;
    Q_EMIT changed();
}

void DupVM::toggle(const DupFile& file, const DupGroup& group) {
    // Unticking needs no check, since it can only leave more files in place.
    if (selected_.remove(file.path)) {
        Q_EMIT changed();
        return;
    }
    // The file being ticked is itself still counted as unselected, hence the need for two. In a
    // group of three, the first tick sees 3 and the second sees 2, so both pass; the third sees 1
    // and is refused with a message.
    const auto unselected = std::count_if(group.files.cbegin(), group.files.cend(),
                                          [this](const DupFile& f) { return !selected_.contains(f.path); });
    if (unselected >= 2)
        selected_.insert(file.path);
    else
        messageLine_.set(Vantrel::tr("Mỗi nhóm cần giữ ít nhất một bản."), false);
    Q_EMIT changed();
}

void DupVM::trashSelected() {
    if (jobs_.changingFiles()) return;
    const qsizetype n = selected_.size();
    if (n == 0) return;
    const ConfirmQuestion question{
        n == 1 ? Vantrel::tr("Chuyển bản trùng lặp “%1” vào Thùng rác?").arg(displayPath(*selected_.cbegin()))
               : Vantrel::tr("Chuyển %n tệp trùng lặp vào Thùng rác?", nullptr, int(n)),
        Vantrel::tr("Chuyển khoảng %1 vào Thùng rác. Kiểm tra lại bản giữ trước khi xử lý. Chỉ giải phóng "
                    "chỗ sau khi dọn Thùng rác.")
            .arg(bytes(selectedBytes())),
        Vantrel::tr("Chuyển vào Thùng rác"), true};
    Questions::confirm(this, question, [this](bool confirmed) {
        if (confirmed) startTrashing();
    });
}

void DupVM::startTrashing() {
    // Checked again because the answer arrives later, and a search begun meanwhile has emptied the
    // selection.
    if (selected_.isEmpty()) return;
    // Taken now because the handler clears selected_ before it returns these paths to the runner.
    // The list holds every path asked for, including those that end up skipped.
    const QStringList asked(selected_.cbegin(), selected_.cend());
    // The application may have started other file work while the question was open: the
    // runner then refuses, and the message line says so.
    const bool started = jobs_.start(
        FileWorker::duplicates, trashing_,
        [groups = groups_, selected = selected_](std::stop_token stop) {
            // Works on the captured copies, so the background thread does not touch the model's
            // members.
            return trashVerified(groups, selected, stop);
        },
        [this, asked](DupTrashingOutcome outcome) {
            groups_ = std::move(outcome.remaining);
            // Skipped copies lose their mark too; another attempt needs a new selection.
            selected_.clear();
            QString text = Vantrel::tr("Đã chuyển %n tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác.",
                                       nullptr, int(outcome.moved));
            if (outcome.skipped > 0)
                text += Vantrel::tr(" Bỏ qua %n tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền.", nullptr,
                                int(outcome.skipped));
            // Even one skipped file turns the outcome into a warning, though others were moved.
            messageLine_.set(text, outcome.skipped > 0);
            Q_EMIT changed();
            return asked;
        });
    if (started)
        messageLine_.setProgress(Vantrel::tr("Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…"));
    else
        messageLine_.set(FileJobs::refusal(), true);
}

}  // namespace vantrel
