#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QMainWindow>
#include <QTimer>

#include "app/commands.h"
#include "app/mainformview.h"
#include "language/toolkittranslation.h"
#include "palette/palettedocument.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;

namespace varnel {
class TMainForm;
struct TMenu;
class TPlatform;
}  // namespace varnel

namespace varnel::gui {

class TAccessWindows;
class TActionRefresher;
class TColorPickerForm;
class TFirstPaintProbe;
class TInputBlocker;
class TFilterBar;
class TPageControl;
class TQtTranslatableForm;
class TPaletteView;
class TReadProgressPanel;

// `MainForm`: the program's main window. A thin shell over TMainForm: it forwards every
// event to the core and renders what the core tells it through TMainFormView and the
// document's observers. The widgets and actions carry the component names that the
// language files address.
class TMainWindow : public QMainWindow, public TMainFormView, private TDocumentObserver, private TPageObserver {
    Q_OBJECT
public:
    explicit TMainWindow(TPlatform& platform, QWidget* parent = nullptr);
    ~TMainWindow() override;

    TMainForm& Form() { return *FForm; }
    QAction* Action(TCommandId id) const { return FActions[static_cast<std::size_t>(id)]; }
    TPageControl* PageControl() const { return FPageControl; }
    TPaletteView* PageView(int index) const;
    QToolBar* ToolBar() const { return FToolBar; }
    QMenu* SampleMenu() const { return FSampleMenu; }
    QMenu* CopyAsMenu() const { return FCopyAsMenu; }
    TReadProgressPanel* ProgressPanel() const { return FProgressPanel; }
    TColorPickerForm* ColorPicker() const { return FColorPicker; }
    // The contrast panel, the simulation notice and the accessibility dialogs.
    TAccessWindows* Access() const { return FAccess.get(); }
    // The status bar's one simple text.
    void ShowStatusText(const QString& text);
    QString StatusText() const;
    // Evaluates every command's enable and check rule now (otherwise done when idle).
    void UpdateActions();
    // Start-up measurement: once the first activation has run and the active list has been
    // painted, print the milliseconds since the process started and quit.
    void QuitAfterFirstPaint();
    // Where the colour scheme of the options goes (see ColorSchemeChosen); none: it is only stored.
    void SetColorSchemeSink(std::function<void(TSchemeChoice, bool)> sink) { FColorSchemeSink = std::move(sink); }

    // --- TMainFormView ---
    void SetCaption(const std::string& title) override;
    bool IsVisible() override;
    void SetVisible(bool visible) override;
    void Close() override;
    void ShowReadProgress(bool visible) override;
    void SetPageProgress(int position, int maximum, const std::string& text) override;
    void SetColorProgress(int position, int maximum, const std::string& text) override;
    void ScrollToItem(int itemIndex) override;
    void FocusActiveList() override;
    void EditItemCaption(int itemIndex) override;
    void SetToolbarVisible(bool visible) override;
    void SetStatusbarVisible(bool visible) override;
    TWindowPlacement GetPlacement() override;
    void SetPlacement(const TWindowPlacement& placement) override;
    bool HasColorPicker() override;
    void ShowColorPicker() override;
    void DockColorPicker() override;
    void LoadPickerColor(TColor color) override;
    void SampleMenuChanged() override;
    void ReportColumnsChanged() override;
    TTranslatableForm* MainFormTarget() override;
    TTranslatableForm* ColorPickerTarget() override;
    void LanguageSettled(bool korean) override;
    void ColorSchemeChosen(TSchemeChoice choice, bool atStart) override;
    int RunDropper(int zoomFactor) override;
    bool RunOptionDialog(TOptionDialogState& state) override;
    bool RunImagePaletteDialog(TImagePaletteDialogState& state) override;
    void RunAboutBox(const TAboutBoxContent& content) override;
    void ShowFilter() override;
    void FilterChanged() override;
    TFilterBar* FilterBar() const { return FFilterBar; }
    bool RunBlendDialog(TBlendDialogState& state) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Files dropped anywhere on the window open as the command line opens them.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // --- TDocumentObserver ---
    void PageAdded(int index) override;
    void PageRemoved(int index) override;
    void PageMoved(int from, int to) override;
    void ActivePageChanged(int index) override;
    void ChangedFlagChanged(bool changed) override;
    // --- TPageObserver ---
    void ItemsAppended(const TPalettePage& page, int first, int count) override;
    void ItemsChanged(const TPalettePage& page, int first, int last) override;
    void ItemsReset(const TPalettePage& page) override;
    void ItemsReordered(const TPalettePage& page) override;
    void PageChanged(const TPalettePage& page) override;

    void CreateActions();
    // A menu of the menu table and its submenus, each remembered by its table row.
    QMenu* BuildMenu(const TMenu& table, QWidget* parent);
    QMenu* Menu(std::string_view name) const;
    void CreateMenus();
    void CreateToolBar();
    QToolButton* CreateViewButton();
    void CreateCentral();
    TPaletteView* ViewOf(const TPalettePage& page) const;
    TPaletteView* ActivePageView() const;
    void ScheduleUpdate();
    void FillCopyAsMenu();
    void OnTabChanged(int index);
    void ShowTabsHiddenForRead();
    // The filtered page gained, lost or reordered items: the filter sees them before its view.
    void FollowFilter(const TPalettePage& page);

    std::unique_ptr<TMainForm> FForm;
    std::unique_ptr<TQtTranslatableForm> FTranslatable;
    std::unique_ptr<TQtTranslatableForm> FPickerTranslatable;
    TToolkitTranslation FToolkitTranslation;
    std::array<QAction*, kCommandCount> FActions{};
    // The radio groups of the command table by their number: view styles, simulations.
    std::map<int, QActionGroup*> FRadioGroups;
    QToolBar* FToolBar = nullptr;
    QToolButton* FViewButton = nullptr;
    // Every menu built from the menu table, with its row.
    std::vector<std::pair<const TMenu*, QMenu*>> FMenus;
    QMenu* FColorListMenu = nullptr;  // PopupMenu1
    QMenu* FTabRowMenu = nullptr;     // PopupMenu2
    QMenu* FCopyAsMenu = nullptr;
    QMenu* FSampleMenu = nullptr;
    TPageControl* FPageControl = nullptr;
    QLabel* FStatusText = nullptr;
    TReadProgressPanel* FProgressPanel = nullptr;
    TColorPickerForm* FColorPicker = nullptr;
    TFilterBar* FFilterBar = nullptr;
    TPaletteView* FFilteredView = nullptr;  // the view that shows the filter's rows
    std::unordered_map<const TPalettePage*, TPaletteView*> FViews;
    TActionRefresher* FActionRefresher = nullptr;
    TInputBlocker* FInputBlocker = nullptr;
    TFirstPaintProbe* FFirstPaint = nullptr;  // only when the start-up is measured
    std::function<void(TSchemeChoice, bool)> FColorSchemeSink;
    bool FShown = false;
    bool FSyncingTabs = false;
    bool FTabsHiddenForRead = false;
    bool FRefocusAfterRead = false;
    // Last: it lets go of its panel while the form still exists.
    std::unique_ptr<TAccessWindows> FAccess;
};

}  // namespace varnel::gui
