#include "engine/StatusMessage.h"

#include "core/Assign.h"

namespace vantrel {

void StatusMessage::set(const QString& text, bool hasIssues) {
    const bool a = assign(text_, text);
    const bool b = assign(hasIssues_, hasIssues);
    if (a || b) Q_EMIT changed();
}

}  // namespace vantrel
