#pragma once

#include <string>

namespace varnel {

// What the About box shows beside its fixed layout.
struct TAboutBoxContent {
    std::string Introduction;  // Memo1
    std::string Ownership;     // Label3
    std::string HomeText;      // VURLLabel2's caption
    std::string HomeUrl;       // VURLLabel2
    std::string DonateUrl;     // VURLImage1
};

// The Korean introduction exactly when `language` is "Korea" (letter case counts), the
// English one otherwise, also before any language was chosen.
const std::string& AboutIntroduction(const std::string& language);
TAboutBoxContent AboutBoxContent(const std::string& language);

}  // namespace varnel
