#include "shell/AppModel.h"

#include "platform/desktop/Reveal.h"
#include "platform/files/Defaults.h"

#include <QtGlobal>

namespace vantrel {

namespace {
// The lifetime in place; it owns the models, this only points at it.
AppModel::Lifetime* current = nullptr;
}  // namespace

AppModel::AppModel(platform::TaskPool& pool)
    : tasks(pool), vm(pool, files), reloc(pool, vm), apps(pool, files), opt(pool, files), dupes(pool, files), sys(pool), history(pool), homeShare(pool), access(pool), login(pool) {}

AppModel& AppModel::shared() {
    if (!current) qFatal("AppModel::shared: the program's models are used outside an AppModel::Lifetime");
    if (!current->models_) current->models_.reset(new AppModel(current->pool_));
    return *current->models_;
}

AppModel::Lifetime::Lifetime() {
    if (current) qFatal("AppModel::Lifetime: one lifetime at a time");
    current = this;
    // The settings are written on the pool from now on, never on the window's thread.
    platform::Defaults::shared().writeOn(&pool_);
    // The folder opener a reveal may fall back to is looked for on the pool, once.
    platform::findFolderOpener(pool_);
}

AppModel::Lifetime::~Lifetime() {
    // The models go first, each stopping its requests without waiting; then the pool,
    // which waits once for what still runs (not at all after the entry's shutdown).
    models_.reset();
    platform::Defaults::shared().writeOn(nullptr);
    if (current == this) current = nullptr;
}

}  // namespace vantrel
