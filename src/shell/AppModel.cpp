#include "shell/AppModel.h"

namespace vantrel {

AppModel& AppModel::shared() {
    // Built on first use and never destroyed: background tasks may still hand results to
    // the models while the process exits.
    static AppModel* model = new AppModel();
    return *model;
}

}  // namespace vantrel
