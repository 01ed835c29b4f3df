#pragma once

#include <span>
#include <string>
#include <string_view>

namespace varnel {
class TMainForm;
}

namespace varnel::cli {

// One file format the command line reads or writes. A format is added by adding a row to
// the table in formattable.cpp; nothing else chooses formats.
struct TFileFormat {
    std::string_view Extension;  // lower case, with the dot: ".xml"
    std::string_view Description;
    // Reads the file into new pages of the form's document; false with `error` saying what
    // is wrong (and where) when the file is missing or damaged. Null: the format is not read.
    bool (*Read)(TMainForm& form, const std::string& path, std::string& error);
    // The file's bytes for the form's document; false with `error` when the document cannot
    // be written in this format. Null: the format is not written.
    bool (*Write)(TMainForm& form, std::string& bytes, std::string& error);
};

// Every format, in the order the usage text lists them.
std::span<const TFileFormat> FileFormats();
// The format of a path by its extension, letter case ignored; null when none fits.
const TFileFormat* FindFileFormat(std::string_view path);

}  // namespace varnel::cli
