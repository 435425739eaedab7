/*
 * Wraps the platform's stored-file calls in plain optional and bool results, and announces a file
 * that was moved aside through HistoryNotifier.
 */
#include "historystore/HistoryFile.h"

#include "historystore/HistoryNotifier.h"

namespace vantrel {

std::optional<QByteArray> readWholeFile(const QString& path) {
    const platform::StoredRead r = platform::readStoredFile(path);
    if (r.state != platform::StoredRead::State::read) return std::nullopt;
    return r.data;
}

bool writeAtomically(const QString& path, const QByteArray& data) {
    // writeFileReplacing() returns a value only when it failed, hence the negation.
    return !platform::writeFileReplacing(path, data).has_value();
}

bool setAsideUndecodable(const QString& path) {
    const std::optional<QString> aside = platform::setStoredFileAside(path);
    if (aside) Q_EMIT HistoryNotifier::shared().storedFileSetAside(path, *aside);
    return aside.has_value();
}

}  // namespace vantrel
