#include "access/accesswindows.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>

#include "access/contrastform.h"
#include "access/contrasttableform.h"
#include "access/pagecheckform.h"
#include "app/mainform.h"
#include "common/seencolor.h"
#include "language/qttranslatableform.h"
#include "mainwindow/mainwindow.h"
#include "tools/colorpickerform.h"

namespace varnel::gui {

namespace {

constexpr int kPanelWidth = 300;

}  // namespace

TAccessWindows::TAccessWindows(TMainWindow& window) : FWindow(window)
{
    FPanel = new TContrastForm(
        window.Form(),
        [&window]() -> TColor {
            const TColorPickerForm* picker = window.ColorPicker();
            return picker ? picker->Logic().Preview() : clBlack;
        },
        &window);
    FPanel->hide();
    FSimulationLabel = new QLabel(window.statusBar());
    FSimulationLabel->setObjectName(QStringLiteral("SimulationStatus"));
    FSimulationLabel->hide();
    window.statusBar()->addPermanentWidget(FSimulationLabel);
    window.Form().SetAccessView(this);
}

TAccessWindows::~TAccessWindows()
{
    FWindow.Form().SetAccessView(nullptr);
    // The panel's logic lives in the main form, which goes before the window's children do.
    delete FPanel;
}

void TAccessWindows::ShowContrastPanel()
{
    if (!FPanelPlaced) {
        // Docked on the right the first time, so the picker on the left stays in view; the
        // window grows by the panel's width where the screen has room for it.
        FPanelPlaced = true;
        FWindow.addDockWidget(Qt::RightDockWidgetArea, FPanel, Qt::Vertical);
        if (const QScreen* screen = FWindow.screen(); screen && !FWindow.isMaximized()) {
            const int room = screen->availableGeometry().right() - FWindow.frameGeometry().right();
            if (room > 0) FWindow.resize(FWindow.width() + std::min(room, kPanelWidth), FWindow.height());
        }
        FPanel->show();
        FWindow.resizeDocks({FPanel}, {kPanelWidth}, Qt::Horizontal);
    }
    FPanel->show();
    FPanel->raise();
}

TTranslatableForm* TAccessWindows::ContrastPanelTarget()
{
    if (!FPanelTranslatable) FPanelTranslatable = std::make_unique<TQtTranslatableForm>(FPanel);
    return FPanelTranslatable.get();
}

void TAccessWindows::SimulationChanged()
{
    TMainForm& form = FWindow.Form();
    SetSeenSimulation(form.Simulation());
    const std::string status = form.SimulationStatus();
    FSimulationLabel->setText(QString::fromStdString(status));
    FSimulationLabel->setVisible(!status.empty());
    // Every swatch of every window paints itself again; only what shows is painted.
    for (QWidget* widget : QApplication::allWidgets()) widget->update();
}

TTranslateHook TAccessWindows::Translator() const
{
    return [this](QWidget& window) {
        TQtTranslatableForm target(&window);
        FWindow.Form().ApplyLanguage(target);
    };
}

void TAccessWindows::RunContrastTable(TContrastTableLogic& table)
{
    TContrastTableForm form(table, &FWindow, Translator());
    if (FBeforeDialog) FBeforeDialog(form);
    form.exec();
}

void TAccessWindows::RunPageCheck(TPageCheckLogic& check)
{
    TPageCheckForm form(check, FWindow.Form().Messages(), &FWindow, Translator());
    if (FBeforeDialog) FBeforeDialog(form);
    form.exec();
}

}  // namespace varnel::gui
