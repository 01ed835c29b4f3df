// The message table: every text the program puts together at run time, one row each.
//   VARNEL_MESSAGE(key, Korean default, English default)
// The key names the text in the "Message" section of the language files and is the field of
// TMessages that holds it. The Korean text is the built-in default, shown when the language
// file lacks the key; the English one serves what runs without a language file (the command
// line). Both language files must carry every row with these very texts (a test holds them
// to it). "\r\n" is a line break, written "#13#10" in the files.
//
// Not a header of its own: included where VARNEL_MESSAGE is defined, once per use.

VARNEL_MESSAGE(msgPalette, "팔레트", "Palette")
VARNEL_MESSAGE(msgColor, "색상", "Color")
VARNEL_MESSAGE(msgReadSample, "샘플 팔레트 파일을 읽는 중...", "Reading the sample palette file...")
VARNEL_MESSAGE(msgPaletteMax, "팔레트 추가는 최대 99 개 까지 가능합니다!", "You can add at most 99 palettes!")
VARNEL_MESSAGE(msgDontDelete, "마지막 한개는 삭제 할 수 없습니다!", "The last palette cannot be deleted!")
VARNEL_MESSAGE(msgDeletePalete, "팔레트 안의 모든 색상도 삭제 됩니다!\r\n삭제 하시겠습니까?",
               "All colors in this palette will be deleted too!\r\nDo you want to delete it?")
VARNEL_MESSAGE(msgRenameTitle, "팔레트 이름 변경", "Rename Palette")
VARNEL_MESSAGE(msgNewName, "새 이름", "New name")
VARNEL_MESSAGE(msgDeleteColors, "개의 색상을 삭제 하시겠습니까?", " color(s) will be deleted. Do you want to continue?")
VARNEL_MESSAGE(msgSaveSure, "현재 팔레트들이 저장되지 않았습니다!\r\n저장 하시겠습니까?",
               "The palettes have not been saved!\r\nDo you want to save them?")
VARNEL_MESSAGE(msgSaveAndView, "저장이 완료 되었습니다.\r\n브라우져로 확인 하시겠습니까?",
               "The file has been saved.\r\nDo you want to view it in your browser?")
VARNEL_MESSAGE(msgWebColor, "현재 팔레트의 모든 색상을 웹 색상으로 변경 하시겠습니까?",
               "Do you want to convert every color of this palette to a web-safe color?")
VARNEL_MESSAGE(msgReadOnly, "읽기 전용 파일이라 저장할 수 없습니다!\r\n다른 이름으로 저장하세요.",
               "The file is read-only, so it cannot be saved!\r\nSave it under another name.")
VARNEL_MESSAGE(msgWriteProtected, "읽기 전용 파일입니다.\r\n그래도 저장하시겠습니까?",
               "The file is read-only.\r\nSave it anyway?")
VARNEL_MESSAGE(
    msgTooLargeToSave,
    "이 프로그램이 다시 읽을 수 없을 만큼 큰 파일이 되므로 저장하지 않았습니다.\r\n팔레트를 여러 파일로 나누어 저장하세요.",
    "The file would be too large for this program to read again, so nothing was saved.\r\nSplit the palettes over several files.")
VARNEL_MESSAGE(msgTornFile,
               "이 파일에 저장하던 중 저장이 끊겨 파일이 손상되었을 수 있습니다.\r\n"
               "저장하던 내용의 온전한 사본이 있습니다: %s\r\n"
               "사본을 여시겠습니까? (아니요: 파일을 있는 그대로 엽니다)",
               "A save into this file was cut off, so the file may be damaged.\r\n"
               "A whole copy of what was being saved is kept: %s\r\n"
               "Open the copy? (No opens the file as it is.)")
VARNEL_MESSAGE(msgFileChanged,
               "파일을 열거나 마지막으로 저장한 뒤에 다른 프로그램이 이 파일을 바꾸었습니다!\r\n"
               "그 내용을 지우고 덮어쓰시겠습니까?",
               "Another program has changed this file since it was opened or last saved!\r\n"
               "Do you want to overwrite it and lose those changes?")
VARNEL_MESSAGE(
    msgFileChangedWhileRead,
    "파일을 읽는 동안 다른 프로그램이 이 파일을 바꾸었습니다. 그 프로그램이 다 쓴 뒤에 다시 여십시오.",
    "Another program changed this file while it was being read. Open it again once that program has written it.")
