// The contrast panel in the main window: shown by its View command and docked right, typed
// colours and the picker's colour reaching it, the selection of a palette setting the pair,
// and a fix added from it.
#include <QAccessible>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "access/accesswindows.h"
#include "access/contrastform.h"
#include "app/mainform.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/palettemodel.h"
#include "mainwindow/paletteview.h"
#include "support/appfixture.h"
#include "support/scriptedplatform.h"
#include "startedwindow.h"
#include "tools/colorpickerform.h"
#include "tools/dropperform.h"

using namespace varnel;
using namespace varnel::gui;

namespace {

struct TContrastWindow : test::TStartedWindow {
    TContrastWindow() : TStartedWindow(test::StoredLanguage("English"), VARNEL_SOURCE_DIR "/data") {}
    TContrastForm& Panel() { return *Window->Access()->ContrastPanel(); }
    template <typename T>
    T* Find(const char* name)
    {
        return Panel().findChild<T*>(QString::fromLatin1(name));
    }
    QString Text(const char* label) { return Find<QLabel>(label)->text(); }
    void Type(const char* edit, const QString& text)
    {
        QLineEdit* e = Find<QLineEdit>(edit);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
};

}  // namespace

class ContrastPanelTest : public QObject {
    Q_OBJECT

private slots:
    void shownByItsCommandDockedRight();
    void typedAndPickedColoursShowTheirContrast();
    void twoSelectedColoursBecomeThePairAndAFixIsAdded();
    void dropperKeys();
};

void ContrastPanelTest::shownByItsCommandDockedRight()
{
    TContrastWindow w;
    QVERIFY(!w.Panel().isVisible());
    QVERIFY(w.Window->Form().Execute(TCommandId::acViewContrast));
    QVERIFY(w.Panel().isVisible());
    QCOMPARE(w.Window->dockWidgetArea(&w.Panel()), Qt::RightDockWidgetArea);
    QCOMPARE(w.Panel().windowTitle(), QString("Contrast"));  // translated with the window
    QVERIFY(w.Panel().close());
    QVERIFY(!w.Panel().isVisible());
    w.Window->Form().Execute(TCommandId::acViewContrast);
    QVERIFY(w.Panel().isVisible());
}

void ContrastPanelTest::typedAndPickedColoursShowTheirContrast()
{
    TContrastWindow w;
    w.Window->Form().Execute(TCommandId::acViewContrast);
    w.Type("edForeground", "#777");
    w.Type("edBackground", "white");
    QCOMPARE(w.Text("lblRatio"), QString("4.48:1"));
    QVERIFY(w.Text("lblMarkAA").contains("Fail"));
    QVERIFY(w.Text("lblMarkAALarge").contains("Pass"));
    QCOMPARE(w.Find<QLineEdit>("edForeground")->text(), QString("#777777"));

    // A text that is no colour is marked and changes nothing.
    w.Type("edForeground", "#12345");
    QVERIFY(!w.Find<QLineEdit>("edForeground")->toolTip().isEmpty());
    QCOMPARE(w.Text("lblRatio"), QString("4.48:1"));

    // A translucent text keeps its alpha in the box, also when the box loses focus and is
    // read again: #00000077 over white is seen as #888888.
    w.Type("edForeground", "#00000077");
    QCOMPARE(w.Find<QLineEdit>("edForeground")->text(), QString("#00000077"));
    QCOMPARE(w.Text("lblRatio"), QString("3.54:1"));
    w.Find<QLineEdit>("edBackground")->setFocus();
    QCOMPARE(w.Text("lblRatio"), QString("3.54:1"));
    QVERIFY(w.Text("lblBlendNote").contains("#888888"));

    // The picker's colour, by its button.
    w.Window->ColorPicker()->LoadColor(RGB(0, 0, 0));
    QTest::mouseClick(w.Find<QPushButton>("btnForegroundPicker"), Qt::LeftButton);
    QCOMPARE(w.Text("lblRatio"), QString("21.00:1"));
    QCOMPARE(w.Text("lblLc"), QString("Lc 106.04"));
    QVERIFY(w.Find<QLineEdit>("edForeground")->toolTip().isEmpty());
    QVERIFY(!w.Find<QToolButton>("btnFixAdd1")->isVisibleTo(&w.Panel()));  // it passes: no fixes
}

void ContrastPanelTest::twoSelectedColoursBecomeThePairAndAFixIsAdded()
{
    TContrastWindow w;
    TMainForm& form = w.Window->Form();
    form.Execute(TCommandId::acViewContrast);
    for (TColor c : {RGB(0x88, 0x88, 0x88), RGB(0x20, 0x20, 0x20), RGB(0xFF, 0xFF, 0xFF)})
        form.AddColorItem("", c, false);
    TPaletteView* view = w.Window->PageView(0);
    auto* list = qobject_cast<QAbstractItemView*>(view->ActiveView());
    QItemSelectionModel* selection = list->selectionModel();
    const QAbstractItemModel* model = list->model();
    selection->select(model->index(0, 0), QItemSelectionModel::ClearAndSelect);
    selection->select(model->index(2, 0), QItemSelectionModel::Select);
    QCOMPARE(w.Find<QLineEdit>("edForeground")->text(), QString("#888888"));
    QCOMPARE(w.Find<QLineEdit>("edBackground")->text(), QString("#FFFFFF"));
    QCOMPARE(w.Text("lblRatio"), QString("3.54:1"));

    QToolButton* add = w.Find<QToolButton>("btnFixAdd1");
    QVERIFY(add->isVisibleTo(&w.Panel()));
    // A screen reader hears which suggestion each button applies, not four alike "Use"s.
    const QString suggestion = w.Text("lblFix1");
    QVERIFY(!suggestion.isEmpty());
    for (const char* button : {"btnFixUse1", "btnFixAdd1"}) {
        const QString name =
            QAccessible::queryAccessibleInterface(w.Find<QToolButton>(button))->text(QAccessible::Name);
        QVERIFY2(name.endsWith(": " + suggestion) && name.size() > suggestion.size() + 2, qPrintable(name));
    }
    QTest::mouseClick(add, Qt::LeftButton);
    const TPalettePage& page = *form.ActivePage();
    QCOMPARE(page.Count(), 4);
    QCOMPARE(page.Item(3).Color, form.Contrast().State().Fixes[0].Fix.Color);

    QTest::mouseClick(w.Find<QPushButton>("btnSwap"), Qt::LeftButton);
    QCOMPARE(w.Find<QLineEdit>("edForeground")->text(), QString("#FFFFFF"));
}

void ContrastPanelTest::dropperKeys()
{
    QCOMPARE(DropperKeyOf(Qt::Key_F), TDropperKey::Foreground);
    QCOMPARE(DropperKeyOf(Qt::Key_B), TDropperKey::Background);
    // A key without a meaning of its own here maps to Other.
    QCOMPARE(DropperKeyOf(Qt::Key_Escape), TDropperKey::Other);
}

QTEST_MAIN(ContrastPanelTest)
#include "contrastpanel_test.moc"
