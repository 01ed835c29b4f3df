#include "text/mnemonic.h"

namespace varnel {

std::string CaptionWithoutMnemonic(std::string_view caption)
{
    std::string plain;
    plain.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        if (c != '&') {
            plain += c;
            continue;
        }
        // Before a space or at the end it marks nothing: an ampersand written as such.
        if (i + 1 == caption.size() || caption[i + 1] == ' ') {
            plain += '&';
            continue;
        }
        if (caption[i + 1] == '&') {
            plain += '&';
            ++i;
            continue;
        }
        // "(&X)": the parentheses go with the mark, and a space before them.
        if (!plain.empty() && plain.back() == '(' && i + 2 < caption.size() && caption[i + 2] == ')') {
            plain.pop_back();
            while (!plain.empty() && plain.back() == ' ') plain.pop_back();
            i += 2;
        }
    }
    return plain;
}

}  // namespace varnel
