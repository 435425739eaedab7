#include "engine/VM.h"

#include "core/Home.h"

namespace vantrel {

VM::VM(QObject* parent) : QObject(parent), map_(home()) {
    connect(&results_, &ScanResults::changed, this, &VM::changed);
    connect(&removal_, &RemovalRun::changed, this, &VM::changed);
    connect(&trash_, &TrashBins::changed, this, &VM::changed);
    connect(&disk_, &DiskSpace::changed, this, &VM::changed);
    connect(&map_, &SpaceMap::changed, this, &VM::changed);
    connect(&big_, &BigFiles::changed, this, &VM::changed);
    connect(&records_, &SavedRecords::changed, this, &VM::changed);
    connect(&navigation_, &Navigation::changed, this, &VM::changed);
    connect(&status_, &StatusMessage::changed, this, &VM::changed);
}

VM::~VM() = default;

bool VM::changingFiles() const {
    return !removal_.deleting().isEmpty() || removal_.relocating() || trash_.emptying() ||
           removal_.externalProcessing();
}

}  // namespace vantrel
