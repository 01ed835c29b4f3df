#include "app/aboutbox.h"

#include <string_view>

#include "app/programlinks.h"

namespace varnel {

namespace {

const std::string kKoreanIntroduction =
    "Varnel Palette는 자주 쓰는 색을 이름과 함께 모아 두었다가 필요할 때 바로 꺼내 쓸 수 "
    "있게 해 주는 무료 색상 팔레트 관리 프로그램입니다.\n"
    "\n"
    "화면 어디에서나 색을 찍어 오고, 색상 선택 창에서 색을 섞고, 포토샵 색상표와 견본 "
    "파일을 주고받을 수 있습니다. 고른 색의 값은 원하는 형식으로 클립보드에 복사됩니다.\n"
    "\n"
    "Varnel은 디자이너와 개발자의 작은 수고를 덜어 주는 무료 유틸리티를 만들고 있습니다. "
    "새 버전과 다른 프로그램, 사용 안내와 질문 게시판은 홈페이지에서 만나실 수 있습니다.\n"
    "\n"
    "프로그램이 도움이 되었다면 홈페이지에 의견을 남겨 주세요. 여러분의 한마디가 다음 "
    "버전을 만드는 힘이 됩니다.";

const std::string kEnglishIntroduction =
    "Varnel Palette is a free colour-palette manager: keep the colours you use every day, "
    "each with its name, and have them at hand whenever you need them.\n"
    "\n"
    "Pick colours from anywhere on the screen, mix them in the colour picker, and exchange "
    "them with Photoshop colour tables and swatch files. The value of the colour you select "
    "is copied to the clipboard in the form you prefer.\n"
    "\n"
    "Varnel makes small free utilities that save designers and developers a little work "
    "every day. New versions, our other programs, help pages and a question board are "
    "waiting on our web site.\n"
    "\n"
    "If the program is useful to you, tell us on the web site: your feedback shapes the "
    "next version.";

constexpr std::string_view kOwnership = "Copyright (c) Varnel. All rights reserved.";

// The home page as people write it: no scheme, no trailing slash.
std::string ShortAddress(std::string_view url)
{
    if (const std::size_t scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    while (!url.empty() && url.back() == '/') url.remove_suffix(1);
    return std::string(url);
}

}  // namespace

const std::string& AboutIntroduction(const std::string& language)
{
    return language == "Korea" ? kKoreanIntroduction : kEnglishIntroduction;
}

TAboutBoxContent AboutBoxContent(const std::string& language)
{
    TAboutBoxContent content;
    content.Introduction = AboutIntroduction(language);
    content.Ownership = std::string(kOwnership);
    content.HomeText = ShortAddress(kHomeUrl);
    content.HomeUrl = std::string(kHomeUrl);
    content.DonateUrl = std::string(kDonateUrl);
    return content;
}

}  // namespace varnel
