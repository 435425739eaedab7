# Links with lld, or else mold, when the machine has one. A Debug build links about a hundred
# programs with full debug info; GNU ld spends most of that time reading and copying it.
# lld comes first: Debian 12's mold (1.10) can place a program's read-only-after-relocation
# range so that it starts in a page no segment maps, and the loader then refuses the
# program ("cannot apply additional memory protection after relocation").
include(CheckLinkerFlag)
set(VANTREL_LINKER "" CACHE STRING "Linker for -fuse-ld= (empty: lld, else mold, else the default)")
if(NOT VANTREL_LINKER)
  foreach(candidate lld mold)
    check_linker_flag(CXX -fuse-ld=${candidate} VANTREL_LINKER_${candidate}_WORKS)
    if(VANTREL_LINKER_${candidate}_WORKS)
      set(VANTREL_LINKER ${candidate})
      break()
    endif()
  endforeach()
endif()
if(VANTREL_LINKER)
  add_link_options(-fuse-ld=${VANTREL_LINKER})
  if(VANTREL_LINKER STREQUAL "mold")
    # By default mold hands the link to a child process that goes on after the link step
    # has returned; keep it in the step so the build waits for it and counts its time.
    add_link_options(-Wl,--no-fork)
  endif()
  message(STATUS "Linker: ${VANTREL_LINKER}")
endif()
