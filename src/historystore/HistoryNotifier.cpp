#include "historystore/HistoryNotifier.h"

namespace vantrel {

HistoryNotifier& HistoryNotifier::shared() {
    static HistoryNotifier* n = new HistoryNotifier;  // lives for the process
    return *n;
}

}  // namespace vantrel
