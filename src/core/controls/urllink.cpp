/*
 * Checks a link's address and passes it to the platform only if it is a web address.
 */
#include "controls/urllink.h"

#include "platform/platform.h"

namespace varnel {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // Only the text is folded to lower case, so the prefix must already be lower case.
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool IsWebAddress(std::string_view url)
{
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/') return false;  // a host is required
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and count
    // as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    return true;
}

void TURLLink::Click(TPlatform& platform) const
{
    if (FURL.empty() || !IsWebAddress(FURL)) return;
    platform.OpenDocument(FURL);
}

}  // namespace varnel
