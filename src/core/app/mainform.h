#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "access/visionsim.h"
#include "app/blenddialog.h"
#include "app/commands.h"
#include "app/contrastpanel.h"
#include "app/dragfile.h"
#include "app/imagepalettepage.h"
#include "app/openfiles.h"
#include "color/colorlist.h"
#include "history/history.h"
#include "io/fileio.h"
#include "language/messages.h"
#include "organise/itemorder.h"
#include "organise/pagefilter.h"
#include "palette/palettedocument.h"
#include "palette/palettexml.h"
#include "settings/settingsvalues.h"
#include "tools/colorsink.h"

namespace varnel {

class TPlatform;
struct TColorTransfer;
class TMainFormView;
class TAccessView;
class TSettingsStorage;
class TVLanguage;
class TTranslatableForm;
struct TExchangeFormat;
struct TReportColumn;

// One entry of the sample-palette submenu.
struct TSampleEntry {
    std::string Caption;  // file name without its last four characters
    std::string Path;
};

// The logic of the main window: start-up and close, every command, the enable and check
// rules, and the list events. The Qt window shows it and forwards its events here.
class TMainForm : private THistoryHost, private TColorSink {
public:
    TMainForm(TPlatform& platform, TMainFormView& view);
    ~TMainForm() override;
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    TPaletteDocument& Document() { return FDocument; }
    const TPaletteDocument& Document() const { return FDocument; }
    TSettingsValues& Settings() { return FSettings; }
    const TMessages& Messages() const { return FMessages; }
    TMessages& Messages() { return FMessages; }
    TPlatform& Platform() { return FPlatform; }
    TMainFormView& View() { return FView; }
    THistory* History() { return FHistory.get(); }
    const THistory* History() const { return FHistory.get(); }
    TVLanguage& VLanguage() { return *FLanguage; }

    // --- life cycle ------------------------------------------------------------------
    // Chooses where settings live (the portable INI file beside the program, else the
    // per-user file). `storage` overrides the choice (tests).
    void FormCreate(std::unique_ptr<TSettingsStorage> storage = nullptr);
    // First show: restores the placement and the stored values, and settles the language
    // and its texts before any window or box shows.
    void FormShow();
    // The one-time initialisation of the first activation; later calls do nothing.
    void FormActivate();
    // The save question; true when the window may close.
    bool FormCloseQuery();
    // After closing was allowed: saves the placement and the stored values.
    void FormClose();
    // Writes the settings store now (close, confirmed options dialog).
    bool SaveSettings();

    // --- commands --------------------------------------------------------------------
    bool IsEnabled(TCommandId id) const;
    bool IsChecked(TCommandId id) const;
    // Runs a command if its enable rule allows it; returns whether it ran.
    bool Execute(TCommandId id);
    // The caption a command shows now where it says what it would do (Undo and Redo name
    // their step); none for the others, which keep their translated caption.
    std::optional<std::string> CommandCaption(TCommandId id) const;

    // --- pages -----------------------------------------------------------------------
    TPalettePage* ActivePage() { return FDocument.ActivePage(); }
    const TPalettePage* ActivePage() const { return FDocument.ActivePage(); }
    void AddPalettePage(const std::string& name, TColor background);
    // AddPalettePage without making the page active: a file's pages are built this way and
    // one of them is activated at the end.
    TPalettePage& AppendPalettePage(const std::string& name, TColor background);
    void acPaletteAddExecute();
    void acPaletteDelExecute();
    void acPaletteRenameExecute();
    void acPaletteBackgroundExecute();
    void acPaletteMoveLeftExecute();
    void acPaletteMoveRightExecute();
    // The user selected another tab.
    void PageControl1Change(int index);

    // --- colour items ----------------------------------------------------------------
    void AddColorItem(const std::string& name, TColor color, bool select);
    void ScrollToLastItem();
    // Appends an item as every add path does: " " gets the default name, the swatch is
    // drawn with the frame the options give now, the document becomes changed.
    void AppendNewItem(TPalettePage& page, std::string name, TColor color, bool selected = false);
    // A finished item for bulk appends (file reading, imports): name and frame settled.
    TColorItem MakeNewItem(std::string name, TColor color) const override;
    // MakeNewItem over an item already there, so reading a million colours moves no name: a file
    // read on several threads sets its colours in place, each thread its own, so this reads
    // the options and changes nothing else.
    void SettleItemInPlace(TColorItem& item, std::string_view name, TColor color) const;
    // A new colour for an item, as one step: the swatch frame follows, and so does the name
    // where a default naming is chosen.
    void SetItemColor(TPalettePage& page, int index, TColor color);
    void ShowColorCount(int count) override;
    // The selection effect: clipboard text by OptionClipboard, the colour to the picker.
    void ListViewSelectItem(TPalettePage& page, int index);
    void ListViewDblClick();
    enum class TListKey { Delete, F2, Other };
    void ListViewKeyDown(TListKey key, bool editing);
    // An in-place rename finished with this text.
    void ListViewEdited(TPalettePage& page, int index, const std::string& name);
    void acToolAddColorExecute();

