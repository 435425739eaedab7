#pragma once
#include "apps/AppsVM.h"
#include "cleanup/RelocationVM.h"
#include "core/FileJobs.h"
#include "duplicates/DupVM.h"
#include "engine/VM.h"
#include "monitor/SystemVM.h"
#include "optimizer/OptimizeVM.h"
#include "history/HistoryFeed.h"
#include "history/HomeShareProbe.h"
#include "platform/tasks/Tasks.h"
#include "shell/AccessChecker.h"
#include "shell/OpenAtLogin.h"

#include <chrono>
#include <memory>

namespace vantrel {

// The program's models, all bound to the program's one task pool and sharing one runner
// of file jobs. Views receive their models from here; they never create one.
class AppModel {
public:
    // The models while a Lifetime is in place, created at the first call (so that the
    // launch has registered the settings' defaults before a model reads one).
    static AppModel& shared();

    // The span in which the program's models exist: it holds the program's task pool and,
    // once shared() has been called, the models bound to it. The program's entry keeps one
    // for the whole run (a test program, for its own run), created before any window and
    // ended after the last one. While it lasts the settings store writes on its pool. Its
    // end destroys the models, which stop their requests without waiting, then the pool,
    // which waits for what still runs within its exit bound unless shutdown() came first.
    class Lifetime {
    public:
        Lifetime();
        ~Lifetime();
        Lifetime(const Lifetime&) = delete;
        Lifetime& operator=(const Lifetime&) = delete;

        platform::TaskPool& pool() { return pool_; }
        // Stops the background work of every model, all of it before waiting for any, and
        // waits for it within `bound` in all: nothing more is started or delivered after
        // this. Returns whether every task ended.
        bool shutdown(std::chrono::milliseconds bound) { return pool_.shutdown(bound); }

    private:
        friend class AppModel;
        platform::TaskPool pool_;  // declared first: outlives the models
        std::unique_ptr<AppModel> models_;
    };

    // The program's one task pool, for work started outside the models.
    platform::TaskPool& tasks;
    // Declared first among the models: they use it to their end. While it says files are
    // changing, quitting and relaunching wait.
    FileJobs files;
    VM vm;
    // Works with the engine model's parts: declared after it, so that it goes first.
    RelocationVM reloc;
    AppsVM apps;
    OptimizeVM opt;
    DupVM dupes;
    SystemVM sys;
    // The overview's background reads: the history files and the home volume's share.
    HistoryFeed history;
    HomeShareProbe homeShare;
    // The settings window's access check.
    AccessChecker access;
    // The settings' opening at login.
    OpenAtLogin login;

private:
    explicit AppModel(platform::TaskPool& pool);
};

}  // namespace vantrel
