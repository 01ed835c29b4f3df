#pragma once

#include <string_view>

namespace varnel {

// The maker's web pages opened by the Help menu and the About box (the guide itself ships
// with the program).
constexpr std::string_view kQnAUrl = "https://varnel.example.org/palette/qna";
constexpr std::string_view kDonateUrl = "https://varnel.example.org/palette/donate";
constexpr std::string_view kHomeUrl = "https://varnel.example.org/";

constexpr std::string_view kApplicationTitle = "Varnel Palette";

}  // namespace varnel