    // --- copy as ---------------------------------------------------------------------
    // One entry per template (app/copyas.h): its caption and what it makes of the first
    // selected colour (empty with none selected, or for a template that does not parse).
    struct TCopyChoice {
        std::string Caption;
        std::string Preview;
    };
    std::vector<TCopyChoice> CopyAsChoices() const;
    // The selected colours of the active list through template `index` of CopyAsChoices,
    // one per line, onto the clipboard.
    void CopyAs(std::size_t index);
    // The formats whose text Copy As offers for the selected colours (style sheets, design
    // tokens, Android resources): their captions, and the copy through entry `index`.
    std::vector<std::string> CopyAsFileChoices() const;
    void CopyAsFile(std::size_t index);

    // --- palette file ----------------------------------------------------------------
    // Reads a palette file into new pages; false when the file was damaged (reported).
    bool LoadPaletteFile(const std::string& path);
    // LoadPaletteFile without telling the user: what was read and what stopped it.
    TPaletteReadResult ReadPaletteFile(const std::string& path);
    // Writes the document to path; false when nothing was written (reported, or the user
    // chose not to overwrite a file that changed on disk since it was read or saved).
    bool SavePaletteFile(const std::string& path);
    // What the user is told of a file that could not be read or written.
    std::string FileErrorText(const TFileError& error) const;
    // Save, or Save As when the document has no file yet.
    enum class TSaveResult { Saved, Cancelled, Failed };
    TSaveResult SaveDocument();
    TSaveResult SaveDocumentAs();
    void acFileNewExecute();
    void acFileOpenExecute();
    void acFileSaveExecute();
    void acFileSaveAsExecute();
    // Replaces the document by a palette file, as File > Open does once the file is chosen
    // (the save question first); false when the document stayed.
    bool OpenPaletteFile(const std::string& path);

    // --- files from outside: the command line and drops ----------------------------
    // Files given at start: a palette file among them is read in place of the last file.
    void SetStartupFiles(std::vector<TFileToOpen> files) { FStartupFiles = std::move(files); }
    // Once the window is up (the picture dialog needs its owner on the screen).
    void OpenStartupFiles();
    // Each file as its role says; one that cannot be read is reported and the rest still open.
    void OpenFiles(const std::vector<TFileToOpen>& files);

    // --- editing ---------------------------------------------------------------------
    void acEditUndoExecute();
    void acEditRedoExecute();
    void acEditCutExecute();
    void acEditCopyExecute();
    void acEditPasteExecute();
    void acEditDeleteExecute();
    void acEditDeleteDuplicateExecute();
    void acEditSelectAllExecute();
    void acEditCopySourceExecute();
    void acToolWebColorExecute();
    // Colours dragged onto the tab at this index (-1: no tab under the drop point).
    void PageControl1DragDrop(int tabIndex);
    // Every colour the system clipboard holds, appended to the active page.
    void acEditPasteColorsExecute();
    // Colours dragged from another program onto the active page's view; false when the
    // drag held none (nothing is said then: the pointer already showed the drop refused).
    bool DropColors(const TColorTransfer& data);
    // The one place where colours from outside the program join a page: named as the
    // options name new colours (a name that came with a colour is kept), appended in one
    // step, selected, and brought into view.
    void AppendOutsideColors(TPalettePage& page, const std::vector<TFoundColor>& colors, TStepKind step);
    // The selected colours of a page being dragged out, as a GIMP palette file for a file
    // manager; empty when it could not be written.
    std::string DraggedColorsFile(const TPalettePage& page) { return FDragFiles.Write(page); }

