#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace varnel {

// The message texts of the language in use, one field per row of the message table
// (language/messagetable.h), each starting as its built-in Korean default.
struct TMessages {
#define VARNEL_MESSAGE(key, korean, english) std::string key = korean;
#include "language/messagetable.h"
#undef VARNEL_MESSAGE
};

// A row of the message table: its key in the language files, the field that holds its text,
// and its two built-in texts.
struct TMessageRow {
    std::string_view Key;
    std::string TMessages::*Field;
    std::string_view Korean;
    std::string_view English;
};
// Every message, in the table's order.
std::span<const TMessageRow> MessageTable();

// The English texts, for what runs without a language file (the command line).
TMessages EnglishMessages();

// `pattern` with its first `marker` ("%s", "%d") replaced by `text`; a translation without
// the marker is used as it is.
std::string FillIn(std::string pattern, std::string_view marker, std::string_view text);

// msgDamagedFile with its "%d" replaced by `colors`.
std::string DamagedFileText(const TMessages& messages, std::size_t colors);

}  // namespace varnel
