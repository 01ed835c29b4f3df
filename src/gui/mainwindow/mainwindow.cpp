#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "about/aboutform.h"
#include "controls/dialogfont.h"
#include "access/accesswindows.h"
#include "blend/blendform.h"
#include "app/exchangeformats.h"
#include "app/mainform.h"
#include "app/menutable.h"
#include "app/reportcolumns.h"
#include "common/filedrop.h"
#include "imagepalette/imagepaletteform.h"
#include "images/commandimages.h"
#include "language/qttranslatableform.h"
#include "mainwindow/actionrefresher.h"
#include "mainwindow/firstpaintprobe.h"
#include "mainwindow/inputblocker.h"
#include "mainwindow/filterbar.h"
#include "mainwindow/pagecontrol.h"
#include "mainwindow/paletteview.h"
#include "mainwindow/readprogresspanel.h"
#include "options/optionform.h"
#include "platform/platform.h"
#include "text/mnemonic.h"
#include "tools/colorpickerform.h"
#include "tools/dropperrunner.h"

namespace varnel::gui {

namespace {

using C = TCommandId;

constexpr QSize kDesignSize(600, 500);
constexpr int kToolBarHeight = 28;
constexpr QSize kToolButtonSize(25, 23);
constexpr int kToolSeparatorWidth = 8;
constexpr int kStatusBarHeight = 19;
constexpr int kProgressRaise = 30;
// The two values of ShowCmd that GetPlacement writes; SetPlacement maximises on the second and
// treats any other value as normal.
constexpr int kShowNormal = 1;
constexpr int kShowMaximized = 3;
constexpr int kPickerDockWidth = 200;
// The most of a template's result a Copy as entry shows beside its name.
constexpr int kCopyPreviewLength = 40;

QString Q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A caption shown outside menus, in a tooltip or the status line: without its mnemonic marks.
QString PlainText(std::string_view caption)
{
    return Q(CaptionWithoutMnemonic(caption));
}

// Text placed where Qt reads '&' as a mnemonic (tabs, menu entries made from names).
QString EscapeMnemonic(const std::string& text)
{
    QString s = QString::fromStdString(text);
    // A page called R&D becomes R&&D here and is shown as R&D; left alone it would show RD with
    // the D underlined.
    s.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return s;
}

// The tool bar's 8-pixel divider: an etched line, as tool bars draw their separators.
class TToolSeparator : public QWidget {
public:
    explicit TToolSeparator(QWidget* parent) : QWidget(parent) { setFixedWidth(kToolSeparatorWidth); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QStyleOption opt;
        opt.initFrom(this);
        // initFrom knows nothing of tool bars. This flag tells the style that the bar runs
        // sideways, so that it draws the dividing line upright.
        opt.state |= QStyle::State_Horizontal;
        style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &opt, &p, this);
    }
};

}  // namespace

TMainWindow::TMainWindow(TPlatform& platform, QWidget* parent)
    : QMainWindow(parent), FForm(std::make_unique<TMainForm>(platform, *this))
{
    setObjectName(QStringLiteral("MainForm"));
    setAcceptDrops(true);
    setWindowTitle(QStringLiteral("Varnel Palette"));
    setFont(DialogFont());
    // The picker docks left or right only.
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateCentral();

    resize(kDesignSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        move(avail.center() - QPoint(kDesignSize.width() / 2, kDesignSize.height() / 2));
    }

    // Installed in this order so that the blocker, which Qt asks first, holds input back
    // before it can start a refresh.
    FActionRefresher = new TActionRefresher(*this, [this] { UpdateActions(); });
    FInputBlocker = new TInputBlocker(*this);

    FForm->Document().SetObserver(this);
    FForm->Document().SetPageObserver(this);
    // The picker lives as long as the window; it is docked at the first activation.
    FColorPicker = new TColorPickerForm(FForm->ColorSink(), platform, this);
    FColorPicker->hide();
    FAccess = std::make_unique<TAccessWindows>(*this);
    UpdateActions();
}

