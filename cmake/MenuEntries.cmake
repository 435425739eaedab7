# Writes a desktop entry or an AppStream metainfo file from its template in resources/, with
# every text in every offered language, taken from the translation files.
# cmake -DTEMPLATE=<file.in> -DKIND=<desktop|metainfo> -DTS_DIR=<translations folder>
#       -DLANGUAGES=<codes, comma-separated> -DLOCALES=<their freedesktop locales, likewise>
#       -DOUTPUT=<file> -P MenuEntries.cmake
# A template's translatable text is a Vietnamese source text between "@" signs:
#   desktop:  Key=@text@            gives Key=<English> and Key[<locale>]=<translation> for each language
#   metainfo: <element>@text@</element>  gives the element in English and once per language with xml:lang
# The English translation is the untranslated value; Vietnamese is the source text with its Linux
# wording. A source text missing from a translation file stops the build.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/TranslationLookup.cmake)

function(xml_escaped out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Semicolons separate a CMake list's entries: the template's lines carry them under another
# name while the template is read line by line; texts are only ever used quoted.
set(semicolon "__SEMICOLON__")

string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
string(REPLACE "," ";" LOCALES "${LOCALES}")
list(LENGTH LANGUAGES language_count)
list(LENGTH LOCALES locale_count)
if(NOT language_count EQUAL locale_count)
  message(FATAL_ERROR "MenuEntries: ${language_count} languages but ${locale_count} locales")
endif()
foreach(code locale IN ZIP_LISTS LANGUAGES LOCALES)
  file(READ "${TS_DIR}/vantrel_${code}.ts" ts_${code})
  set(locale_of_${code} "${locale}")
endforeach()

# The text in a language; for a language other than Vietnamese the file must translate it.
function(translated out code source)
  string(REPLACE "${semicolon}" ";" source "${source}")
  if(NOT code STREQUAL "vi")
    string(FIND "${ts_${code}}" "<source>${source}</source>" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "MenuEntries: vantrel_${code}.ts does not translate \"${source}\"")
    endif()
  endif()
  translation_in(text "${ts_${code}}" "${source}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A desktop entry's value ends at the line's end: a text that spans lines would add keys of
# its own (an Exec= line) to the entry.
function(desktop_value out code source)
  translated(text ${code} "${source}")
  if(text MATCHES "[\r\n]")
    message(FATAL_ERROR "MenuEntries: vantrel_${code}.ts translates \"${source}\" on more than one line")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ "${TEMPLATE}" template)
string(REPLACE ";" "${semicolon}" template "${template}")
string(REPLACE "\n" ";" lines "${template}")
set(result "")
foreach(line IN LISTS lines)
  if(KIND STREQUAL "desktop" AND line MATCHES "^([A-Za-z0-9-]+)=@(.*)@$")
    set(key "${CMAKE_MATCH_1}")
    set(source "${CMAKE_MATCH_2}")
    desktop_value(english en "${source}")
    string(APPEND result "${key}=${english}\n")
    foreach(code ${LANGUAGES})
      if(code STREQUAL "en")
        continue()
      endif()
      desktop_value(text ${code} "${source}")
      string(APPEND result "${key}[${locale_of_${code}}]=${text}\n")
    endforeach()
  elseif(KIND STREQUAL "metainfo" AND line MATCHES "^( *)<([a-z]+)>@(.*)@</[a-z]+>$")
    set(indent "${CMAKE_MATCH_1}")
    set(element "${CMAKE_MATCH_2}")
    set(source "${CMAKE_MATCH_3}")
    translated(english en "${source}")
    xml_escaped(english "${english}")
    string(APPEND result "${indent}<${element}>${english}</${element}>\n")
    foreach(code ${LANGUAGES})
      if(code STREQUAL "en")
        continue()
      endif()
      translated(text ${code} "${source}")
      xml_escaped(text "${text}")
      string(APPEND result "${indent}<${element} xml:lang=\"${locale_of_${code}}\">${text}</${element}>\n")
    endforeach()
  elseif(line MATCHES "@")
    message(FATAL_ERROR "MenuEntries: a line of ${TEMPLATE} has a text it cannot place: ${line}")
  else()
    string(APPEND result "${line}\n")
  endif()
endforeach()
string(REPLACE "${semicolon}" ";" result "${result}")
# The template's last line feed made an empty last entry.
string(REGEX REPLACE "\n\n$" "\n" result "${result}")
file(WRITE "${OUTPUT}.new" "${result}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