// "%d" stands for the number of colours read.
VARNEL_MESSAGE(msgDamagedFile, "파일이 손상되었습니다. 손상된 곳 앞의 색상 %d개만 읽었습니다.",
               "The file is damaged: only the %d color(s) before the damage were read.")
VARNEL_MESSAGE(msgEmptyFile, "빈 파일입니다. 읽을 색상이 없습니다.", "The file is empty: it holds no colors.")
// After the file's path and ": ", when an import meets a file of another kind.
VARNEL_MESSAGE(msgNotGimpPalette, "GIMP 팔레트가 아닙니다 (첫 줄이 \"GIMP Palette\"여야 합니다)",
               "not a GIMP palette (its first line must read \"GIMP Palette\")")
VARNEL_MESSAGE(msgNotSwatchExchange, "Adobe Swatch Exchange 파일이 아닙니다", "not an Adobe Swatch Exchange file")
VARNEL_MESSAGE(msgSwatchExchangeVersion, "이 프로그램이 읽을 수 없는 Adobe Swatch Exchange 버전입니다",
               "an Adobe Swatch Exchange version this program cannot read")
VARNEL_MESSAGE(msgNotLibreOfficeColors, "LibreOffice 색상표가 아닙니다 (루트 요소가 office:color-table이어야 합니다)",
               "not a LibreOffice color table (its root element must be office:color-table)")
VARNEL_MESSAGE(msgNotScribusSwatches, "Scribus 색상 모음이 아닙니다 (루트 요소가 SCRIBUSCOLORS여야 합니다)",
               "not a Scribus color set (its root element must be SCRIBUSCOLORS)")
VARNEL_MESSAGE(msgNotSwatchBook, "SwatchBooker 파일이 아닙니다 (swatchbook.xml을 담은 zip 압축 파일이어야 합니다)",
               "not a SwatchBooker file (it must be a zip archive holding swatchbook.xml)")
VARNEL_MESSAGE(msgNotKritaPalette, "Krita 팔레트가 아닙니다 (colorset.xml을 담은 zip 압축 파일이어야 합니다)",
               "not a Krita palette (it must be a zip archive holding colorset.xml)")
VARNEL_MESSAGE(msgNotJascPalette, "JASC 팔레트가 아닙니다 (첫 줄이 \"JASC-PAL\"이어야 합니다)",
               "not a JASC palette (its first line must read \"JASC-PAL\")")
VARNEL_MESSAGE(msgNotRiffPalette, "RIFF 팔레트가 아닙니다 (\"RIFF\"와 \"PAL \"로 시작해야 합니다)",
               "not a RIFF palette (it must begin with \"RIFF\" and \"PAL \")")
VARNEL_MESSAGE(msgNotPaintNetPalette,
               "Paint.NET 팔레트가 아닙니다 (줄마다 AARRGGBB 색상이나 ;로 시작하는 주석이어야 합니다)",
               "not a Paint.NET palette (each line must be an AARRGGBB color or a comment beginning with ;)")
VARNEL_MESSAGE(msgNotHexList, "hex 색상 목록이 아닙니다 (줄마다 rrggbb 색상 하나여야 합니다)",
               "not a hex color list (each line must be one rrggbb color)")
VARNEL_MESSAGE(msgNotCssProperties, "CSS 사용자 지정 속성이 아닙니다 (--이름: 색상; 선언이 있어야 합니다)",
               "not CSS custom properties (it must declare --name: color;)")
VARNEL_MESSAGE(msgNotScssVariables, "Sass 변수 파일이 아닙니다 ($이름: 색상; 변수가 있어야 합니다)",
               "not a Sass variables file (it must hold $name: color; variables)")
VARNEL_MESSAGE(msgNotLessVariables, "LESS 변수 파일이 아닙니다 (@이름: 색상; 변수가 있어야 합니다)",
               "not a LESS variables file (it must hold @name: color; variables)")
VARNEL_MESSAGE(msgNotTailwindTheme, "Tailwind 테마가 아닙니다 (@theme 블록에 --color-이름: 색상; 이 있어야 합니다)",
               "not a Tailwind theme (its @theme block must declare --color-name: color;)")
VARNEL_MESSAGE(msgNotDesignTokens, "디자인 토큰 파일이 아닙니다 ($value를 가진 색상 토큰의 JSON이어야 합니다)",
               "not a design tokens file (it must be JSON of color tokens with a $value)")
VARNEL_MESSAGE(msgNotAndroidColors,
               "Android 색상 리소스가 아닙니다 (루트 요소가 resources이고 color 요소가 있어야 합니다)",
               "not Android color resources (its root element must be resources, holding color elements)")
