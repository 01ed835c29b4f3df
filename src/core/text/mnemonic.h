#pragma once

#include <string>
#include <string_view>

namespace varnel {

// A menu caption as plain text, for a tooltip or a status line: its mnemonic marks go. A
// single '&' marks the next letter and is dropped (one before a space or at the end marks
// nothing and stays), "&&" is one ampersand, and a mark in
// parentheses, as Korean captions write it ("실행 취소(&U)"), goes with its parentheses.
std::string CaptionWithoutMnemonic(std::string_view caption);

}  // namespace varnel
