# Test programs: one per test folder.
#
# Each tests/<area>/tst_<name>.cpp holds one test class, registered with CTest as
# <area>/<name>. The test files of one folder are compiled into one program, tst_<area>, a
# few files per translation unit (a generated source that includes them one after the
# other), so that the Qt and test headers are read, and the folder's program linked, once
# instead of once per test. The program runs the one class named by its first argument, with
# the remaining Qt Test arguments, and CTest starts every class in a process of its own:
#
#   build/default/tests/tst_engine VMTest [-v2] [testFunction...]
#
# (the program without an argument lists its classes). A test file keeps its QTEST_MAIN and
# its `#include "tst_<name>.moc"`: the generated source renames each file's main and enters
# it in the program's table (fixtures/TestMain.h).
#
# Within a folder the tests are grouped by the Qt modules they are built with (their
# precompiled headers differ): QtCore only, QtGui without widgets, and widgets. A test file
# that declares a file-local name also declared by another file of its folder is compiled
# on its own (vantrel_test_alone); a file with a main function of its own (one that starts
# its own program again) stays a program of its own, tst_<name>.

set(VANTREL_TEST_BATCH 8 CACHE STRING "Test files per translation unit of a folder's test program")

# vantrel_test(<area> <name> <library>...): tests/<area>/tst_<name>.cpp, linked with the
# libraries it tests (its folder's program links the libraries of all its tests).
function(vantrel_test area name)
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/${area}/tst_${name}.cpp)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
  # The test's class is run through moc without the include paths: moc needs nothing from
  # the headers for a test class, and following every Qt header a test includes made moc
  # the costliest step of building a test. The file includes the result as tst_<name>.moc.
  set(moc ${CMAKE_CURRENT_BINARY_DIR}/moc/tst_${name}.moc)
  qt_generate_moc(${src} ${moc})

  # The Qt modules it is built with, which choose its precompiled headers: a test that adds
  # QtGui without the widgets has no fixture library of that kind and goes without.
  set(kind model)
  if("Qt6::Gui" IN_LIST ARGN OR "Qt6::Widgets" IN_LIST ARGN)
    set(kind gui)
  endif()
  foreach(lib ${ARGN})
    if(lib IN_LIST VANTREL_VIEW_LIBRARIES)
      set(kind view)
    endif()
  endforeach()

  file(STRINGS ${src} entry REGEX "^QTEST_[A-Z_]*MAIN\\([A-Za-z0-9_]+\\)")
  if(entry)
    string(REGEX REPLACE "^QTEST_[A-Z_]*MAIN\\(([A-Za-z0-9_]+)\\).*" "\\1" class "${entry}")
    set(program tst_${area})
    set(part tst_${area}_${kind})
    if(NOT TARGET ${program})
      add_executable(${program} $<TARGET_OBJECTS:vantrel_test_main>)
      set_target_properties(${program} PROPERTIES AUTOMOC OFF)
    endif()
    if(NOT TARGET ${part})
      add_library(${part} OBJECT)
      set_target_properties(${part} PROPERTIES AUTOMOC OFF VANTREL_TEST_AREA ${area})
      target_include_directories(${part} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/moc)
      # A test class that holds a file-local type is defined in an included file here; GCC
      # takes such a file for a header shared between translation units, which it is not.
      target_compile_options(${part} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
      target_link_libraries(${part} PUBLIC vantrel_fixtures)
      if(kind STREQUAL "model")
        vantrel_precompile_reuse(vantrel_fixtures ${part})
      elseif(kind STREQUAL "view")
        vantrel_precompile_reuse(vantrel_fixtures_ui ${part})
      endif()
      target_link_libraries(${program} PRIVATE ${part})
      # The generated sources are written once every test of the folder is known.
      cmake_language(EVAL CODE "cmake_language(DEFER CALL vantrel_test_sources [[${part}]])")
    endif()
    target_link_libraries(${part} PUBLIC ${ARGN})
    target_sources(${part} PRIVATE ${moc})
    set_property(TARGET ${part} APPEND PROPERTY VANTREL_TEST_NAMES ${name})
    set_property(GLOBAL PROPERTY VANTREL_TEST_CLASS_${area}_${name} ${class})
    add_test(NAME ${area}/${name} COMMAND ${program} ${class})
  else()
    add_executable(tst_${name} ${src} ${moc})
    set_target_properties(tst_${name} PROPERTIES AUTOMOC OFF)
    target_include_directories(tst_${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/moc)
    target_link_libraries(tst_${name} PRIVATE vantrel_fixtures ${ARGN})
    if(kind STREQUAL "model")
      vantrel_precompile_reuse(vantrel_fixtures tst_${name})
    elseif(kind STREQUAL "view")
      vantrel_precompile_reuse(vantrel_fixtures_ui tst_${name})
    endif()
    add_test(NAME ${area}/${name} COMMAND tst_${name})
  endif()
  set_tests_properties(${area}/${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VANTREL_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

# vantrel_test_alone(<area> <name>...): these test files are compiled each in a translation
# unit of its own (they declare a file-local name that another file of the folder declares).
function(vantrel_test_alone area)
  foreach(name ${ARGN})
    set_property(GLOBAL PROPERTY VANTREL_TEST_ALONE_${area}_${name} ON)
  endforeach()
endfunction()

# vantrel_test_definitions(<area> <name> <NAME=value>...): macros defined for one test file
# only (generator expressions allowed).
function(vantrel_test_definitions area name)
  set_property(GLOBAL APPEND PROPERTY VANTREL_TEST_DEFINITIONS_${area}_${name} ${ARGN})
endfunction()

# Writes the generated sources of one part of a folder's program (deferred to the end of
# the folder's CMakeLists.txt).
function(vantrel_test_sources part)
  get_target_property(area ${part} VANTREL_TEST_AREA)
  get_target_property(names ${part} VANTREL_TEST_NAMES)
  set(batches "")
  set(batch "")
  foreach(name ${names})
    get_property(alone GLOBAL PROPERTY VANTREL_TEST_ALONE_${area}_${name})
    if(alone)
      list(APPEND batches ${name})
    else()
      list(APPEND batch ${name})
      list(LENGTH batch size)
      if(size GREATER_EQUAL VANTREL_TEST_BATCH)
        string(JOIN "," joined ${batch})
        list(APPEND batches ${joined})
        set(batch "")
      endif()
    endif()
  endforeach()
  if(batch)
    string(JOIN "," joined ${batch})
    list(APPEND batches ${joined})
  endif()

  set(index 0)
  foreach(joined ${batches})
    string(REPLACE "," ";" batch "${joined}")
    set(text "// Generated from cmake/TestPrograms.cmake: test files of tests/${area}, compiled together.\n")
    string(APPEND text "#include <QtTest>\n#include \"fixtures/Patience.h\"\n#include \"fixtures/TestMain.h\"\n")
    foreach(name ${batch})
      get_property(class GLOBAL PROPERTY VANTREL_TEST_CLASS_${area}_${name})
      get_property(definitions GLOBAL PROPERTY VANTREL_TEST_DEFINITIONS_${area}_${name})
      string(APPEND text "\n")
      foreach(definition ${definitions})
        string(REGEX REPLACE "^([A-Za-z0-9_]+)=?(.*)$" "#define \\1 \\2\n" line "${definition}")
        string(APPEND text "${line}")
      endforeach()
      string(APPEND text "#define main vantrel_test_main_${area}_${name}\n"
        "#include \"${CMAKE_CURRENT_SOURCE_DIR}/${area}/tst_${name}.cpp\"\n"
        "#undef main\n"
        "[[maybe_unused]] static const bool vantrel_test_entered_${area}_${name} =\n"
        "    vantrel::test::registerClass(\"${class}\", &vantrel_test_main_${area}_${name});\n")
      foreach(definition ${definitions})
        string(REGEX REPLACE "^([A-Za-z0-9_]+).*$" "#undef \\1\n" line "${definition}")
        string(APPEND text "${line}")
      endforeach()
    endforeach()
    set(out ${CMAKE_CURRENT_BINARY_DIR}/unity/${part}_${index}.cpp)
    file(GENERATE OUTPUT ${out} CONTENT "${text}")
    target_sources(${part} PRIVATE ${out})
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()