// FForm is a member, and members are destroyed before the QObject base deletes the child widgets.
// The views therefore let go of their pages here, while these still exist, and the observers are
// taken off so that nothing is reported to a half destroyed window.
TMainWindow::~TMainWindow()
{
    FForm->Document().SetObserver(nullptr);
    FForm->Document().SetPageObserver(nullptr);
    for (auto& [page, view] : FViews) view->Detach();
}

// --- construction -------------------------------------------------------------------------

void TMainWindow::CreateActions()
{
    // The table drives all of this: a command gets its texts, image, shortcuts and radio group
    // from its row. The id's number is the index into FActions, so it has to lie within it.
    for (const TCommandInfo& info : CommandTable()) {
        auto* action = new QAction(this);
        action->setObjectName(Q(info.Name));
        action->setText(Q(info.Caption));
        if (!info.Hint.empty()) {
            action->setToolTip(PlainText(info.Hint));
            action->setStatusTip(PlainText(info.Hint));
        } else {
            action->setToolTip(PlainText(info.Caption));
        }
        action->setProperty("category", Q(info.Category));
        action->setProperty("imageIndex", info.ImageIndex);
        if (info.ImageIndex >= 0) action->setIcon(CommandImage(info.ImageIndex));
        // A shortcut of zero means none, and so does an alternate of zero. The first key in the
        // list is the one that menus show.
        if (info.Shortcut) {
            QList<QKeySequence> keys{ShortcutToKeySequence(info.Shortcut)};
            if (const int alternate = AlternateShortcut(info.Id)) keys.append(ShortcutToKeySequence(alternate));
            action->setShortcuts(keys);
        }
        action->setShortcutContext(Qt::WindowShortcut);
        action->setCheckable(info.Checkable);
        if (info.RadioGroup != 0) {
            // The reference lets the first member of a group create it in place: the lookup adds a
            // null pointer for a new number, and later members find the group made. Number 0
            // stands for no group.
            QActionGroup*& group = FRadioGroups[info.RadioGroup];
            if (!group) {
                group = new QActionGroup(this);
                group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
            }
            group->addAction(action);
        }
        const TCommandId id = info.Id;
        // Qt has already flipped a checkable action when triggered arrives. The UpdateActions
        // before the command puts the mark back to what FForm says, and the one after it shows
        // what the command made of it. setChecked does not emit triggered, so neither call runs a
        // command.
        connect(action, &QAction::triggered, this, [this, id] {
            UpdateActions();
            FForm->Execute(id);
            UpdateActions();
        });
        addAction(action);  // shortcuts work with the bars hidden
        FActions[static_cast<std::size_t>(id)] = action;
    }
    Action(C::acFileSave)->setEnabled(false);
}

QMenu* TMainWindow::BuildMenu(const TMenu& table, QWidget* parent)
{
    auto* menu = new QMenu(Q(table.Title), parent);
    menu->setObjectName(Q(table.Name));
    connect(menu, &QMenu::aboutToShow, this, &TMainWindow::UpdateActions);
    if (table.Look.ImageIndex >= 0) menu->setIcon(CommandImage(table.Look.ImageIndex));
    if (table.Look.TitleAsStatusTip) menu->menuAction()->setStatusTip(menu->title());
    for (const TMenuEntry& entry : table.Entries) {
        switch (entry.Kind) {
        case TMenuEntryKind::Command: menu->addAction(Action(entry.Command)); break;
        case TMenuEntryKind::Separator: menu->addSeparator(); break;
        case TMenuEntryKind::Submenu: menu->addMenu(BuildMenu(*entry.Submenu, menu)); break;
        case TMenuEntryKind::ViewButton: break;  // the tool bar's only
        }
    }
    FMenus.push_back({&table, menu});
    return menu;
}

QMenu* TMainWindow::Menu(std::string_view name) const
{
    for (const auto& [table, menu] : FMenus)
        if (table->Name == name) return menu;
    return nullptr;
}

void TMainWindow::CreateMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    for (const TMenu& table : MainMenus()) bar->addMenu(BuildMenu(table, bar));
    for (const TMenu& table : PopupMenus()) BuildMenu(table, this);
    FSampleMenu = Menu("mnSample");
    // Every copy template, built each time it opens: the user's templates change in the
    // options, and each entry shows what it makes of the selected colour.
    FCopyAsMenu = Menu("mnCopyAs");
    connect(FCopyAsMenu, &QMenu::aboutToShow, this, &TMainWindow::FillCopyAsMenu);
    FColorListMenu = Menu("PopupMenu1");
    FTabRowMenu = Menu("PopupMenu2");
}

