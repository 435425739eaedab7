# Writes the table of the free-space answer's texts in every offered language, taken from the
# translation files, as C++ (the program's entry shows them without loading Qt).
# cmake -DTS_DIR=<translations folder> -DLANGUAGES=<codes, comma-separated> -DOUTPUT=<file.cpp> -P FreeSpaceTexts.cmake
# A translation is taken as the compiled translation takes it: when it is not empty and is
# neither vanished nor obsolete; otherwise the source text stands.

cmake_minimum_required(VERSION 3.25)

set(sources
  "Không đọc được dung lượng ổ đĩa. Hãy mở Vantrel và thử lại."
  "%1 còn %2 trống / %3."
  "Ổ chính"
  "Ổ chính (%1)")

function(xml_text out text)
  if(text MATCHES "&#")
    message(FATAL_ERROR "FreeSpaceTexts: a character reference in a translation is not supported: ${text}")
  endif()
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&apos;" "'" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(cxx_literal out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
set(rows "")
foreach(code ${LANGUAGES})
  set(file "${TS_DIR}/vantrel_${code}.ts")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "FreeSpaceTexts: no translation file ${file}")
  endif()
  file(READ "${file}" ts)
  set(row "    {\"${code}\"")
  foreach(source ${sources})
    set(chosen "${source}")
    string(FIND "${ts}" "<source>${source}</source>" at)
    if(at GREATER -1)
      string(SUBSTRING "${ts}" ${at} -1 rest)
      string(FIND "${rest}" "</message>" end)
      string(SUBSTRING "${rest}" 0 ${end} message)
      if(message MATCHES "<translation([^>]*)>([^<]*)</translation>")
        set(attributes "${CMAKE_MATCH_1}")
        set(text "${CMAKE_MATCH_2}")
        if(NOT text STREQUAL "" AND NOT attributes MATCHES "vanished|obsolete")
          xml_text(chosen "${text}")
        endif()
      endif()
    endif()
    cxx_literal(literal "${chosen}")
    string(APPEND row ", ${literal}")
  endforeach()
  string(APPEND rows "${row}},\n")
endforeach()

set(head [=[// Written by cmake/FreeSpaceTexts.cmake from translations/*.ts when the program is built.
#include "platform/entry/FreeSpaceTexts.h"

namespace vantrel::platform::plain {

namespace {
const FreeSpaceTexts freeSpaceTextTable[] = {
]=])
set(tail [=[};
}  // namespace

const FreeSpaceTexts& freeSpaceTexts(std::string_view language) {
    for (const FreeSpaceTexts& texts : freeSpaceTextTable)
        if (texts.language == language) return texts;
    return freeSpaceTextTable[0];
}

bool hasFreeSpaceTexts(std::string_view language) {
    for (const FreeSpaceTexts& texts : freeSpaceTextTable)
        if (texts.language == language) return true;
    return false;
}

}  // namespace vantrel::platform::plain
]=])
file(WRITE "${OUTPUT}.new" "${head}${rows}${tail}")
# Rewritten only when it changes, so that nothing is compiled again for nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