    // --- sorting and reordering (mainform_organise.cpp) --------------------------------
    // The one way a page's items change places: every sort and reorder ends here. Marks the
    // document changed; an order that moves nothing changes nothing. False when nothing moved.
    // One step of the history, labelled `step` (Sort or Reorder).
    bool ApplyPageOrder(TPalettePage& page, const TItemOrder& order, TStepKind step);
    // Sorts a page by a key (the Sort menu and the command line); `reverse` then turns the
    // sorted order round, as the Reverse command would after it.
    void SortPage(TPalettePage& page, TSortKey key, bool reverse = false);
    void acEditSortExecute(TSortKey key);
    // Turns the active page's order round.
    void acEditSortReverseExecute();
    // The selected colours of the page were dragged inside it, to stand before the item at
    // `dropIndex` (Count(): at the end).
    void ListViewDragReorder(TPalettePage& page, int dropIndex);
    // Whether colours of the page may be moved by drag inside it: not while a filter shows
    // them nearest first, where a place between two of them is no place in the page.
    bool CanReorderByDrag(const TPalettePage& page) const;

    // --- the filter (mainform_organise.cpp) --------------------------------------------
    // What the active page's filter shows. Filtering changes no colour and is no edit.
    const TPageFilter& Filter() const { return FFilter; }
    // Ctrl+F: the window shows the filter field.
    void acEditFilterExecute();
    // The field's text or distance changed; the active page shows what passes.
    void SetFilter(const std::string& text, double distance);
    // Escape in the field, or the field closed: every colour shows again, and the filter
    // lets go of what it read of the page.
    void ClearFilter();
    // The filter goes with the active page and sees its items as they are now: the window
    // calls this when another page becomes active, or the filtered page gains, loses or
    // reorders items.
    void FilterFollowPage();

    // --- view, bars, exit, web -------------------------------------------------------
    void SetViewStyle(TViewStyle style);
    void ToolButton19Click();
    void acViewToolbarExecute();
    void acViewStatusbarExecute();
    void acViewColorPickerExecute();
    void acExitExecute();
    // Opens the user guide shipped with the program in the desktop's browser; says so when
    // it is missing or no browser took it.
    void acHelpExecute();
    void acQnAExecute();
    void acDonateExecute();
    // The report view's optional columns (app/reportcolumns.h), by the settings.
    bool ReportColumnShown(const TReportColumn& column) const;
    std::string ReportColumnCaption(const TReportColumn& column) const;
    void ToggleReportColumn(const TReportColumn& column);
    bool ToolbarVisible() const { return FToolbarVisible; }
    bool StatusbarVisible() const { return FStatusbarVisible; }

    // --- formats ---------------------------------------------------------------------
    // The import and export commands of every row of the format table.
    void ImportFormat(const TExchangeFormat& format);
    void ExportFormat(const TExchangeFormat& format);
    void acImportImageExecute();
    // The picture dialog over `fileName` (empty: it asks for a picture first); OK adds the
    // palette as a new page. Also for a picture given at start.
    void ImportImage(const std::string& fileName);
    // The picture dialog over the picture the clipboard holds (Paste Colours without colours).
    void ImportClipboardImage();
    // Runs an import as one step of the history: the pages it makes and the colours it adds.
    // A palette file read this way may take the untouched placeholder's place.
    enum class TPlaceholder : bool { Keep, GiveWay };
    void ImportStep(const std::function<void()>& import, TPlaceholder placeholder = TPlaceholder::Keep);
    void BuildSampleMenu();
    void SampleMenuClick(int entryIndex);
    const std::vector<TSampleEntry>& SampleEntries() const { return FSampleEntries; }

    // --- tools -----------------------------------------------------------------------
    void acToolDropperExecute();
    // The system-wide hot key was pressed: the dropper starts as F12 starts it.
    void HotKeyPressed();
    // Registers OptionHotkey system-wide; `report` tells the user when that failed.
    void RegisterHotKey(bool report);
    // The Blend dialog over the two selected colours; OK appends the blend to the page.
    void acToolBlendExecute();

    // --- contrast and colour vision (mainform_access.cpp) -------------------------------
    // The window's side of these tools; none until the window sets it.
    void SetAccessView(TAccessView* view) { FAccessView = view; }
    TContrastPanelLogic& Contrast() { return *FContrast; }
    void acViewContrastExecute();
    // The grid of ratios of the active page's colours (of its selection, when two or more
    // are selected).
    void acToolContrastTableExecute();
    // The colour-vision simulation every swatch is drawn with; the colours stay as they are.
    const TVisionSimulation& Simulation() const { return FSimulation; }
    // Another deficiency (None: off), at the severity set last.
    void SetSimulation(TVisionDeficiency deficiency);
    // Asks for the severity, 0 to 1 or in percent; a text that is neither is refused.
    void acViewSimulateSeverityExecute();
    // The pairs of the active page's colours that a deficiency makes hard to tell apart.
    void acToolCheckPageExecute();
    // The status bar's notice while a simulation is on; empty when off.
    std::string SimulationStatus() const;
    // The dropper's foreground and background keys: the colour goes into the contrast panel,
    // which shows itself.
    void PickContrastColor(TContrastSlot slot, TColor color) override;
    // What the dropper and the picker are given to put colours into.
    TColorSink& ColorSink() { return *this; }