VARNEL_MESSAGE(msgArchiveTooLarge, "압축을 풀면 팔레트에 필요한 것보다 훨씬 커지는 파일이라 읽지 않았습니다",
               "the archive would unpack to far more than any palette needs, so it was not read")
// After the key's name and ": ".
VARNEL_MESSAGE(msgHotKeyInUse, "다른 프로그램이 이 단축키를 쓰고 있어 등록하지 못했습니다!",
               "Another program holds this hot key, so it could not be registered!")
VARNEL_MESSAGE(msgHotKeyUnsupported, "이 데스크톱에서는 이 단축키를 전역으로 등록할 수 없습니다!",
               "This desktop cannot register this hot key system-wide!")
// After the file's path and a line break.
VARNEL_MESSAGE(msgUnknownFile, "이 프로그램이 읽을 수 있는 팔레트 파일이 아닙니다!",
               "This is not a palette file that this program can read!")
VARNEL_MESSAGE(msgNoColorsFound, "클립보드에서 색상을 찾지 못했습니다!", "No colors were found on the clipboard!")
// What a picture pasted from the clipboard is called: the dialog and the new page.
VARNEL_MESSAGE(msgClipboardImage, "클립보드 이미지", "Clipboard image")
// The captions of Undo and Redo: alone, and with "%s" for what the step did.
VARNEL_MESSAGE(msgUndo, "실행 취소", "&Undo")
VARNEL_MESSAGE(msgRedo, "다시 실행", "&Redo")
VARNEL_MESSAGE(msgUndoStep, "%s 취소", "&Undo %s")
VARNEL_MESSAGE(msgRedoStep, "%s 다시 실행", "&Redo %s")
// What a step did; "%s" stands for the colours it concerned, "%d" for their number.
VARNEL_MESSAGE(msgOneColor, "색상 1개", "1 color")
VARNEL_MESSAGE(msgColors, "색상 %d개", "%d colors")
VARNEL_MESSAGE(msgStepAdd, "%s 추가", "Add %s")
VARNEL_MESSAGE(msgStepDelete, "%s 삭제", "Delete %s")
VARNEL_MESSAGE(msgStepPaste, "%s 붙여넣기", "Paste %s")
VARNEL_MESSAGE(msgStepMove, "%s 이동", "Move %s")
VARNEL_MESSAGE(msgStepRename, "이름 변경", "Rename")
VARNEL_MESSAGE(msgStepRecolor, "색상 변경", "Change Color")
VARNEL_MESSAGE(msgStepDeleteDuplicates, "중복된 색상 삭제", "Delete Duplicate Colors")
VARNEL_MESSAGE(msgStepWebColors, "웹 색상으로 변경", "Convert to Web Colors")
VARNEL_MESSAGE(msgStepAddPalette, "팔레트 추가", "Add Palette")
VARNEL_MESSAGE(msgStepDeletePalette, "팔레트 삭제", "Delete Palette")
VARNEL_MESSAGE(msgStepRenamePalette, "팔레트 이름 변경", "Rename Palette")
VARNEL_MESSAGE(msgStepPaletteBackground, "팔레트 바탕색 변경", "Palette Background Color")
VARNEL_MESSAGE(msgStepMovePalette, "팔레트 이동", "Move Palette")
VARNEL_MESSAGE(msgStepImport, "가져오기", "Import")
VARNEL_MESSAGE(msgStepSort, "정렬", "Sort")
VARNEL_MESSAGE(msgStepReorder, "순서 변경", "Reorder")
// The report view's column of nearest colour names.
VARNEL_MESSAGE(msgNearestName, "가까운 색 이름", "Nearest name")
// The copy template that writes a colour's own name.
VARNEL_MESSAGE(msgTemplateName, "이름", "Name")
// A copy template refused in the options; "%s" is the field, "%d" the character.
VARNEL_MESSAGE(msgTemplateNoName, "템플릿 이름을 입력하세요!", "Give the template a name!")
VARNEL_MESSAGE(msgTemplateNameTaken, "같은 이름의 템플릿이 이미 있습니다!", "A template of this name already exists!")
VARNEL_MESSAGE(msgTemplateLineBreak, "템플릿은 한 줄이어야 합니다!", "A template must fit on one line!")
VARNEL_MESSAGE(msgTemplateUnknownField, "알 수 없는 필드 {%s} (%d번째 글자)", "Unknown field {%s} at character %d")
VARNEL_MESSAGE(msgTemplateBadForm, "{%s} 필드에 쓸 수 없는 형식입니다 (%d번째 글자)",
               "The field {%s} does not take this form (character %d)")
