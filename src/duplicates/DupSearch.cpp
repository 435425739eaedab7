#include "duplicates/DupSearch.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "platform/ReadOnlyFile.h"
#include "platform/RegularFileWalk.h"

#include <openssl/evp.h>
#include <QUuid>
#include <algorithm>
#include <memory>
#include <vector>

namespace vantrel {

namespace {

// Reads of 128 KiB (the bound is 1 MiB): a chunk the digest takes while it is still in the
// processor's cache, and one the kernel's own read-ahead keeps ahead of on a cold disk.
// Measured on the generated tree of bench_dupes, 1 MiB reads (with or without sequential
// advice) took about a fifth longer from a cold cache.
constexpr qint64 chunkBytes = 1 << 17;

struct DigestContext {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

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
    std::unique_ptr<EVP_MD_CTX, DigestContext> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return out;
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
        if (EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(n)) != 1) return out;
        out.bytesRead += n;
    }
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), md, &length) != 1) return out;
    out.digest = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(md), int(length)).toHex());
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
        resolveInHomeForm(root), minBytes, [&](qint64 count) { status(Vantrel::tr("Đã duyệt %1 tệp…").arg(count)); },
        stop, &walkedWhole);

    // A size met once cannot have a duplicate.
    QList<QList<DupFile>> kept;
    qint64 candidates = 0;
    for (const QList<DupFile>& files : buckets) {
        if (files.size() < 2) continue;
        kept << files;
        candidates += files.size();
    }
    status(Vantrel::tr("So sánh nội dung %1 tệp cùng kích thước…").arg(candidates));

    // A file that gives no digest (unreadable, changed size, cut short) gets a key of its own.
    const auto keyOf = [&](const DupFile& f, std::optional<qint64> limit) {
        const FileDigest d = digestFile(f.path, limit, f.size, stop);
        out.bytesRead += d.bytesRead;
        return d.digest.value_or(uniqueKey());
    };
    for (const QList<DupFile>& bucket : kept) {
        if (stop.stop_requested()) break;
        QMap<QString, QList<DupFile>> partial;
        for (const DupFile& f : bucket) partial[keyOf(f, partialDigestBytes)].append(f);
        for (const QList<DupFile>& agreeing : shared(partial)) {
            QMap<QString, QList<DupFile>> full;
            for (const DupFile& f : agreeing) full[keyOf(f, std::nullopt)].append(f);
            for (QList<DupFile> files : shared(full)) {
                std::stable_sort(files.begin(), files.end(),
                                 [](const DupFile& a, const DupFile& b) { return a.modified > b.modified; });
                out.groups << DupGroup{files};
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