void TMainWindow::CreateToolBar()
{
    FToolBar = new QToolBar(this);
    FToolBar->setObjectName(QStringLiteral("ToolBar1"));
    FToolBar->setMovable(false);
    FToolBar->setFloatable(false);
    FToolBar->setIconSize(QSize(16, 16));
    FToolBar->setFixedHeight(kToolBarHeight);
    FToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    FToolBar->toggleViewAction()->setVisible(false);
    FToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, FToolBar);

    for (const TMenuEntry& entry : ToolBarEntries()) {
        switch (entry.Kind) {
        case TMenuEntryKind::Command:
            FToolBar->addAction(Action(entry.Command));
            if (QWidget* w = FToolBar->widgetForAction(Action(entry.Command))) w->setFixedSize(kToolButtonSize);
            break;
        case TMenuEntryKind::Separator: FToolBar->addWidget(new TToolSeparator(FToolBar)); break;
        case TMenuEntryKind::ViewButton: FToolBar->addWidget(CreateViewButton()); break;
        case TMenuEntryKind::Submenu: break;  // the menus' only
        }
    }
}

QToolButton* TMainWindow::CreateViewButton()
{
    FViewButton = new QToolButton(FToolBar);
    FViewButton->setObjectName(QStringLiteral("ToolButton19"));
    FViewButton->setIcon(CommandImage(kImageView));
    // The caption is not shown beside the icon, but the language files translate it with
    // the hint, and screen readers announce it.
    FViewButton->setText(QStringLiteral("보기"));
    FViewButton->setToolTip(QStringLiteral("보기"));
    FViewButton->setStatusTip(QStringLiteral("보기"));
    FViewButton->setAutoRaise(true);
    FViewButton->setPopupMode(QToolButton::MenuButtonPopup);
    FViewButton->setMenu(Menu("PopupMenu3"));
    FViewButton->setFixedHeight(kToolButtonSize.height());
    connect(FViewButton, &QToolButton::clicked, this, [this] {
        UpdateActions();
        FForm->ToolButton19Click();
        UpdateActions();
    });
    return FViewButton;
}

void TMainWindow::CreateCentral()
{
    FPageControl = new TPageControl(this);
    // Hidden while a file is read: the docked picker must not take its place meanwhile.
    QSizePolicy policy = FPageControl->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    FPageControl->setSizePolicy(policy);
    FPageControl->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FPageControl, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { FTabRowMenu->popup(FPageControl->mapToGlobal(pos)); });
    connect(FPageControl, &QTabWidget::currentChanged, this, &TMainWindow::OnTabChanged);
    connect(FPageControl->PaletteTabBar(), &TPaletteTabBar::ItemsDropped, this, [this](int tab) {
        FForm->PageControl1DragDrop(tab);
        ScheduleUpdate();
    });
    // The filter field stands above the pages and shows while it is used.
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    FFilterBar = new TFilterBar(*FForm, central);
    connect(FFilterBar, &TFilterBar::Closed, this, [this] { FocusActiveList(); });
    column->addWidget(FFilterBar);
    column->addWidget(FPageControl, 1);
    setCentralWidget(central);

    QStatusBar* status = statusBar();
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setFixedHeight(kStatusBarHeight);
    status->setSizeGripEnabled(true);
    // A widget, not the bar's message: hints shown while the pointer is over a command
    // cover it for a moment and it comes back, as a status bar's simple text does.
    FStatusText = new QLabel(status);
    FStatusText->setObjectName(QStringLiteral("StatusText"));
    status->addWidget(FStatusText, 1);

    FProgressPanel = new TReadProgressPanel(this);
}

// --- observers ----------------------------------------------------------------------------

TPaletteView* TMainWindow::PageView(int index) const
{
    return qobject_cast<TPaletteView*>(FPageControl->widget(index));
}

