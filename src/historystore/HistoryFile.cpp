#include "historystore/HistoryFile.h"

#include "historystore/HistoryNotifier.h"
#include "platform/Clock.h"
#include "platform/Rename.h"

#include <cerrno>

namespace vantrel {

std::optional<QByteArray> readWholeFile(const QString& path) {
    const platform::StoredRead r = platform::readStoredFile(path);
    if (r.state != platform::StoredRead::State::read) return std::nullopt;
    return r.data;
}

bool writeAtomically(const QString& path, const QByteArray& data) {
    return !platform::writeFileReplacing(path, data).has_value();
}

bool setAsideUndecodable(const QString& path) {
    const QString stem = path + QStringLiteral(".unreadable-") +
                         platform::now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    // Two files set aside within one second get a number after the time.
    for (int n = 1; n <= 9; ++n) {
        const QString aside = n == 1 ? stem : stem + QLatin1Char('-') + QString::number(n);
        const auto error = platform::renameNoReplace(path, aside);
        if (!error) {
            Q_EMIT HistoryNotifier::shared().storedFileSetAside(path, aside);
            return true;
        }
        if (error->posixCode != EEXIST) return false;
    }
    return false;
}

}  // namespace vantrel
