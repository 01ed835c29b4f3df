#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "palette/coloritem.h"

namespace varnel {

// The count fields of a swatch file hold at most this many colours.
constexpr std::size_t kAcoMaxColors = 65535;
// The longest name read or written, in UTF-16 code units (a 32,768-byte name buffer).
constexpr std::size_t kAcoMaxNameUnits = 16384;

// Why reading a swatch file stopped.
enum class TAcoStop {
    Complete,            // every record of the section was read
    ShortHeader,         // the file ends inside the first section's header
    ShortSectionHeader,  // the file ends inside the version-2 section's header
    ShortRecord,         // the file ends inside a record's colour or name-length field
    ShortName,           // the file ends inside a name
};

struct TAcoReadResult {
    // In file order; names in UTF-8, empty when a record has none. Only name, colour and the
    // record's source form are set (none for RGB records of plain 8-bit channels): a page
    // settles the rest when it takes them.
    std::vector<TColorItem> Colors;
    int Section = 0;   // 1 or 2: the section read; 0 when no section header was whole
    int Declared = 0;  // the colour count in that section's header
    int Records = 0;   // records read whole, skipped ones included
    int Skipped = 0;   // records of colour spaces that give no colour
    int NamesCut = 0;  // names longer than the name buffer, cut at its size
    TAcoStop Stop = TAcoStop::Complete;
    std::size_t StopOffset = 0;  // where the next (or the incomplete) piece starts
};

// Reads a swatch file: the version-2 section when the file is larger than 20 bytes per
// declared colour, else the version-1 section. A file that ends early keeps what was read.
TAcoReadResult ReadACO(std::span<const std::uint8_t> bytes);

// The colour of a version-2 record by its colour space; none for spaces that give no colour.
std::optional<TColor> AcoRecordColor(std::uint16_t space, const std::uint16_t (&components)[4]);

// A version-2 record's colour as a source form (see palette/colorsource.h for the units):
// RGB, HSB, CMYK, Lab and Gray by the format's published definition; none for other spaces.
// Every 16-bit component reads back exactly through AcoRecordOf.
std::optional<TColorSource> AcoRecordSource(std::uint16_t space, const std::uint16_t (&components)[4]);

struct TAcoRecord {
    std::uint16_t Space = 0;
    std::uint16_t Components[4] = {};
};
// The record that stands for a source form: its own space, components rounded and held
// within the 16-bit fields.
TAcoRecord AcoRecordOf(const TColorSource& source);

// The swatch file of the first 65,535 items at most: a version-1 section, then a version-2
// section with the names in UTF-16 (each cut at 16,384 code units, never inside a pair). A
// colour with a source form is written in its space, the same record in both sections;
// any other as RGB.
std::string WriteACO(std::span<const TColorItem> items);

}  // namespace varnel
