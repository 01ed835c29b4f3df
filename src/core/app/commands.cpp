#include "app/commands.h"

#include "app/exchangeformats.h"
#include "app/mainform.h"
#include "app/reportcolumns.h"
#include "app/sourcetext.h"
#include "history/history.h"

namespace varnel {

namespace {

using C = TCommandId;
constexpr int Ctrl = kShortcutCtrl;
constexpr int Shift = kShortcutShift;
using M = TMainForm;

// --- enable rules ---------------------------------------------------------------------------

bool HasPage(const M& form, C)
{
    return form.ActivePage() != nullptr;
}
bool HasColors(const M& form, C)
{
    return form.ActivePage() && form.ActivePage()->Count() >= 1;
}
bool HasTwoColors(const M& form, C)
{
    return form.ActivePage() && form.ActivePage()->Count() >= 2;
}
bool HasSelection(const M& form, C)
{
    return form.ActivePage() && form.ActivePage()->SelectedCount() > 0;
}
bool HasTwoSelected(const M& form, C)
{
    return form.ActivePage() && form.ActivePage()->SelectedCount() == 2;
}
bool SelectionHasSourceColors(const M& form, C)
{
    return form.ActivePage() && SelectionHasSource(*form.ActivePage());
}
bool CanUndo(const M& form, C)
{
    return form.History() && form.History()->CanUndo();
}
bool CanRedo(const M& form, C)
{
    return form.History() && form.History()->CanRedo();
}
bool CanPaste(const M& form, C)
{
    return form.History() && form.History()->CanPaste();
}
bool NotFirstPage(const M& form, C)
{
    return form.ActivePage() && form.Document().ActivePageIndex() != 0;
}
bool NotLastPage(const M& form, C)
{
    return form.ActivePage() && form.Document().ActivePageIndex() < form.Document().PageCount() - 1;
}
bool DocumentChanged(const M& form, C)
{
    return form.Document().Changed();
}

// --- check rules ----------------------------------------------------------------------------

bool ToolbarShown(const M& form, C)
{
    return form.ToolbarVisible();
}
bool StatusbarShown(const M& form, C)
{
    return form.StatusbarVisible();
}
// The view-style group follows the active page; with none it keeps the last one's.
template <TViewStyle Style>
bool StyleIs(const M& form, C)
{
    return form.Document().ActiveViewStyle() == Style;
}
template <TVisionDeficiency Deficiency>
bool SimulationIs(const M& form, C)
{
    return form.Simulation().Deficiency() == Deficiency;
}
bool ColumnShown(const M& form, C id)
{
    return form.ReportColumnShown(*ReportColumnOfCommand(id));
}

// --- handlers -------------------------------------------------------------------------------

template <void (M::*Handler)()>
void Run(M& form, C)
{
    (form.*Handler)();
}
template <TViewStyle Style>
void ShowStyle(M& form, C)
{
    form.SetViewStyle(Style);
}
template <TVisionDeficiency Deficiency>
void Simulate(M& form, C)
{
    form.SetSimulation(Deficiency);
}
template <TSortKey Key>
void SortBy(M& form, C)
{
    form.acEditSortExecute(Key);
}
void SwitchLanguage(M& form, C id)
{
    form.acToolLanguageExecute(id);
}
void ToggleColumn(M& form, C id)
{
    form.ToggleReportColumn(*ReportColumnOfCommand(id));
}
void RunFormatCommand(M& form, C id)
{
    const TExchangeFormat& format = *FormatOfCommand(id);
    if (format.ImportCommand && format.ImportCommand->Id == id)
        form.ImportFormat(format);
    else
        form.ExportFormat(format);
}

// --- the table ------------------------------------------------------------------------------

// Captions double as hints unless a hint is given. The import and export commands come
// from the format table.
constexpr std::array kFixedCommands = std::to_array<TCommandInfo>({
    {C::acFileNew, "acFileNew", "파일", "새로 만들기", "새로 만들기", 0, Ctrl | 'N', false, 0, nullptr, nullptr,
     Run<&M::acFileNewExecute>},
    {C::acFileOpen, "acFileOpen", "파일", "열기", "열기", 1, Ctrl | 'O', false, 0, nullptr, nullptr,
     Run<&M::acFileOpenExecute>},
    {C::acFileSave, "acFileSave", "파일", "저장", "저장", 2, Ctrl | 'S', false, 0, DocumentChanged, nullptr,
     Run<&M::acFileSaveExecute>},
    {C::acFileSaveAs, "acFileSaveAs", "파일", "새 이름으로 저장", "새 이름으로 저장", 3, Ctrl | Shift | 'S', false, 0,
     nullptr, nullptr, Run<&M::acFileSaveAsExecute>},
    {C::acExit, "acExit", "파일", "종료", "종료", 4, Ctrl | 'Q', false, 0, nullptr, nullptr, Run<&M::acExitExecute>},
    {C::acEditUndo, "acEditUndo", "편집", "실행 취소", "실행 취소", 5, Ctrl | 'Z', false, 0, CanUndo, nullptr,
     Run<&M::acEditUndoExecute>},
    {C::acEditRedo, "acEditRedo", "편집", "다시 실행", "다시 실행", 35, Ctrl | Shift | 'Z', false, 0, CanRedo, nullptr,
     Run<&M::acEditRedoExecute>},
    {C::acEditCut, "acEditCut", "편집", "잘라내기", "잘라내기", 6, Ctrl | 'X', false, 0, HasSelection, nullptr,
     Run<&M::acEditCutExecute>},
    {C::acEditCopy, "acEditCopy", "편집", "복사", "복사", 7, Ctrl | 'C', false, 0, HasSelection, nullptr,
     Run<&M::acEditCopyExecute>},
    {C::acEditPaste, "acEditPaste", "편집", "붙여넣기", "붙여넣기", 8, Ctrl | 'V', false, 0, CanPaste, nullptr,
     Run<&M::acEditPasteExecute>},
    {C::acEditDelete, "acEditDelete", "편집", "삭제", "삭제", 9, 0, false, 0, HasSelection, nullptr,
     Run<&M::acEditDeleteExecute>},
    {C::acEditDeleteDuplicate, "acEditDeleteDuplicate", "편집", "중복된 색상 삭제", "중복된 색상 삭제", 10, 0, false, 0,
     HasTwoColors, nullptr, Run<&M::acEditDeleteDuplicateExecute>},
    {C::acEditSelectAll, "acEditSelectAll", "편집", "모두 선택", "모두 선택", 11, Ctrl | 'A', false, 0, HasColors,
     nullptr, Run<&M::acEditSelectAllExecute>},
    {C::acPaletteAdd, "acPaletteAdd", "편집", "팔레트 추가", "팔레트 추가", 12, 0, false, 0, nullptr, nullptr,
     Run<&M::acPaletteAddExecute>},
    {C::acPaletteDel, "acPaletteDel", "편집", "팔레트 삭제", "팔레트 삭제", 13, 0, false, 0, nullptr, nullptr,
     Run<&M::acPaletteDelExecute>},
    {C::acPaletteRename, "acPaletteRename", "편집", "팔레트 이름 변경", "팔레트 이름 변경", 14, 0, false, 0, nullptr,
     nullptr, Run<&M::acPaletteRenameExecute>},
    {C::acPaletteBackground, "acPaletteBackground", "편집", "팔레트 바탕색 변경", "팔레트 바탕색 변경", 27, 0, false, 0,
     nullptr, nullptr, Run<&M::acPaletteBackgroundExecute>},
    {C::acPaletteMoveLeft, "acPaletteMoveLeft", "편집", "팔레트 왼쪽으로 이동", "팔레트 왼쪽으로 이동", 15, 0, false, 0,
     NotFirstPage, nullptr, Run<&M::acPaletteMoveLeftExecute>},
    {C::acPaletteMoveRight, "acPaletteMoveRight", "편집", "팔레트 오른쪽으로 이동", "팔레트 오른쪽으로 이동", 16, 0,
     false, 0, NotLastPage, nullptr, Run<&M::acPaletteMoveRightExecute>},
    {C::acViewToolbar, "acViewToolbar", "보기", "도구 모음", "도구 모음", -1, 0, true, 0, nullptr, ToolbarShown,
     Run<&M::acViewToolbarExecute>},
    {C::acViewStatusbar, "acViewStatusbar", "보기", "상태 표시줄", "상태 표시줄", -1, 0, true, 0, nullptr,
     StatusbarShown, Run<&M::acViewStatusbarExecute>},
    {C::acViewColorPicker, "acViewColorPicker", "보기", "색상 선택 창", "색상 선택 창", 28, 0, false, 0, nullptr,
     nullptr, Run<&M::acViewColorPickerExecute>},
    {C::acViewIcon, "acViewIcon", "보기", "큰 아이콘", "큰 아이콘", -1, 0, true, 1, nullptr, StyleIs<TViewStyle::Icon>,
     ShowStyle<TViewStyle::Icon>},
    {C::acViewSmallIcon, "acViewSmallIcon", "보기", "아이콘", "아이콘", -1, 0, true, 1, nullptr,
     StyleIs<TViewStyle::SmallIcon>, ShowStyle<TViewStyle::SmallIcon>},
    {C::acViewList, "acViewList", "보기", "간단히", "간단히", -1, 0, true, 1, nullptr, StyleIs<TViewStyle::List>,
     ShowStyle<TViewStyle::List>},
    {C::acViewReport, "acViewReport", "보기", "자세히", "자세히", -1, 0, true, 1, nullptr, StyleIs<TViewStyle::Report>,
     ShowStyle<TViewStyle::Report>},
    {C::acToolDropper, "acToolDropper", "도구", "색상 검색", "색상 검색", 23, kVkF12, false, 0, nullptr, nullptr,
     Run<&M::acToolDropperExecute>},
    {C::acToolAddColor, "acToolAddColor", "도구", "색상 추가", "색상 추가", 22, 0, false, 0, nullptr, nullptr,
     Run<&M::acToolAddColorExecute>},
    {C::acToolWebColor, "acToolWebColor", "도구", "웹 색상으로 변경", "웹 색상으로 변경", 29, 0, false, 0, nullptr,
     nullptr, Run<&M::acToolWebColorExecute>},
    {C::acHelp, "acHelp", "도움말", "도움말", "도움말", 25, 0, false, 0, nullptr, nullptr, Run<&M::acHelpExecute>},
    {C::acQnA, "acQnA", "도움말", "Q&&A 게시판", "Q&&A 게시판", 30, 0, false, 0, nullptr, nullptr,
     Run<&M::acQnAExecute>},
    {C::acDonate, "acDonate", "도움말", "Donate", "", 34, 0, false, 0, nullptr, nullptr, Run<&M::acDonateExecute>},
    {C::acAbout, "acAbout", "도움말", "등록 정보", "등록 정보", 26, 0, false, 0, nullptr, nullptr,
     Run<&M::acAboutExecute>},
    {C::acToolKorea, "acToolKorea", "도구", "Korea", "Korea", 32, 0, false, 0, nullptr, nullptr, SwitchLanguage},
    {C::acToolEnglish, "acToolEnglish", "도구", "English", "English", 33, 0, false, 0, nullptr, nullptr,
     SwitchLanguage},
    {C::acToolOption, "acToolOption", "도구", "환경 설정", "환경 설정", 24, 0, false, 0, nullptr, nullptr,
     Run<&M::acToolOptionExecute>},
    // A palette made from a picture: not an exchange format, so not a row of the format table.
    {C::acImportImage, "acImportImage", "Import", "이미지에서...", "이미지에서...", -1, 0, false, 0, nullptr, nullptr,
     Run<&M::acImportImageExecute>},
    {C::acViewContrast, "acViewContrast", "보기", "명암비 창", "명암비 창", -1, 0, false, 0, nullptr, nullptr,
     Run<&M::acViewContrastExecute>},
    {C::acEditPasteColors, "acEditPasteColors", "편집", "색상 붙여넣기", "클립보드의 색상을 팔레트에 붙여넣기", -1,
     Ctrl | Shift | 'V', false, 0, HasPage, nullptr, Run<&M::acEditPasteColorsExecute>},
    {C::acEditSortName, "acEditSortName", "편집", "이름순", "이름순으로 정렬", -1, 0, false, 0, HasTwoColors, nullptr,
     SortBy<TSortKey::Name>},
    {C::acEditSortHue, "acEditSortHue", "편집", "색조순", "색조순으로 정렬", -1, 0, false, 0, HasTwoColors, nullptr,
     SortBy<TSortKey::Hue>},
    {C::acEditSortLightness, "acEditSortLightness", "편집", "밝기순", "밝기순으로 정렬", -1, 0, false, 0, HasTwoColors,
     nullptr, SortBy<TSortKey::Lightness>},
    {C::acEditSortChroma, "acEditSortChroma", "편집", "채도순", "채도순으로 정렬", -1, 0, false, 0, HasTwoColors,
     nullptr, SortBy<TSortKey::Chroma>},
    {C::acEditSortLuminance, "acEditSortLuminance", "편집", "휘도순", "휘도순으로 정렬", -1, 0, false, 0, HasTwoColors,
     nullptr, SortBy<TSortKey::Luminance>},
    {C::acEditSortReverse, "acEditSortReverse", "편집", "순서 뒤집기", "순서 뒤집기", -1, 0, false, 0, HasTwoColors,
     nullptr, Run<&M::acEditSortReverseExecute>},
    {C::acEditFilter, "acEditFilter", "편집", "필터", "이름, 16진수 또는 가까운 색으로 거르기", -1, Ctrl | 'F', false,
     0, HasPage, nullptr, Run<&M::acEditFilterExecute>},
    {C::acViewColumnHsl, "acViewColumnHsl", "보기", "HSL", "HSL 열", -1, 0, true, 0, nullptr, ColumnShown,
     ToggleColumn},
    {C::acViewColumnHsv, "acViewColumnHsv", "보기", "HSV", "HSV 열", -1, 0, true, 0, nullptr, ColumnShown,
     ToggleColumn},
    {C::acViewColumnCmyk, "acViewColumnCmyk", "보기", "CMYK", "CMYK 열", -1, 0, true, 0, nullptr, ColumnShown,
     ToggleColumn},
    {C::acViewColumnLab, "acViewColumnLab", "보기", "Lab", "Lab 열", -1, 0, true, 0, nullptr, ColumnShown,
     ToggleColumn},
    {C::acViewColumnLch, "acViewColumnLch", "보기", "LCh", "LCh 열", -1, 0, true, 0, nullptr, ColumnShown,
     ToggleColumn},
    {C::acViewColumnOklch, "acViewColumnOklch", "보기", "OKLCH", "OKLCH 열", -1, 0, true, 0, nullptr, ColumnShown,
     ToggleColumn},
    {C::acViewColumnName, "acViewColumnName", "보기", "가장 가까운 색 이름", "가장 가까운 색 이름 열", -1, 0, true, 0,
     nullptr, ColumnShown, ToggleColumn},
    {C::acToolBlend, "acToolBlend", "도구", "색상 섞기...", "선택한 두 색상 사이의 색상 추가", -1, 0, false, 0,
     HasTwoSelected, nullptr, Run<&M::acToolBlendExecute>},
    {C::acToolContrastTable, "acToolContrastTable", "도구", "명암비 표...", "명암비 표", -1, 0, false, 0, HasTwoColors,
     nullptr, Run<&M::acToolContrastTableExecute>},
    // The colour-vision simulations: one radio group of their own.
    {C::acViewSimulateOff, "acViewSimulateOff", "보기", "끄기", "색각 시뮬레이션 끄기", -1, 0, true, 2, nullptr,
     SimulationIs<TVisionDeficiency::None>, Simulate<TVisionDeficiency::None>},
    {C::acViewSimulateProtan, "acViewSimulateProtan", "보기", "적색맹", "적색맹으로 보기", -1, 0, true, 2, nullptr,
     SimulationIs<TVisionDeficiency::Protan>, Simulate<TVisionDeficiency::Protan>},
    {C::acViewSimulateDeutan, "acViewSimulateDeutan", "보기", "녹색맹", "녹색맹으로 보기", -1, 0, true, 2, nullptr,
     SimulationIs<TVisionDeficiency::Deutan>, Simulate<TVisionDeficiency::Deutan>},
    {C::acViewSimulateTritan, "acViewSimulateTritan", "보기", "청색맹", "청색맹으로 보기", -1, 0, true, 2, nullptr,
     SimulationIs<TVisionDeficiency::Tritan>, Simulate<TVisionDeficiency::Tritan>},
    {C::acViewSimulateAchroma, "acViewSimulateAchroma", "보기", "전색맹", "전색맹으로 보기", -1, 0, true, 2, nullptr,
     SimulationIs<TVisionDeficiency::Achroma>, Simulate<TVisionDeficiency::Achroma>},
    {C::acViewSimulateSeverity, "acViewSimulateSeverity", "보기", "강도...", "시뮬레이션 강도", -1, 0, false, 0,
     nullptr, nullptr, Run<&M::acViewSimulateSeverityExecute>},
    {C::acToolCheckPage, "acToolCheckPage", "도구", "색각 검사...", "구별하기 어려워지는 색상 찾기", -1, 0, false, 0,
     HasTwoColors, nullptr, Run<&M::acToolCheckPageExecute>},
    {C::acEditCopySource, "acEditCopySource", "편집", "원래 색상 값 복사",
     "파일에 적힌 색상 값(CMYK, Lab, 회색, 별색) 복사", -1, 0, false, 0, SelectionHasSourceColors, nullptr,
     Run<&M::acEditCopySourceExecute>},
});

// A format's command carries the format's caption and no hint.
constexpr TCommandInfo FormatCommandInfo(const TFormatCommand& command, std::string_view category,
                                         std::string_view caption)
{
    return {command.Id, command.Name, category, caption, "", -1, 0, false, 0, nullptr, nullptr, &RunFormatCommand};
}

// The id alone decides where a row lands, so the fixed list may be kept in whatever order reads
// best. An id outside the array makes the evaluation fail, and with it the build.
constexpr std::array<TCommandInfo, kCommandCount> BuildCommands()
{
    std::array<TCommandInfo, kCommandCount> commands{};
    // The marker makes a forgotten command visible: its slot keeps Count, which TableInOrder
    // compares with the index. Left at its initial value, an empty slot could pass for a real
    // command.
    for (TCommandInfo& info : commands) info.Id = TCommandId::Count;  // not yet placed
    // A second row with the same id silently replaces the first, which is why the rows are also
    // counted afterwards.
    auto place = [&commands](const TCommandInfo& info) { commands[static_cast<std::size_t>(info.Id)] = info; };
    for (const TCommandInfo& info : kFixedCommands) place(info);
    for (const TExchangeFormat& format : formatrows::kExchangeFormats) {
        // The two directions are independent: a format with only an import adds one row, one with
        // both adds two, and one with neither adds nothing.
        if (format.ImportCommand) place(FormatCommandInfo(*format.ImportCommand, "Import", format.Caption));
        if (format.ExportCommand) place(FormatCommandInfo(*format.ExportCommand, "Export", format.Caption));
    }
    return commands;
}

// Being a compile-time constant, the table is ready before any code runs, so initialisers of
// static objects elsewhere can use it.
constexpr std::array<TCommandInfo, kCommandCount> kCommands = BuildCommands();

// Counts with the same conditions that BuildCommands places by. If one of them changes, the other
// has to follow, or the total checked below no longer matches the rows placed.
constexpr std::size_t FormatCommandCount()
{
    std::size_t count = 0;
    for (const TExchangeFormat& format : formatrows::kExchangeFormats)
        count += (format.ImportCommand ? 1 : 0) + (format.ExportCommand ? 1 : 0);
    return count;
}

// That every row runs something, and shows a check mark exactly when it has a rule for it, is
// tested rather than asserted here: under the sanitizers GCC takes no function's address
// in a constant expression.

// Every command placed at the index of its id, and none twice (as many rows as ids).
constexpr bool TableInOrder()
{
    // Finds gaps: a slot that no row filled still holds the marker and differs from its index.
    for (int i = 0; i < kCommandCount; ++i)
        if (static_cast<int>(kCommands[static_cast<std::size_t>(i)].Id) != i) return false;
    // Finds duplicates, which the loop cannot see because the overwritten slot still has the right
    // id. With 10 ids all filled and one row given twice, there are 11 rows against 10 and the
    // check fails.
    return kFixedCommands.size() + FormatCommandCount() == static_cast<std::size_t>(kCommandCount);
}
static_assert(TableInOrder(), "command table must follow TCommandId");

}  // namespace

const std::array<TCommandInfo, kCommandCount>& CommandTable()
{
    return kCommands;
}

// Goes straight to the slot without a search or a range check, relying on the order asserted
// above. The id must be that of a real command, not the Count marker.
const TCommandInfo& CommandInfo(TCommandId id)
{
    return kCommands[static_cast<std::size_t>(id)];
}

// A table row has room for one shortcut, and this adds the second: redo answers to Ctrl+Y besides
// the Ctrl+Shift+Z of its row. For other commands the result is 0, meaning no alternate.
int AlternateShortcut(TCommandId id)
{
    return id == C::acEditRedo ? Ctrl | 'Y' : 0;
}

}  // namespace varnel