TPaletteView* TMainWindow::ViewOf(const TPalettePage& page) const
{
    const auto it = FViews.find(&page);
    return it == FViews.end() ? nullptr : it->second;
}

TPaletteView* TMainWindow::ActivePageView() const
{
    TPalettePage* page = FForm->ActivePage();
    return page ? ViewOf(*page) : nullptr;
}

void TMainWindow::PageAdded(int index)
{
    TPalettePage& page = FForm->Document().Page(index);
    auto* view = new TPaletteView(*FForm, page, FColorListMenu, FPageControl);
    FViews[&page] = view;
    FSyncingTabs = true;
    FPageControl->insertTab(index, view, EscapeMnemonic(page.Caption()));
    // The tab row lays itself out again at every insertion, over all its tabs; hidden tabs
    // cost it next to nothing. The reader's pages show when the file has been read.
    if (FInputBlocker->Blocking()) {
        FPageControl->tabBar()->setTabVisible(index, false);
        FTabsHiddenForRead = true;
    }
    FSyncingTabs = false;
    ScheduleUpdate();
}

void TMainWindow::ShowTabsHiddenForRead()
{
    // Undoes in one go the hiding that PageAdded did during a read; if no page was added there is
    // nothing to do. Hiding tabs can make the tab bar pick another current tab, so the document's
    // active page is selected again, under FSyncingTabs so that it is not reported back.
    if (!FTabsHiddenForRead) return;
    FTabsHiddenForRead = false;
    FSyncingTabs = true;
    QTabBar* tabs = FPageControl->tabBar();
    for (int i = 0; i < tabs->count(); ++i) tabs->setTabVisible(i, true);
    const int active = FForm->Document().ActivePageIndex();
    if (active >= 0 && active < FPageControl->count()) FPageControl->setCurrentIndex(active);
    FSyncingTabs = false;
}

// The index still fits the tab row, as the tab is removed only further down. The entry in FViews
// is searched by its view, because the page that served as its key can no longer be asked for.
void TMainWindow::PageRemoved(int index)
{
    TPaletteView* view = PageView(index);
    if (!view) return;
    // The core page is gone already: let go of it before Qt may ask the model anything.
    for (auto it = FViews.begin(); it != FViews.end(); ++it) {
        if (it->second == view) {
            FViews.erase(it);
            break;
        }
    }
    view->Detach();
    // FilterChanged calls the view kept here, so the pointer must not outlive it.
    if (view == FFilteredView) FFilteredView = nullptr;
    FSyncingTabs = true;
    FPageControl->removeTab(index);
    FSyncingTabs = false;
    view->hide();
    // removeTab takes the view out of the tabs without deleting it. deleteLater waits for the
    // event loop, in case the removal was started from within one of the view's own handlers.
    view->deleteLater();
    ScheduleUpdate();
}

void TMainWindow::PageMoved(int from, int to)
{
    FSyncingTabs = true;
    // QTabWidget moves its page widget along with the tab, so PageView still finds the right view
    // by index.
    FPageControl->tabBar()->moveTab(from, to);
    FSyncingTabs = false;
    ScheduleUpdate();
}

void TMainWindow::ActivePageChanged(int index)
{
    FSyncingTabs = true;
    if (index >= 0 && index < FPageControl->count()) FPageControl->setCurrentIndex(index);
    FSyncingTabs = false;
    FForm->FilterFollowPage();
    FilterChanged();
    ScheduleUpdate();
}

void TMainWindow::FollowFilter(const TPalettePage& page)
{
    // A page the filter does not show needs nothing. The callers run this before they tell the
    // view, so that the filter has followed the new items by the time the view reads its rows.
    if (!FForm->Filter().Shows(page)) return;
    FForm->FilterFollowPage();
    FFilterBar->ShowState();
}

void TMainWindow::ChangedFlagChanged(bool)
{
    ScheduleUpdate();
}

void TMainWindow::ItemsAppended(const TPalettePage& page, int first, int count)
{
    FollowFilter(page);
    if (TPaletteView* view = ViewOf(page)) view->ItemsAppended(first, count);
    ScheduleUpdate();
}

void TMainWindow::ItemsChanged(const TPalettePage& page, int first, int last)
{
    if (TPaletteView* view = ViewOf(page)) view->ItemsChanged(first, last);
    ScheduleUpdate();
}

