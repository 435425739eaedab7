#pragma once
#include "apps/AppsVM.h"
#include "core/FileWork.h"
#include "duplicates/DupVM.h"
#include "engine/VM.h"
#include "monitor/SystemVM.h"
#include "optimizer/OptimizeVM.h"

#include <chrono>

namespace vantrel {

// The process-wide holder of the five models and of the file-work lock they share,
// created on first use. Views receive their models from here; they never create one. At
// the end the program calls shutdown() while the application still runs; the models
// themselves go with the process's statics.
class AppModel {
public:
    static AppModel& shared();

    // Declared first: the models use it to their end.
    FileWork files;
    VM vm{files};
    AppsVM apps;
    OptimizeVM opt;
    DupVM dupes{files};
    SystemVM sys;

    // True while files are being changed anywhere: quitting and relaunching wait.
    bool busy() const { return files.busy(); }

    // Stops the models' background work and waits for it at most `bound`.
    bool shutdown(std::chrono::milliseconds bound) {
        const bool dupesEnded = dupes.shutdown(bound);
        return vm.shutdown(bound) && dupesEnded;
    }

private:
    AppModel() = default;
};

}  // namespace vantrel