VARNEL_MESSAGE(msgTemplateBrace, "%d번째 글자의 중괄호가 짝이 맞지 않습니다 (중괄호 하나는 {{ 또는 }})",
               "Unmatched brace at character %d (write {{ or }} for one brace)")
// The dropper's window, as window lists name it.
VARNEL_MESSAGE(msgDropperTitle, "색상 검색", "Color Dropper")
// The dropper's keys, as its window describes itself to a screen reader.
VARNEL_MESSAGE(msgDropperHelp,
               "화살표: 12픽셀 이동, Shift+화살표: 1픽셀 이동, 스페이스나 클릭: 색상 추가, "
               "+ 와 - 또는 휠: 확대 비율, F: 명암비 글자색, B: 명암비 배경색, Esc: 닫기",
               "Arrows: move 12 pixels, Shift+arrows: move 1 pixel, Space or a click: add the color, "
               "+ and - or the wheel: zoom, F: contrast text color, B: contrast background, Escape: close")
// The dropper could not start: no picture of the screen (on Wayland, from the portal,
// whose reason follows on a line of its own).
VARNEL_MESSAGE(
    msgDropperNoPortalShot,
    "스포이드를 실행할 수 없습니다: Wayland에서는 데스크톱 포털만 화면을 찍을 수 있는데, 포털이 화면을 주지 않았습니다.",
    "The screen dropper cannot run: on Wayland only the desktop portal may take a "
    "picture of the screen, and it gave none.")
VARNEL_MESSAGE(msgDropperNoScreen, "스포이드를 실행할 수 없습니다: 창 시스템이 화면을 주지 않았습니다.",
               "The screen dropper cannot run: the window system gave no picture of the screen.")
// The portal's picture is not the shape of the desktop, so where each screen lies in it
// is a guess (written to the terminal; the dropper still opens).
VARNEL_MESSAGE(msgDropperPictureMismatch,
               "데스크톱 포털이 준 화면 그림의 크기가 데스크톱의 모양과 맞지 않습니다. "
               "화면마다 그림을 어림으로 잘랐으므로, 고른 색이 보이는 픽셀 옆 픽셀의 색일 수 있습니다.",
               "The desktop portal's picture of the screen is not the shape of the desktop. "
               "Each screen was cut from it at a guess, so a picked color may be that of a "
               "pixel beside the one shown.")
// The report view's column of the colour as its file gave it (CMYK, Lab, ...).
VARNEL_MESSAGE(msgSourceColumn, "원래 값", "Source")
// An export to a format that holds fewer colours than the palette has.
VARNEL_MESSAGE(msgAcoLimitQuestion,
               "ACO 포멧은 최대 65535개의 색을 저장 할 수 있습니다.\r\n"
               "보다 많은 칼라를 저장 하시려면 일반 저장을 사용하세요\r\n"
               "처음 65535개 까지만 저장됩니다. 저장 하시겠습니까?",
               "The ACO format holds at most 65535 colors.\r\n"
               "To save more colors, use Save.\r\n"
               "Only the first 65535 colors will be saved. Do you want to save?")
VARNEL_MESSAGE(msgActLimitQuestion,
               "ACT 포멧은 최대 256개의 색을 저장 할 수 있습니다.\r\n"
               "보다 많은 칼라를 저장 하시려면 ACO 포멧이나 일반 저장을 사용하세요\r\n"
               "처음 256개 까지만 저장됩니다. 저장 하시겠습니까?",
               "The ACT format holds at most 256 colors.\r\n"
               "To save more colors, use the ACO format or Save.\r\n"
               "Only the first 256 colors will be saved. Do you want to save?")
// An export with no colour to write.
VARNEL_MESSAGE(msgNothingToSave, "저장 할 색상 값이 하나도 없습니다!", "There is no color to save!")
// The user guide: "%s" stands for the folder it should be in, or for the guide's file.
VARNEL_MESSAGE(msgGuideMissing, "사용 설명서를 찾을 수 없습니다! 설명서는 다음 폴더에 설치됩니다:\r\n%s",
               "The user guide was not found! It is installed in this folder:\r\n%s")
VARNEL_MESSAGE(msgGuideNotOpened, "사용 설명서를 웹 브라우저로 열지 못했습니다! 설명서 파일:\r\n%s",
               "The user guide could not be opened in a web browser! The guide's file:\r\n%s")