void TMainWindow::ItemsReset(const TPalettePage& page)
{
    FollowFilter(page);
    if (TPaletteView* view = ViewOf(page)) view->ItemsReset();
    ScheduleUpdate();
}

void TMainWindow::ItemsReordered(const TPalettePage& page)
{
    FollowFilter(page);
    if (TPaletteView* view = ViewOf(page)) view->ItemsReordered();
    ScheduleUpdate();
}

void TMainWindow::PageChanged(const TPalettePage& page)
{
    TPaletteView* view = ViewOf(page);
    if (!view) return;
    const int index = FPageControl->indexOf(view);
    if (index >= 0) FPageControl->setTabText(index, EscapeMnemonic(page.Caption()));
    view->PageChanged();
    ScheduleUpdate();
}

void TMainWindow::OnTabChanged(int index)
{
    // FSyncingTabs means the document set the tab and knows about it; an index of -1 means the
    // last tab has gone. What remains is the user's choice.
    if (FSyncingTabs || index < 0) return;
    FForm->PageControl1Change(index);
    ScheduleUpdate();
}

// --- commands -----------------------------------------------------------------------------

void TMainWindow::ScheduleUpdate()
{
    FActionRefresher->Schedule();
}

void TMainWindow::UpdateActions()
{
    for (const TCommandInfo& info : CommandTable()) {
        QAction* action = Action(info.Id);
        action->setEnabled(FForm->IsEnabled(info.Id));
        if (info.Checkable) action->setChecked(FForm->IsChecked(info.Id));
        // Undo and Redo name the step they would run.
        if (const std::optional<std::string> caption = FForm->CommandCaption(info.Id); caption) {
            const QString text = Q(*caption);
            if (action->text() != text) {
                action->setText(text);
                action->setToolTip(PlainText(*caption));
                action->setStatusTip(PlainText(*caption));
            }
        }
    }
    FViewButton->setEnabled(!FForm->Reading());
    for (const auto& [table, menu] : FMenus) {
        // A submenu of nothing to choose is disabled, so the keyboard passes it by as it
        // passes the disabled commands around it.
        if (table->Look.FollowsItsCommands) {
            const auto actions = menu->actions();
            menu->menuAction()->setEnabled(std::any_of(
                actions.begin(), actions.end(), [](const QAction* a) { return !a->isSeparator() && a->isEnabled(); }));
        }
        if (table->Look.EnabledWith) menu->menuAction()->setEnabled(FForm->IsEnabled(*table->Look.EnabledWith));
    }
}

void TMainWindow::FillCopyAsMenu()
{
    FCopyAsMenu->clear();
    const auto choices = FForm->CopyAsChoices();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        QString preview = QString::fromStdString(choices[i].Preview);
        if (preview.size() > kCopyPreviewLength) preview = preview.left(kCopyPreviewLength - 1) + QChar(0x2026);
        QAction* entry = FCopyAsMenu->addAction(EscapeMnemonic(choices[i].Caption) + QLatin1Char('\t') + preview);
        connect(entry, &QAction::triggered, this, [this, i] { FForm->CopyAs(i); });
    }
    // Then whole files for code: the selected colours as a style sheet, tokens or resources.
    const std::vector<std::string> files = FForm->CopyAsFileChoices();
    if (!files.empty()) FCopyAsMenu->addSeparator();
    for (std::size_t i = 0; i < files.size(); ++i) {
        QAction* entry = FCopyAsMenu->addAction(EscapeMnemonic(files[i]));
        connect(entry, &QAction::triggered, this, [this, i] { FForm->CopyAsFile(i); });
    }
}

// --- life cycle ---------------------------------------------------------------------------

