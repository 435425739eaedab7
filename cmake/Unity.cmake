# Unity builds: a library's sources are compiled in batches, each batch one translation
# unit, so the Qt and standard headers are parsed once per batch instead of once per file.
# This is most of the build's processor time. A source that declares file-local helpers
# under the same name as another source of its library is kept out of the batches
# (SKIP_UNITY_BUILD_INCLUSION, set beside its library).

option(VANTREL_UNITY_BUILD "Compile each library's sources in batches (unity build)" ON)
set(VANTREL_UNITY_BATCH 16 CACHE STRING "Sources per batch of a unity build")

# vantrel_unity_build(<target>...): the targets' sources are compiled in batches.
function(vantrel_unity_build)
  if(VANTREL_UNITY_BUILD)
    set_target_properties(${ARGN} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VANTREL_UNITY_BATCH})
  endif()
endfunction()
