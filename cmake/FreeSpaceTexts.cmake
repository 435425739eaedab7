# Writes a table of the texts the program's entry shows without loading Qt, in every offered
# language, taken from the translation files, as C++: the free-space answer's texts
# (TABLE=freespace) or the command line's usage (TABLE=usage).
# cmake -DTABLE=<freespace|usage> -DTS_DIR=<translations folder> -DLANGUAGES=<codes, comma-separated>
#       -DOUTPUT=<file.cpp> -P FreeSpaceTexts.cmake
# A translation is taken as the compiled translation takes it: when it is not empty and is
# neither vanished nor obsolete; otherwise the source text stands.

cmake_minimum_required(VERSION 3.25)

# The source texts, in the order of the fields of the table's structure. The usage's are
# listed for lupdate in shell/OutsideTexts.h.
if(TABLE STREQUAL "usage")
  set(sources
    "Cách dùng:"
    "Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước."
    "Mở Vantrel và quét ổ đĩa."
    "In dung lượng trống của ổ chứa thư mục nhà rồi thoát."
    "Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình."
    "Mở Vantrel ở một trang: %1."
    "In hướng dẫn này rồi thoát."
    "In phiên bản rồi thoát."
    "Không có tuỳ chọn %1."
    "Tuỳ chọn %1 chỉ dùng cùng với %2."
    "Không nhận đối số %1."
    "Không mở được cửa sổ: không có màn hình nào (X11 hoặc Wayland) để hiện nó."
    "Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu."
    "Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước)."
    "Tuỳ chọn %1 nhận một trong các giá trị: %2.")
  set(struct UsageTexts)
  set(header "platform/entry/UsageTexts.h")
  set(lookup usageTexts)
else()
  set(sources
    "Không đọc được dung lượng của ổ chứa %1."
    "%1 còn %2 trống / %3."
    "Ổ chính"
    "Ổ chính (%1)")
  set(struct FreeSpaceTexts)
  set(header "platform/entry/FreeSpaceTexts.h")
  set(lookup freeSpaceTexts)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/TranslationLookup.cmake)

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
    translation_in(chosen "${ts}" "${source}")
    cxx_literal(literal "${chosen}")
    string(APPEND row ", ${literal}")
  endforeach()
  string(APPEND rows "${row}},\n")
endforeach()

set(head "// Written by cmake/FreeSpaceTexts.cmake from translations/*.ts when the program is built.
#include \"${header}\"

namespace vantrel::platform::plain {

namespace {
const ${struct} textTable[] = {
")
set(tail "};
}  // namespace

const ${struct}& ${lookup}(std::string_view language) {
    for (const ${struct}& texts : textTable)
        if (texts.language == language) return texts;
    return textTable[0];
}
")
string(APPEND tail "
}  // namespace vantrel::platform::plain
")
file(WRITE "${OUTPUT}.new" "${head}${rows}${tail}")
# Rewritten only when it changes, so that nothing is compiled again for nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