// Why the desktop portal gave no picture (after msgDropperNoPortalShot) or no colour for
// the quick pick; "%s" stands for the reason the bus or the image reader gave.
VARNEL_MESSAGE(msgPortalNoBus, "데스크톱 포털에 연결할 세션 버스가 없습니다.",
               "There is no session bus to reach the desktop portal.")
VARNEL_MESSAGE(msgPortalShotCallFailed, "데스크톱 포털이 화면 찍기 요청에 응답하지 않았습니다 (%s).",
               "The desktop portal did not answer the screenshot request (%s).")
VARNEL_MESSAGE(msgPortalShotNoAnswer, "데스크톱 포털이 화면 찍기 요청에 제때 응답하지 않았습니다.",
               "The desktop portal did not answer the screenshot request in time.")
VARNEL_MESSAGE(msgPortalShotCancelled, "화면 찍기가 취소되었습니다.", "The screenshot was cancelled.")
VARNEL_MESSAGE(msgPortalShotRefused, "데스크톱 포털이 화면 찍기를 거부했습니다.",
               "The desktop portal refused the screenshot.")
VARNEL_MESSAGE(msgPortalShotNotLocal, "데스크톱 포털이 준 화면 사진이 이 컴퓨터의 파일이 아닙니다.",
               "The desktop portal answered with a screenshot that is not a local file.")
VARNEL_MESSAGE(msgPortalShotUnreadable, "데스크톱 포털이 준 화면 사진 파일을 읽을 수 없습니다.",
               "The screenshot file of the desktop portal cannot be read.")
VARNEL_MESSAGE(msgPortalShotBadImage, "데스크톱 포털이 준 화면 사진 파일을 읽을 수 없습니다 (%s).",
               "The screenshot file of the desktop portal cannot be read (%s).")
VARNEL_MESSAGE(msgPortalPickCallFailed, "데스크톱 포털이 색상 고르기 요청에 응답하지 않았습니다 (%s).",
               "The desktop portal did not answer the color pick (%s).")
VARNEL_MESSAGE(msgPortalPickNoAnswer, "데스크톱 포털이 색상 고르기 요청에 제때 응답하지 않았습니다.",
               "The desktop portal did not answer the color pick in time.")
VARNEL_MESSAGE(msgPortalPickRefused, "데스크톱 포털이 색상 고르기를 거부했습니다.",
               "The desktop portal refused the color pick.")
VARNEL_MESSAGE(msgPortalPickNoColor, "데스크톱 포털이 색상 고르기에 응답했지만 색상을 주지 않았습니다.",
               "The desktop portal answered the color pick with no color.")
// A damaged palette file: where ("%d" the line, then "%d" the column, "%s" what is wrong),
// and what the reader found wrong there; "%s" stands for the text of the bad value.
VARNEL_MESSAGE(msgFaultPlace, "%d행 %d열: %s", "line %d, column %d: %s")
VARNEL_MESSAGE(msgXmlUnknownTag, "태그의 종류를 알 수 없습니다", "Could not determine tag type")
VARNEL_MESSAGE(msgXmlBadDeclaration, "문서 선언이나 처리 명령을 읽다가 오류가 났습니다",
               "Error parsing document declaration/processing instruction")
