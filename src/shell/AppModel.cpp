#include "shell/AppModel.h"

namespace vantrel {

AppModel& AppModel::shared() {
    static AppModel model;
    return model;
}

}  // namespace vantrel
