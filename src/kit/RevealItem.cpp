/*
 * Hands the path to the platform layer with a failure callback that stays silent once `context` is
 * destroyed or when `tell` is empty.
 */
#include "kit/RevealItem.h"

#include "platform/desktop/Reveal.h"

#include <QPointer>

namespace vantrel {

void revealItem(const QString& path, const QObject* context, std::function<void(const QString& message)> tell) {
    platform::revealInFileManager(path, [path, guard = QPointer<const QObject>(context), tell = std::move(tell)] {
        if (guard && tell) tell(revealFailedText(path));
    });
}

}  // namespace vantrel