VARNEL_MESSAGE(msgXmlBadComment, "주석을 읽다가 오류가 났습니다", "Error parsing comment")
VARNEL_MESSAGE(msgXmlBadCdata, "CDATA 구역을 읽다가 오류가 났습니다", "Error parsing CDATA section")
VARNEL_MESSAGE(msgXmlBadDoctype, "문서 형식 선언을 읽다가 오류가 났습니다", "Error parsing document type declaration")
VARNEL_MESSAGE(msgXmlBadStartTag, "요소의 시작 태그를 읽다가 오류가 났습니다", "Error parsing start element tag")
VARNEL_MESSAGE(msgXmlBadAttribute, "요소의 속성을 읽다가 오류가 났습니다", "Error parsing element attribute")
VARNEL_MESSAGE(msgXmlBadEndTag, "요소의 끝 태그를 읽다가 오류가 났습니다", "Error parsing end element tag")
VARNEL_MESSAGE(msgXmlTagMismatch, "시작 태그와 끝 태그가 짝이 맞지 않습니다", "Start-end tags mismatch")
VARNEL_MESSAGE(msgXmlTooDeep, "요소가 너무 깊이 중첩되어 있습니다", "Elements nested too deeply")
VARNEL_MESSAGE(msgXmlNoRoot, "문서 요소가 없습니다", "No document element found")
VARNEL_MESSAGE(msgXmlReadStopped, "파일을 끝까지 읽지 못했습니다", "The file could not be read to its end")
VARNEL_MESSAGE(msgPaletteNoColorValue, "Color 값이 없는 색상이 있습니다", "A color has no Color value")
VARNEL_MESSAGE(msgPaletteBadColorValue, "'$%s'은(는) 올바른 정수 값이 아닙니다", "'$%s' is not a valid integer value")
// The contrast and colour-vision tools: a WCAG level passed or not.
VARNEL_MESSAGE(msgContrastPass, "통과", "Pass")
VARNEL_MESSAGE(msgContrastFail, "미달", "Fail")
// The contrast table's level between AA and failing: 3:1, enough for large text only.
VARNEL_MESSAGE(msgContrastLargeOnly, "큰 글자만", "large text only")
// The APCA usage bands, from the most demanding use a contrast allows.
VARNEL_MESSAGE(msgApcaBodyText, "본문에 알맞음", "fluent body text")
VARNEL_MESSAGE(msgApcaContentText, "본문의 최소", "body text (minimum)")
VARNEL_MESSAGE(msgApcaText, "본문이 아닌 글자", "content text, not body")
VARNEL_MESSAGE(msgApcaLargeText, "큰 글자와 제목", "large text and headlines")
VARNEL_MESSAGE(msgApcaSpotText, "보조 글자만", "spot text only")
VARNEL_MESSAGE(msgApcaNonText, "글자가 아닌 요소만", "non-text elements only")
VARNEL_MESSAGE(msgApcaInvisible, "잘 보이지 않음", "not reliably seen")
// A fix: which colour moves, and which way.
VARNEL_MESSAGE(msgFixForegroundLighter, "글자색을 밝게", "Lighter text")
VARNEL_MESSAGE(msgFixForegroundDarker, "글자색을 어둡게", "Darker text")
VARNEL_MESSAGE(msgFixBackgroundLighter, "바탕색을 밝게", "Lighter background")
VARNEL_MESSAGE(msgFixBackgroundDarker, "바탕색을 어둡게", "Darker background")
VARNEL_MESSAGE(msgFixNone, "이 수준을 통과합니다.", "This pair passes the level.")
VARNEL_MESSAGE(msgFixImpossible, "밝기만 바꾸어서는 통과할 수 없습니다.",
               "No lightness change alone makes this pair pass.")
// A translucent pair: "%s" the text and then the background as they are seen.
VARNEL_MESSAGE(msgContrastSeenAs,
               "반투명한 색은 보이는 대로 잽니다(글자는 바탕 위에, 바탕은 흰색 위에): 글자 %s, 바탕 %s",
               "Translucent colors are measured as seen (text over the background, the background over white): "
               "text %s on %s")
// The deficiencies, as the menu and the page check name them.
VARNEL_MESSAGE(msgProtanopia, "적색맹", "Protanopia")
VARNEL_MESSAGE(msgDeuteranopia, "녹색맹", "Deuteranopia")
VARNEL_MESSAGE(msgTritanopia, "청색맹", "Tritanopia")
VARNEL_MESSAGE(msgAchromatopsia, "전색맹", "Achromatopsia")
// The status bar while a simulation is on: "%s" the deficiency, "%d" the severity in percent.
VARNEL_MESSAGE(msgSimulating, "색각 시뮬레이션: %s %d%%", "Simulating %s %d%%")
VARNEL_MESSAGE(msgSeverityTitle, "시뮬레이션 강도", "Simulation Severity")
VARNEL_MESSAGE(msgSeverityPrompt, "강도 (0–1 또는 0–100%)", "Severity (0-1 or 0-100%)")
VARNEL_MESSAGE(msgBadSeverity, "강도는 0에서 1 사이의 수나 0%에서 100% 사이의 백분율입니다.",
               "The severity is a number from 0 to 1 or a percentage from 0% to 100%.")
VARNEL_MESSAGE(msgNoConfusion, "구별하기 어려워지는 색상 쌍이 없습니다.",
               "No pair of colors becomes hard to tell apart.")
// The filter bar after "near" and a text that is no colour: it was searched as a name.
VARNEL_MESSAGE(msgFilterNotAColor, "색상으로 읽을 수 없어 이름으로 찾았습니다", "not a color: searched as a name")
