#pragma once
#include "apps/AppsVM.h"
#include "duplicates/DupVM.h"
#include "engine/VM.h"
#include "monitor/SystemVM.h"
#include "optimizer/OptimizeVM.h"

#include <chrono>

namespace vantrel {

// The process-wide holder of the five models, created on first use. Views receive their
// models from here; they never create one. At the end the program calls shutdown() while
// the application still runs; the models themselves go with the process's statics.
class AppModel {
public:
    static AppModel& shared();

    VM vm;
    AppsVM apps;
    OptimizeVM opt;
    DupVM dupes{vm};
    SystemVM sys;

    // True while files are being changed anywhere: quitting and relaunching wait.
    bool busy() const { return vm.changingFiles() || dupes.processing() || apps.processing(); }

    // Stops the models' background work and waits for it at most `bound`.
    bool shutdown(std::chrono::milliseconds bound) {
        const bool dupesEnded = dupes.shutdown(bound);
        return vm.shutdown(bound) && dupesEnded;
    }

private:
    AppModel() = default;
};

}  // namespace vantrel
