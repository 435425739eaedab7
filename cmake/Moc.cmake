# Meta-object code: moc runs over each header that declares a Q_OBJECT, Q_GADGET or
# Q_NAMESPACE, without the include paths, and its output is compiled as one more source of
# the header's target (in the target's unity batches).
#
# Qt's automoc passes moc every include path of the target, and moc then reads every Qt
# header the class's header includes: about two seconds of processor time per header, for
# nothing moc needs (the output is the same without them), and a translation unit of its own
# per target for the results. Here a header costs moc a few milliseconds.
#
# A header is one the target lists, or the header beside a source it lists (X.h for X.cpp),
# as automoc finds them. A class declared in a source file is not handled: tests run their
# classes through moc themselves (TestPrograms.cmake), and the program's sources declare
# none. Leaving one out fails the link (its meta-object is undefined), never silently.

# vantrel_moc_targets(<directory>...): every target of the directories and their
# subdirectories whose headers need moc gets its output as sources. Called once, at the end
# of the top-level CMakeLists.txt, so that the custom commands are in one directory; each
# target depends on the `vantrel_moc` target that runs them.
function(vantrel_moc_targets)
  set(outputs "")
  set(targets "")
  set(dirs ${ARGN})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(dir_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${dir_targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "UTILITY" OR type STREQUAL "INTERFACE_LIBRARY")
        continue()
      endif()
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      set(headers "")
      foreach(source ${sources})
        if(source MATCHES "^\\$<")  # a generator expression ($<TARGET_OBJECTS:…>)
          continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
        if(path MATCHES "\\.h$")
          list(APPEND headers ${path})
        elseif(path MATCHES "\\.cpp$")
          string(REGEX REPLACE "\\.cpp$" ".h" sibling ${path})
          if(EXISTS ${sibling})
            list(APPEND headers ${sibling})
          endif()
        endif()
      endforeach()
      list(REMOVE_DUPLICATES headers)
      set(generated "")
      foreach(header ${headers})
        if(NOT EXISTS ${header})
          continue()
        endif()
        file(STRINGS ${header} found REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)")
        if(NOT found)
          continue()
        endif()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
        cmake_path(GET header STEM stem)
        set(out ${CMAKE_BINARY_DIR}/moc/${target}/moc_${stem}.cpp)
        if(NOT out IN_LIST outputs)
          add_custom_command(OUTPUT ${out}
            COMMAND Qt6::moc -DQT_NO_KEYWORDS ${header} -o ${out}
            DEPENDS ${header} Qt6::moc
            COMMENT "moc ${stem}.h"
            VERBATIM)
          list(APPEND outputs ${out})
        endif()
        list(APPEND generated ${out})
      endforeach()
      if(generated)
        target_sources(${target} PRIVATE ${generated})
        set_source_files_properties(${generated} TARGET_DIRECTORY ${target} PROPERTIES GENERATED ON SKIP_AUTOMOC ON)
        list(APPEND targets ${target})
      endif()
    endforeach()
  endwhile()
  add_custom_target(vantrel_moc DEPENDS ${outputs})
  foreach(target ${targets})
    add_dependencies(${target} vantrel_moc)
  endforeach()
endfunction()