void TMainWindow::showEvent(QShowEvent* event)
{
    // Limits the start to the first show, so hiding and showing the window later does not repeat
    // it. The flag is set before FormShow, so a show event caused within that call does not come
    // in here again.
    if (!FShown) {
        FShown = true;
        FForm->FormShow();
        // Without a window manager the window never becomes active; the first activation
        // still has to run, once, after the window is on the screen.
        QTimer::singleShot(0, this, [this] {
            activateWindow();
            FForm->FormActivate();
            // The keyboard starts in the palette, so arrows and F2 work at once.
            if (TPaletteView* view = ActivePageView(); view && !QApplication::focusWidget()) view->FocusList();
            UpdateActions();
            if (FFirstPaint) {
                // Armed first, and then a repaint is asked for: the list may have been painted
                // already, and without a new paint the probe would go on waiting.
                FFirstPaint->Arm();
                if (TPaletteView* view = ActivePageView())
                    view->ActiveView()->viewport()->update();
                else
                    update();
            }
        });
    }
    QMainWindow::showEvent(event);
}

void TMainWindow::changeEvent(QEvent* event)
{
    // Activation before the first show is passed over. Later each return to the window runs
    // FormActivate, while losing the activation sends the same event and is sorted out by
    // isActiveWindow.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && FShown) {
        FForm->FormActivate();
        ScheduleUpdate();
    }
    QMainWindow::changeEvent(event);
}

namespace {

// Shared by the three drag handlers, as Qt's drag enter and drag move events derive from
// QDropEvent. They ask anew at each stage because a read may begin between enter and drop.
bool TakesFiles(TMainForm& form, const QDropEvent& event)
{
    return !form.Reading() && !DroppedFiles(*event.mimeData()).empty();
}

}  // namespace

void TMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (TakesFiles(*FForm, *event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TMainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (TakesFiles(*FForm, *event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TMainWindow::dropEvent(QDropEvent* event)
{
    if (!TakesFiles(*FForm, *event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    OpenDroppedFiles(*FForm, this, DroppedFiles(*event->mimeData()));
}

// While a file is read the condition ends at its first half, so FormCloseQuery is not called.
// FormClose runs only when the query has agreed and the window does go.
void TMainWindow::closeEvent(QCloseEvent* event)
{
    // The reader still works on the document; the window closes when it is done.
    if (FForm->Reading() || !FForm->FormCloseQuery()) {
        event->ignore();
        return;
    }
    FForm->FormClose();
    event->accept();
}

// --- TMainFormView ------------------------------------------------------------------------

void TMainWindow::SetCaption(const std::string& title)
{
    setWindowTitle(QString::fromStdString(title));
}

bool TMainWindow::IsVisible()
{
    return isVisible();
}

void TMainWindow::SetVisible(bool visible)
{
    setVisible(visible);
}

void TMainWindow::Close()
{
    close();
}

// Called with true when a read starts and with false when it ends. Blocking is set first, because
// PageAdded looks at it to decide whether a new tab stays hidden.
void TMainWindow::ShowReadProgress(bool visible)
{
    FInputBlocker->SetBlocking(visible);
    if (visible) {
        // Centred on the window's outer size and 30 pixels above its middle.
        const QSize outer = frameGeometry().size();
        FProgressPanel->Reset();
        // In a frame of 600 by 500 the panel's middle comes to 300 across and 220 down, that is
        // 250 less 30.
        FProgressPanel->move(outer.width() / 2 - TReadProgressPanel::kWidth / 2,
                             outer.height() / 2 - TReadProgressPanel::kHeight / 2 - kProgressRaise);
        FProgressPanel->raise();
        FProgressPanel->show();
        // Hidden, the tab control takes the reader's pages without laying itself out for
        // each; it does so once when it shows again. Its place stays its own meanwhile.
        FRefocusAfterRead = FPageControl->isAncestorOf(QApplication::focusWidget());
        // The focus has been noted above because hiding the tab control takes it away from the
        // list inside.
        FPageControl->hide();
        centralWidget()->setEnabled(false);
    } else {
        FProgressPanel->hide();
        // The central widget is enabled before FocusActiveList, as a disabled widget takes no
        // focus. The tabs are made visible while their control is still hidden, so that it lays
        // them out once when it shows.
        centralWidget()->setEnabled(true);
        ShowTabsHiddenForRead();
        FPageControl->show();
        if (FRefocusAfterRead) FocusActiveList();
        FRefocusAfterRead = false;
    }
    // repaint draws at once instead of waiting for the event loop, which may not run again until
    // the reader next serves events. On the hidden panel it does nothing.
    FProgressPanel->repaint();
    ScheduleUpdate();
}

void TMainWindow::SetPageProgress(int position, int maximum, const std::string& text)
{
    FProgressPanel->SetPageProgress(position, maximum, QString::fromStdString(text));
}

void TMainWindow::SetColorProgress(int position, int maximum, const std::string& text)
{
    FProgressPanel->SetColorProgress(position, maximum, QString::fromStdString(text));
}

void TMainWindow::ScrollToItem(int itemIndex)
{
    if (TPaletteView* view = ActivePageView()) view->ScrollToItem(itemIndex);
}

void TMainWindow::FocusActiveList()
{
    if (TPaletteView* view = ActivePageView()) view->FocusList();
}

void TMainWindow::EditItemCaption(int itemIndex)
{
    if (TPaletteView* view = ActivePageView()) view->EditItemCaption(itemIndex);
}

void TMainWindow::SetToolbarVisible(bool visible)
{
    FToolBar->setVisible(visible);
}

void TMainWindow::SetStatusbarVisible(bool visible)
{
    statusBar()->setVisible(visible);
}

TWindowPlacement TMainWindow::GetPlacement()
{
    TWindowPlacement p;
    // A maximised or minimised window gives the geometry it would return to, so its normal size is
    // not lost.
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    p.ShowCmd = isMaximized() ? kShowMaximized : kShowNormal;
    p.Left = normal.left();
    p.Top = normal.top();
    // Right and Bottom are one past the last pixel: left 100 and width 600 give 700, where
    // QRect::right would give 699. SetPlacement subtracts Left from Right and gets 600 back.
    p.Right = normal.left() + normal.width();
    p.Bottom = normal.top() + normal.height();
    p.Valid = true;
    return p;
}

void TMainWindow::SetPlacement(const TWindowPlacement& placement)
{
    if (!placement.Valid) return;
    QRect r(placement.Left, placement.Top, placement.Right - placement.Left, placement.Bottom - placement.Top);
    // A rectangle smaller than the window can get, also one with a negative width, is dropped
    // whole, and its ShowCmd with it.
    if (r.width() < minimumSizeHint().width() || r.height() < minimumSizeHint().height()) return;
    // A place on a screen that is no longer there keeps the design size, centred.
    bool onScreen = false;
    for (const QScreen* screen : QGuiApplication::screens())
        onScreen = onScreen || screen->availableGeometry().intersects(r);
    if (onScreen)
        setGeometry(r);
    else
        resize(r.size());
    // Maximised last, so that the rectangle set above is the one to which the window returns.
    if (placement.ShowCmd == kShowMaximized) setWindowState(windowState() | Qt::WindowMaximized);
}

void TMainWindow::ReportColumnsChanged()
{
    for (auto& [page, view] : FViews) view->ReportColumnsChanged();
    ScheduleUpdate();
}

void TMainWindow::SampleMenuChanged()
{
    // The entries are rebuilt whole, as each carries its index into SampleEntries and would point
    // to the wrong sample once that list changes.
    FSampleMenu->clear();
    const auto& entries = FForm->SampleEntries();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        QAction* entry = FSampleMenu->addAction(EscapeMnemonic(entries[static_cast<std::size_t>(i)].Caption));
        connect(entry, &QAction::triggered, this, [this, i] {
            // Sample entries are not commands of the table, so UpdateActions does not disable them
            // one by one during a read; they ask for themselves.
            if (FForm->Reading()) return;
            FForm->SampleMenuClick(i);
            ScheduleUpdate();
        });
    }
    FSampleMenu->menuAction()->setEnabled(!entries.empty());
}

void TMainWindow::ShowStatusText(const QString& text)
{
    FStatusText->setText(text);
}

QString TMainWindow::StatusText() const
{
    return FStatusText->text();
}

// --- forwarding points for the tool windows ------------------------------------------------

void TMainWindow::QuitAfterFirstPaint()
{
    // A second call changes nothing. The probe is armed by the timer of the first showEvent, so
    // this has to be called before that timer runs to have an effect.
    if (FFirstPaint) return;
    // The paint that counts is the active page's list; with no page, any paint.
    FFirstPaint = new TFirstPaintProbe(
        [this]() -> QWidget* {
            // Looked up at each paint and not stored, as the active page can change while the
            // probe waits.
            TPaletteView* view = ActivePageView();
            return view ? view->ActiveView()->viewport() : nullptr;
        },
        this);
}

bool TMainWindow::HasColorPicker()
{
    return FColorPicker != nullptr;
}

void TMainWindow::ShowColorPicker()
{
    if (!FColorPicker) return;
    FColorPicker->show();
    FColorPicker->raise();
}

void TMainWindow::DockColorPicker()
{
    if (!FColorPicker) return;
    FColorPicker->setWindowIcon(CommandImage(kImageColorPicker));
    addDockWidget(Qt::LeftDockWidgetArea, FColorPicker, Qt::Vertical);
    FColorPicker->setFloating(false);
    FColorPicker->show();
    // The width applies to a dock that has its place in the window, so this comes after docking
    // and showing; the picker is asked to be 200 pixels wide.
    resizeDocks({FColorPicker}, {kPickerDockWidth}, Qt::Horizontal);
}

void TMainWindow::LoadPickerColor(TColor color)
{
    if (FColorPicker) FColorPicker->LoadColor(color);
}
TTranslatableForm* TMainWindow::MainFormTarget()
{
    // Made at the first request and kept, so callers get the same target each time and must not
    // delete it.
    if (!FTranslatable) FTranslatable = std::make_unique<TQtTranslatableForm>(this);
    return FTranslatable.get();
}

TTranslatableForm* TMainWindow::ColorPickerTarget()
{
    if (!FColorPicker) return nullptr;
    if (!FPickerTranslatable) FPickerTranslatable = std::make_unique<TQtTranslatableForm>(FColorPicker);
    return FPickerTranslatable.get();
}
void TMainWindow::ColorSchemeChosen(TSchemeChoice choice, bool atStart)
{
    if (FColorSchemeSink) FColorSchemeSink(choice, atStart);
}

void TMainWindow::LanguageSettled(bool korean)
{
    FToolkitTranslation.Use(korean);
    TToolkitTranslation::RenameToolkitButtons(*this);
}

int TMainWindow::RunDropper(int zoomFactor)
{
    return RunDropperWindow(*FForm, FForm->Platform(), zoomFactor, this);
}

// The dialogs translate themselves as they are built, by the language the main form chose.
static TTranslateHook DialogTranslator(TMainForm& form)
{
    // The hook keeps only a reference to the form, so it must not be used after the form is gone.
    // The target is a wrapper that lives for this one ApplyLanguage call.
    return [&form](QWidget& window) {
        TQtTranslatableForm target(&window);
        form.ApplyLanguage(target);
    };
}

bool TMainWindow::RunOptionDialog(TOptionDialogState& state)
{
    return RunOptionForm(this, state, DialogTranslator(*FForm), &FForm->Messages());
}

bool TMainWindow::RunBlendDialog(TBlendDialogState& state)
{
    return RunBlendForm(this, state, DialogTranslator(*FForm));
}

bool TMainWindow::RunImagePaletteDialog(TImagePaletteDialogState& state)
{
    return RunImagePaletteForm(this, state, DialogTranslator(*FForm));
}

void TMainWindow::ShowFilter()
{
    FFilterBar->Open();
}

void TMainWindow::FilterChanged()
{
    // The page the filter showed before and the one it shows now read their rows anew.
    TPalettePage* page = FForm->ActivePage();
    TPaletteView* now = page && FForm->Filter().Shows(*page) ? ViewOf(*page) : nullptr;
    // When the filter goes from one page to another both views read their rows again, the old one
    // because the filter no longer applies to it. If the page stays the same, its view is told
    // once.
    if (FFilteredView && FFilteredView != now) FFilteredView->FilterRowsChanged();
    if (now) now->FilterRowsChanged();
    FFilteredView = now;
    FFilterBar->ShowState();
}

void TMainWindow::RunAboutBox(const TAboutBoxContent& content)
{
    RunAboutForm(this, content, FForm->Platform(), DialogTranslator(*FForm));
}

}  // namespace varnel::gui
