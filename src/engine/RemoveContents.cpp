#include "engine/RemoveContents.h"

namespace vantrel {

std::optional<platform::FileError> removeContents(const QString& folder, const QStringList& keeping,
                                                  const RemovalErrorHandler& onError) {
    return platform::removeContents(folder, keeping, onError);
}

}  // namespace vantrel
