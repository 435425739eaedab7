#pragma once
#include "apps/AppsVM.h"
#include "duplicates/DupVM.h"
#include "engine/VM.h"
#include "monitor/SystemVM.h"
#include "optimizer/OptimizeVM.h"

namespace vantrel {

// The process-wide holder of the five models, created on first use and kept for the life
// of the process. Views receive their models from here; they never create one.
class AppModel {
public:
    static AppModel& shared();

    VM vm;
    AppsVM apps;
    OptimizeVM opt;
    DupVM dupes;
    SystemVM sys;

    // True while files are being changed anywhere: quitting and relaunching wait.
    bool busy() const { return vm.changingFiles() || dupes.processing() || apps.processing(); }

private:
    AppModel() = default;
};

}  // namespace vantrel
