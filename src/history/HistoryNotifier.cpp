#include "history/HistoryNotifier.h"

HistoryNotifier& HistoryNotifier::shared() {
    static HistoryNotifier* n = new HistoryNotifier;  // lives for the process
    return *n;
}
