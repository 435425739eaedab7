#include "duplicates/DupSearch.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "platform/tasks/ParallelFor.h"
#include "platform/files/ReadOnlyFile.h"
#include "platform/files/RegularFileWalk.h"
#include "platform/files/Sha256.h"

#include <QUuid>
#include <algorithm>
#include <atomic>
#include <memory>
#include <numeric>
#include <vector>

namespace vantrel {

namespace {

// Reads of 128 KiB (the bound is 1 MiB): a chunk the digest takes while it is still in the
// processor's cache, and one the kernel's own read-ahead keeps ahead of on a cold disk.
// Measured on the generated tree of bench_dupes, 1 MiB reads (with or without sequential
// advice) took about a fifth longer from a cold cache.
constexpr qint64 chunkBytes = 1 << 17;

QDateTime dateOf(const std::optional<qint64>& ns) {
    if (!ns) return distantPast();
    return QDateTime::fromMSecsSinceEpoch(*ns / 1000000, Qt::UTC);
}

// A key that matches no other: a file without a digest forms no group.
QString uniqueKey() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// The lists of `keyed` that hold more than one file, in key order.
QList<QList<DupFile>> shared(const QMap<QString, QList<DupFile>>& keyed) {
    QList<QList<DupFile>> out;
    for (const QList<DupFile>& files : keyed)
        if (files.size() > 1) out << files;
    return out;
}

}  // namespace

QMap<qint64, QList<DupFile>> collectBySize(const QString& root, qint64 minBytes,
                                           const std::function<void(qint64 count)>& progress,
                                           const std::stop_token& stop, bool* complete) {
    QMap<qint64, QList<DupFile>> buckets;
    qint64 count = 0;
    platform::RegularFileWalkOptions options;
    options.minBytes = minBytes;
    options.skipHidden = true;
    options.skipExact = {home() + QStringLiteral("/Library"), home() + QStringLiteral("/.Trash")};
    const bool whole = platform::walkRegularFiles(root, options, stop, [&](platform::WalkedFile&& f) {
        buckets[f.size].append(DupFile{std::move(f.path), f.size, dateOf(f.modifiedNs)});
        if (++count % 500 == 0 && progress) progress(count);
    });
    if (complete) *complete = whole;
    return buckets;
}

FileDigest digestFile(const QString& path, std::optional<qint64> limit, std::optional<qint64> expectedSize,
                      const std::stop_token& stop) {
    FileDigest out;
    std::optional<platform::ReadOnlyFile> file = platform::ReadOnlyFile::open(path);
    if (!file) return out;
    out.facts = file->facts();
    if (expectedSize && out.facts.size != *expectedSize) return out;
    std::optional<platform::Sha256> digest = platform::Sha256::start();
    if (!digest) return out;
    std::vector<char> buffer(static_cast<std::size_t>(limit ? std::clamp<qint64>(*limit, 1, chunkBytes) : chunkBytes));
    for (;;) {
        qint64 chunk = chunkBytes;
        if (limit) {
            const qint64 rest = *limit - out.bytesRead;
            if (rest <= 0) break;
            chunk = std::min(rest, chunkBytes);
        }
        if (stop.stop_requested()) return out;
        const qint64 n = file->read(buffer.data(), chunk);
        if (n < 0) return out;
        if (n == 0) break;
        if (!digest->add(buffer.data(), static_cast<std::size_t>(n))) return out;
        out.bytesRead += n;
    }
    const std::optional<QByteArray> bytes = digest->finish();
    if (!bytes) return out;
    out.digest = QString::fromLatin1(bytes->toHex());
    return out;
}

std::optional<QString> hash(const QString& path, std::optional<qint64> limit, const std::stop_token& stop) {
    return digestFile(path, limit, std::nullopt, stop).digest;
}

DupSearchResult searchDuplicates(const QString& root, qint64 minBytes, const std::stop_token& stop,
                                 const std::function<void(const QString&)>& status) {
    DupSearchResult out;
    bool walkedWhole = true;
    // Files are read and moved only along paths without links, so a root reached through
    // one is searched by its own path.
    const QMap<qint64, QList<DupFile>> buckets = collectBySize(
        resolveInHomeForm(root), minBytes, [&](qint64 count) { status(Vantrel::tr("Đã duyệt %n tệp…", nullptr, int(count))); },
        stop, &walkedWhole);

    // A size met once cannot have a duplicate.
    QList<QList<DupFile>> kept;
    qint64 candidates = 0;
    for (const QList<DupFile>& files : buckets) {
        if (files.size() < 2) continue;
        kept << files;
        candidates += files.size();
    }
    status(Vantrel::tr("So sánh nội dung %n tệp cùng kích thước…", nullptr, int(candidates)));

    // The candidates in bucket order; the digests are taken on every core (low priority),
    // each into the candidate's own place, and the groups are then formed in that order on
    // this thread, so that they come out exactly as one file after another gives them.
    std::vector<const DupFile*> files;
    files.reserve(static_cast<std::size_t>(candidates));
    for (const QList<DupFile>& bucket : std::as_const(kept))
        for (const DupFile& f : bucket) files.push_back(&f);
    std::atomic<qint64> bytesRead{0};
    // A file that gives no digest (unreadable, changed size, cut short) gets a key of its own.
    const auto digestInto = [&](std::vector<QString>& keys, const std::vector<int>& which,
                                std::optional<qint64> limit) {
        platform::parallelForInBackground(static_cast<int>(which.size()), [&](int k) {
            const int i = which[static_cast<std::size_t>(k)];
            const DupFile& f = *files[static_cast<std::size_t>(i)];
            const FileDigest d = digestFile(f.path, limit, f.size, stop);
            bytesRead += d.bytesRead;
            keys[static_cast<std::size_t>(i)] = d.digest.value_or(uniqueKey());
        });
    };
    // The largest files first, so that no core is left with a long file at the end.
    const auto largestFirst = [&](std::vector<int>& which) {
        std::stable_sort(which.begin(), which.end(), [&](int a, int b) {
            return files[static_cast<std::size_t>(a)]->size > files[static_cast<std::size_t>(b)]->size;
        });
    };

    std::vector<QString> partialKeys(files.size());
    std::vector<int> all(files.size());
    std::iota(all.begin(), all.end(), 0);
    largestFirst(all);
    digestInto(partialKeys, all, partialDigestBytes);

    // Files whose partial digest agrees with another's are read whole; one of no more than
    // the partial digest's bytes was read whole already, and its partial digest is its full one.
    std::vector<QList<QList<int>>> agreeingOf(static_cast<std::size_t>(kept.size()));
    std::vector<QString> fullKeys(files.size());
    std::vector<int> wholeReads;
    int first = 0;
    for (qsizetype b = 0; b < kept.size(); ++b) {
        QMap<QString, QList<int>> partial;
        const int end = first + static_cast<int>(kept.at(b).size());
        for (int i = first; i < end; ++i) partial[partialKeys[static_cast<std::size_t>(i)]].append(i);
        first = end;
        for (const QList<int>& agreeing : partial) {
            if (agreeing.size() < 2) continue;
            agreeingOf[static_cast<std::size_t>(b)] << agreeing;
            for (const int i : agreeing) {
                if (files[static_cast<std::size_t>(i)]->size <= partialDigestBytes)
                    fullKeys[static_cast<std::size_t>(i)] = partialKeys[static_cast<std::size_t>(i)];
                else
                    wholeReads.push_back(i);
            }
        }
    }
    largestFirst(wholeReads);
    digestInto(fullKeys, wholeReads, std::nullopt);
    out.bytesRead = bytesRead;

    for (qsizetype b = 0; b < kept.size(); ++b) {
        if (stop.stop_requested()) break;
        for (const QList<int>& agreeing : agreeingOf[static_cast<std::size_t>(b)]) {
            QMap<QString, QList<DupFile>> full;
            for (const int i : agreeing)
                full[fullKeys[static_cast<std::size_t>(i)]].append(*files[static_cast<std::size_t>(i)]);
            for (QList<DupFile> same : shared(full)) {
                std::stable_sort(same.begin(), same.end(),
                                 [](const DupFile& x, const DupFile& y) { return x.modified > y.modified; });
                out.groups << DupGroup{same};
            }
        }
    }
    std::stable_sort(out.groups.begin(), out.groups.end(),
                     [](const DupGroup& a, const DupGroup& b) { return a.wasted() > b.wasted(); });
    out.cancelled = stop.stop_requested();
    out.incomplete = !walkedWhole;
    return out;
}

}  // namespace vantrel
