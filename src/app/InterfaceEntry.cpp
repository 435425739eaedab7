#include "app/InterfaceEntry.h"

#include "app/FreeSpaceNotice.h"
#include "app/ui/InterfaceMain.h"

// The entries the program looks up by name once the library is loaded.
extern "C" __attribute__((visibility("default"))) int vantrel_interface_main(int argc, char** argv) {
    return vantrel::runInterface(argc, argv);
}

extern "C" __attribute__((visibility("default"))) int vantrel_free_space_notice(int argc, char** argv) {
    return vantrel::showFreeSpaceNotice(argc, argv);
}
