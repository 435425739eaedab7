#pragma once

// The program's interface lives in a library of its own, loaded by `vantrel` only when it is
// needed: the free-space answer on the command line starts without the interface's
// libraries. These name the library (found through the program's run path) and its
// entries, each `int entry(int argc, char** argv)`.
namespace vantrel {

inline constexpr char interfaceLibrary[] = "libvantrel-interface.so";
// The whole program: windows, status item, hand-over to a running copy.
inline constexpr char interfaceEntry[] = "vantrel_interface_main";
// The free-space answer shown as a desktop notice (`--free-space --notify`).
inline constexpr char freeSpaceNoticeEntry[] = "vantrel_free_space_notice";

}  // namespace vantrel
