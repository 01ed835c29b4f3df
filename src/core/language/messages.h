#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace varnel {

// The message texts, named after their keys in the language file's "Message" section, with
// the built-in Korean defaults: the program's twelve, then those added since.
struct TMessages {
    std::string msgPalette = "팔레트";
    std::string msgColor = "색상";
    std::string msgReadSample = "샘플 팔레트 파일을 읽는 중...";
    std::string msgPaletteMax = "팔레트 추가는 최대 99 개 까지 가능합니다!";
    std::string msgDontDelete = "마지막 한개는 삭제 할 수 없습니다!";
    std::string msgDeletePalete = "팔레트 안의 모든 색상도 삭제 됩니다!\r\n삭제 하시겠습니까?";
    std::string msgRenameTitle = "팔레트 이름 변경";
    std::string msgNewName = "새 이름";
    std::string msgDeleteColors = "개의 색상을 삭제 하시겠습니까?";
    std::string msgSaveSure = "현재 팔레트들이 저장되지 않았습니다!\r\n저장 하시겠습니까?";
    std::string msgSaveAndView = "저장이 완료 되었습니다.\r\n브라우져로 확인 하시겠습니까?";
    std::string msgWebColor = "현재 팔레트의 모든 색상을 웹 색상으로 변경 하시겠습니까?";
    std::string msgReadOnly = "읽기 전용 파일이라 저장할 수 없습니다!\r\n다른 이름으로 저장하세요.";
    std::string msgFileChanged = "파일을 열거나 마지막으로 저장한 뒤에 다른 프로그램이 이 파일을 바꾸었습니다!\r\n"
                                 "그 내용을 지우고 덮어쓰시겠습니까?";
    std::string msgFileChangedWhileRead =
        "파일을 읽는 동안 다른 프로그램이 이 파일을 바꾸었습니다. 그 프로그램이 다 쓴 뒤에 다시 여십시오.";
    // "%d" stands for the number of colours read.
    std::string msgDamagedFile = "파일이 손상되었습니다. 손상된 곳 앞의 색상 %d개만 읽었습니다.";
    std::string msgEmptyFile = "빈 파일입니다. 읽을 색상이 없습니다.";
    // After the file's path and ": ", when an import meets a file of another kind.
    std::string msgNotGimpPalette = "GIMP 팔레트가 아닙니다 (첫 줄이 \"GIMP Palette\"여야 합니다)";
    std::string msgNotSwatchExchange = "Adobe Swatch Exchange 파일이 아닙니다";
    std::string msgSwatchExchangeVersion = "이 프로그램이 읽을 수 없는 Adobe Swatch Exchange 버전입니다";
    // After the key's name and ": ".
    std::string msgHotKeyInUse = "다른 프로그램이 이 단축키를 쓰고 있어 등록하지 못했습니다!";
    std::string msgHotKeyUnsupported = "이 데스크톱에서는 이 단축키를 전역으로 등록할 수 없습니다!";
    // After the file's path and a line break.
    std::string msgUnknownFile = "이 프로그램이 읽을 수 있는 팔레트 파일이 아닙니다!";
    std::string msgNoColorsFound = "클립보드에서 색상을 찾지 못했습니다!";
    // What a picture pasted from the clipboard is called: the dialog and the new page.
    std::string msgClipboardImage = "클립보드 이미지";
    // The captions of Undo and Redo: alone, and with "%s" for what the step did.
    std::string msgUndo = "실행 취소";
    std::string msgRedo = "다시 실행";
    std::string msgUndoStep = "%s 취소";
    std::string msgRedoStep = "%s 다시 실행";
    // What a step did; "%s" stands for the colours it concerned, "%d" for their number.
    std::string msgOneColor = "색상 1개";
    std::string msgColors = "색상 %d개";
    std::string msgStepAdd = "%s 추가";
    std::string msgStepDelete = "%s 삭제";
    std::string msgStepPaste = "%s 붙여넣기";
    std::string msgStepMove = "%s 이동";
    std::string msgStepRename = "이름 변경";
    std::string msgStepRecolor = "색상 변경";
    std::string msgStepDeleteDuplicates = "중복된 색상 삭제";
    std::string msgStepWebColors = "웹 색상으로 변경";
    std::string msgStepAddPalette = "팔레트 추가";
    std::string msgStepDeletePalette = "팔레트 삭제";
    std::string msgStepRenamePalette = "팔레트 이름 변경";
    std::string msgStepPaletteBackground = "팔레트 바탕색 변경";
    std::string msgStepMovePalette = "팔레트 이동";
    std::string msgStepImport = "가져오기";
    std::string msgStepSort = "정렬";
    std::string msgStepReorder = "순서 변경";
    // The report view's column of nearest colour names.
    std::string msgNearestName = "가까운 색 이름";
    // The copy template that writes a colour's own name.
    std::string msgTemplateName = "이름";
    // A copy template refused in the options; "%s" is the field, "%d" the character.
    std::string msgTemplateNoName = "템플릿 이름을 입력하세요!";
    std::string msgTemplateNameTaken = "같은 이름의 템플릿이 이미 있습니다!";
    std::string msgTemplateLineBreak = "템플릿은 한 줄이어야 합니다!";
    std::string msgTemplateUnknownField = "알 수 없는 필드 {%s} (%d번째 글자)";
    std::string msgTemplateBadForm = "{%s} 필드에 쓸 수 없는 형식입니다 (%d번째 글자)";
    std::string msgTemplateBrace = "%d번째 글자의 중괄호가 짝이 맞지 않습니다 (중괄호 하나는 {{ 또는 }})";
    // The dropper's keys, as its window describes itself to a screen reader.
    std::string msgDropperHelp = "화살표: 12픽셀 이동, Shift+화살표: 1픽셀 이동, 스페이스나 클릭: 색상 추가, "
                                 "+ 와 - 또는 휠: 확대 비율, F: 명암비 글자색, B: 명암비 배경색, Esc: 닫기";
    // The dropper could not start: no picture of the screen (on Wayland, from the portal,
    // whose reason follows on a line of its own).
    std::string msgDropperNoPortalShot =
        "스포이드를 실행할 수 없습니다: Wayland에서는 데스크톱 포털만 화면을 찍을 수 있는데, 포털이 화면을 주지 않았습니다.";
    std::string msgDropperNoScreen = "스포이드를 실행할 수 없습니다: 창 시스템이 화면을 주지 않았습니다.";
    // The portal's picture is not the shape of the desktop, so where each screen lies in it
    // is a guess (written to the terminal; the dropper still opens).
    std::string msgDropperPictureMismatch =
        "데스크톱 포털이 준 화면 그림의 크기가 데스크톱의 모양과 맞지 않습니다. "
        "화면마다 그림을 어림으로 잘랐으므로, 고른 색이 보이는 픽셀 옆 픽셀의 색일 수 있습니다.";
    // The report view's column of the colour as its file gave it (CMYK, Lab, ...).
    std::string msgSourceColumn = "원래 값";
    // An export to a format that holds fewer colours than the palette has.
    std::string msgAcoLimitQuestion = "ACO 포멧은 최대 65535개의 색을 저장 할 수 있습니다.\r\n"
                                      "보다 많은 칼라를 저장 하시려면 일반 저장을 사용하세요\r\n"
                                      "처음 65535개 까지만 저장됩니다. 저장 하시겠습니까?";
    std::string msgActLimitQuestion = "ACT 포멧은 최대 256개의 색을 저장 할 수 있습니다.\r\n"
                                      "보다 많은 칼라를 저장 하시려면 ACO 포멧이나 일반 저장을 사용하세요\r\n"
                                      "처음 256개 까지만 저장됩니다. 저장 하시겠습니까?";
    // An export with no colour to write.
    std::string msgNothingToSave = "저장 할 색상 값이 하나도 없습니다!";
    // The user guide: "%s" stands for the folder it should be in, or for the guide's file.
    std::string msgGuideMissing = "사용 설명서를 찾을 수 없습니다! 설명서는 다음 폴더에 설치됩니다:\r\n%s";
    std::string msgGuideNotOpened = "사용 설명서를 웹 브라우저로 열지 못했습니다! 설명서 파일:\r\n%s";
    // Why the desktop portal gave no picture (after msgDropperNoPortalShot) or no colour for
    // the quick pick; "%s" stands for the reason the bus or the image reader gave.
    std::string msgPortalNoBus = "데스크톱 포털에 연결할 세션 버스가 없습니다.";
    std::string msgPortalShotCallFailed = "데스크톱 포털이 화면 찍기 요청에 응답하지 않았습니다 (%s).";
    std::string msgPortalShotNoAnswer = "데스크톱 포털이 화면 찍기 요청에 제때 응답하지 않았습니다.";
    std::string msgPortalShotCancelled = "화면 찍기가 취소되었습니다.";
    std::string msgPortalShotRefused = "데스크톱 포털이 화면 찍기를 거부했습니다.";
    std::string msgPortalShotNotLocal = "데스크톱 포털이 준 화면 사진이 이 컴퓨터의 파일이 아닙니다.";
    std::string msgPortalShotUnreadable = "데스크톱 포털이 준 화면 사진 파일을 읽을 수 없습니다.";
    std::string msgPortalShotBadImage = "데스크톱 포털이 준 화면 사진 파일을 읽을 수 없습니다 (%s).";
    std::string msgPortalPickCallFailed = "데스크톱 포털이 색상 고르기 요청에 응답하지 않았습니다 (%s).";
    std::string msgPortalPickNoAnswer = "데스크톱 포털이 색상 고르기 요청에 제때 응답하지 않았습니다.";
    std::string msgPortalPickRefused = "데스크톱 포털이 색상 고르기를 거부했습니다.";
    std::string msgPortalPickNoColor = "데스크톱 포털이 색상 고르기에 응답했지만 색상을 주지 않았습니다.";
    // A damaged palette file: where ("%d" the line, then "%d" the column, "%s" what is wrong),
    // and what the reader found wrong there; "%s" stands for the text of the bad value.
    std::string msgFaultPlace = "%d행 %d열: %s";
    std::string msgXmlUnknownTag = "태그의 종류를 알 수 없습니다";
    std::string msgXmlBadDeclaration = "문서 선언이나 처리 명령을 읽다가 오류가 났습니다";
    std::string msgXmlBadComment = "주석을 읽다가 오류가 났습니다";
    std::string msgXmlBadCdata = "CDATA 구역을 읽다가 오류가 났습니다";
    std::string msgXmlBadDoctype = "문서 형식 선언을 읽다가 오류가 났습니다";
    std::string msgXmlBadStartTag = "요소의 시작 태그를 읽다가 오류가 났습니다";
    std::string msgXmlBadAttribute = "요소의 속성을 읽다가 오류가 났습니다";
    std::string msgXmlBadEndTag = "요소의 끝 태그를 읽다가 오류가 났습니다";
    std::string msgXmlTagMismatch = "시작 태그와 끝 태그가 짝이 맞지 않습니다";
    std::string msgXmlNoRoot = "문서 요소가 없습니다";
    std::string msgXmlReadStopped = "파일을 끝까지 읽지 못했습니다";
    std::string msgPaletteNoColorValue = "Color 값이 없는 색상이 있습니다";
    std::string msgPaletteBadColorValue = "'$%s'은(는) 올바른 정수 값이 아닙니다";
};

// A message's key in the language files and the text it sets.
struct TMessageKey {
    std::string_view Key;
    std::string TMessages::*Field;
};
// Every message, in the order the language files give them.
std::span<const TMessageKey> MessageKeys();

// The English texts of English.dat, for what runs without a language file (the command line).
TMessages EnglishMessages();

// `pattern` with its first `marker` ("%s", "%d") replaced by `text`; a translation without
// the marker is used as it is.
std::string FillIn(std::string pattern, std::string_view marker, std::string_view text);

// msgDamagedFile with its "%d" replaced by `colors`.
std::string DamagedFileText(const TMessages& messages, std::size_t colors);

}  // namespace varnel
