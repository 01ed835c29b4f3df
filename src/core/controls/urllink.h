#pragma once

#include <string>
#include <string_view>

namespace varnel {

class TPlatform;

// Whether an address may be handed to the desktop to open: only web addresses (http or
// https, no spaces or control characters). A link opens the user's browser, never a local
// file or program, whatever text reaches its URL.
bool IsWebAddress(std::string_view url);

// The address of a link label or picture.
class TURLLink {
public:
    const std::string& URL() const { return FURL; }
    void SetURL(std::string url) { FURL = std::move(url); }
    // A link with an address shows the hand-point cursor.
    bool HandCursor() const { return !FURL.empty(); }
    // After the click event: opens the address in the browser. A failed open, like an empty
    // or refused address, is not reported: the click simply does nothing more.
    void Click(TPlatform& platform) const;

private:
    std::string FURL;
};

}  // namespace varnel
