#include "core/Nesting.h"

#include "core/Sizes.h"

namespace vantrel {

bool isInside(const QString& path, const QString& folder) {
    return path.size() > folder.size() && path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/');
}

QSet<QString> nonNested(const QStringList& paths) {
    QSet<QString> out;
    for (const QString& p : paths) {
        bool nested = false;
        for (const QString& q : paths) {
            if (q != p && isInside(p, q)) {
                nested = true;
                break;
            }
        }
        if (!nested) out.insert(p);
    }
    return out;
}

QHash<QString, qint64> exclusiveSizes(const QHash<QString, qint64>& sizes) {
    QHash<QString, qint64> out;
    const QStringList keys = sizes.keys();
    for (auto it = sizes.begin(); it != sizes.end(); ++it) {
        QStringList descendants;
        for (const QString& k : keys)
            if (isInside(k, it.key())) descendants << k;
        qint64 inner = 0;
        for (const QString& d : nonNested(descendants)) inner = addSizes(inner, sizes.value(d));
        out.insert(it.key(), std::max<qint64>(0, it.value() - inner));
    }
    return out;
}

}  // namespace vantrel