    // --- language --------------------------------------------------------------------
    void ApplyLanguage(TTranslatableForm& form);
    void acToolLanguageExecute(TCommandId id);

    // --- options and about -----------------------------------------------------------
    void acToolOptionExecute();
    void acAboutExecute();

    // True while a palette file is being read: the window lets no input reach the document.
    bool Reading() const { return FReading; }

private:
    void JvFormStorage1SavePlacement();
    // The first free automatic page name.
    std::string AutomaticPageName() const;
    // What an item becomes with a new colour under the current options.
    TColorItem RecoloredItem(const TColorItem& item, TColor color) const;
    // The count of the page shown, 0 with none.
    void ShowActiveColorCount();
    void ClosePalettes();
    // What the import command does once the file is chosen: new pages, and the user told
    // of a file that could not be read whole.
    void ImportFormatFile(const TExchangeFormat& format, const std::string& path);
    void RunImageImport();
    void LoadMessages();
    // The language code of the user guide that goes with the language setting ("ko", "en").
    std::string_view GuideLanguage() const;
    // The active page, just made empty, becomes the placeholder of a start or File > New.
    void MarkPlaceholderPage();
    // Whether the document is the placeholder alone, empty, named as made and with no
    // step of the history behind or ahead of it.
    bool PlaceholderUntouched() const;
    // The selected colours onto the desktop clipboard as Copy puts them there.
    void CopySelectionToClipboard(const TPalettePage& page);
    // One reading of a palette file into new pages; `stamp` gets the file's state when opened.
    TPaletteReadResult ReadPaletteFileOnce(const std::string& path, TFileStamp& stamp);
    // Colour, frame and name (the default one for the placeholder " ") of a new item.
    void SettleNewItem(TColorItem& item, TColor color) const;
    // The rest of what the history asks: the window's focus and scrolling.
    void FocusActiveList() override;
    void ScrollToItem(int itemIndex) override;
    // Whether a save may go ahead over what is on disk now: asks when the bound file was
    // written by someone else since it was read or saved.
    bool MayOverwrite(const std::string& path);
    void StartupLanguage();
    // A palette file read into new pages of the document, which stays bound to its own file.
    void AddPaletteFilePages(const std::string& path);
    void AddPickedColors(std::span<const TColor> colors, bool select) override;
    // The contrast panel follows the language as the picker does.
    void TranslateAccessPanels();

    TPlatform& FPlatform;
    TMainFormView& FView;
    TPaletteDocument FDocument;
    TSettingsValues FSettings;
    TMessages FMessages;
    std::unique_ptr<TContrastPanelLogic> FContrast;
    TAccessView* FAccessView = nullptr;
    TVisionSimulation FSimulation;
    double FSimulationSeverity = 1.0;
    std::unique_ptr<TSettingsStorage> FStorage;
    std::unique_ptr<THistory> FHistory;
    std::unique_ptr<TVLanguage> FLanguage;
    std::vector<TSampleEntry> FSampleEntries;
    TPageFilter FFilter;
    bool FActivated = false;
    bool FToolbarVisible = true;
    bool FStatusbarVisible = true;
    bool FReading = false;
    // The empty page a start or File > New made, as it was made: opened palettes take its
    // place while nobody has used it.
    std::optional<TPalettePage::TId> FPlaceholderPage;
    std::string FPlaceholderCaption;
    bool FDropperRunning = false;
    bool FHotKeyRegistered = false;
    TColor FLastDialogColor = clWhite;
    std::string FSaveDialogName;  // the save dialog starts with the name it held last
    // The picture dialog opens with the count, method and options it closed with.
    TImagePaletteDialogState FImageDialog;
    // The Blend dialog opens with the count and space it closed with.
    TBlendDialogState FBlendDialog;
    // The file as it was when read or saved last, and its path.
    std::string FStampedFile;
    TFileStamp FFileStamp;
    // The last file read was read from the whole copy a killed save left beside it: what the
    // window holds is not on disk under the file's name.
    bool FReadFromWholeCopy = false;
    std::vector<TFileToOpen> FStartupFiles;
    TDragFiles FDragFiles;
};

}  // namespace varnel
