#pragma once

#include <string>
#include <string_view>

namespace varnel {
class TMainForm;
struct TExchangeFormat;
}  // namespace varnel

namespace varnel::cli {

// The command line reads and writes the formats of the program's format table, by the rules
// of a tool nobody can be asked in.

// What the usage text calls a format: its caption without the extension in brackets.
std::string_view FormatDescription(const TExchangeFormat& format);
// Reads the file into new pages of the form's document; false with `error` saying what is
// wrong (and where) when the file is missing, damaged or of another format.
bool ReadFormat(const TExchangeFormat& format, TMainForm& form, const std::string& path, std::string& error);
// The file's bytes for the form's document; false with `error` when the document cannot be
// written whole in this format.
bool WriteFormat(const TExchangeFormat& format, TMainForm& form, std::string& bytes, std::string& error);

}  // namespace varnel::cli
