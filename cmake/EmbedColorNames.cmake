# Writes the bundled colour-name list (CSV, "name,#rrggbb" lines) into a C++ source as one
# raw string, so the programs carry it without a data file to find at run time.
# Usage: cmake -DINPUT=colornames.csv -DOUTPUT=file.cpp -P EmbedColorNames.cmake
file(READ "${INPUT}" text)
string(FIND "${text}" ")varnelnames\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the raw-string delimiter")
endif()
file(WRITE "${OUTPUT}" "// Generated from the bundled colour-name list; edit the CSV, not this file.
#include \"color/colornamedata.h\"

namespace varnel {

namespace {

constexpr char kCsv[] = R\"varnelnames(${text})varnelnames\";

}  // namespace

std::string_view BundledColorNameCsv() { return {kCsv, sizeof kCsv - 1}; }

}  // namespace varnel
")
