# Writes OUTPUT, the full case folding of Unicode (statuses C and F of
# INPUT, CaseFolding.txt), as a C++ table sorted by code point:
#   cmake -DINPUT=... -DOUTPUT=... -P CaseFoldingTable.cmake
file(STRINGS "${INPUT}" lines REGEX "^[0-9A-F]+; [CF]; ")
set(rows "")
set(count 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([0-9A-F]+); [CF]; ([0-9A-F ]+);")
    message(FATAL_ERROR "CaseFolding.txt: a line not understood: ${line}")
  endif()
  set(from "${CMAKE_MATCH_1}")
  string(REPLACE " " ", 0x" to "${CMAKE_MATCH_2}")
  string(APPEND rows "    {0x${from}, {0x${to}}},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count LESS 1000)
  message(FATAL_ERROR "CaseFolding.txt: only ${count} foldings in ${INPUT}")
endif()
file(WRITE "${OUTPUT}.new"
  "// Generated from ${INPUT} by cmake/CaseFoldingTable.cmake.\n"
  "#pragma once\n\n"
  "#include \"text/CaseFolding.h\"\n\n"
  "namespace lotrix::casefold {\n\n"
  "inline constexpr Folding kFoldings[] = {\n${rows}};\n\n"
  "} // namespace lotrix::casefold\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
