// Translating a Qt window by component name, and translating it back.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "language/qttranslatableform.h"
#include "language/vlanguage.h"

using namespace varnel;
using namespace varnel::gui;

namespace {

// A window with one component of every kind a language file addresses.
struct TTestWindow {
    // Owns the components below, directly or through a child widget, so the plain pointers are
    // valid as long as this window lives and need no deletion.
    QWidget Window;
    QAction* Open;
    QMenu* File;
    QLabel* Name;
    QLabel* EditLabel;
    QLineEdit* Edit;
    QComboBox* Zoom;
    QLabel* Picture;
    QGroupBox* Frame;
    QCheckBox* Check;
    QPushButton* OK;
    QTabWidget* Tabs;
    QWidget* Page;

    TTestWindow()
    {
        Window.setObjectName("TestForm");
        Window.setWindowTitle("시험");
        Open = new QAction("열기", &Window);
        Open->setObjectName("acFileOpen");
        Open->setToolTip("열기");
        File = new QMenu("파일", &Window);
        File->setObjectName("mnFile");
        File->addAction(Open);
        Name = new QLabel("이름", &Window);
        Name->setObjectName("lblName");
        // This label has no object name. It can be reached only as the buddy of edValue, whose
        // entry supplies the label's text and the edit's tooltip.
        EditLabel = new QLabel("값", &Window);
        Edit = new QLineEdit("text", &Window);
        Edit->setObjectName("edValue");
        EditLabel->setBuddy(Edit);
        Zoom = new QComboBox(&Window);
        Zoom->setObjectName("ComboBox1");
        Zoom->addItems({"x1", "x2", "x3"});
        // A choice other than the first shows whether replacing the items keeps the current index.
        Zoom->setCurrentIndex(1);
        Picture = new QLabel(&Window);
        Picture->setObjectName("Image1");
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        Picture->setPixmap(pixmap);
        Frame = new QGroupBox("틀", &Window);
        Frame->setObjectName("gbFrame");
        // The check box sits inside the group box and not directly in the window, so the search
        // has to go deeper than the window's own children.
        Check = new QCheckBox("확인란", Frame);
        Check->setObjectName("cbCheck");
        OK = new QPushButton("확인", &Window);
        OK->setObjectName("btnOK");
        Tabs = new QTabWidget(&Window);
        // The page is created without a parent because addTab gives it to the tab widget. Its
        // caption is also held there, so translating tsFirst must change the tab's text.
        Page = new QWidget;
        Page->setObjectName("tsFirst");
        Tabs->addTab(Page, "첫째");
    }
};

// In component entries, the part before the bar is the text and the part after it the hint, while
// #13#10 stands for a line break. Caption keeps its bar as part of the title. The section and
// ACFILEOPEN differ in case from the objects' names on purpose, and the last key matches no
// component.
const char* const kEnglish = "[testform]\n"
                             "Caption=Test|whole\n"
                             "FontSize=14\n"
                             "ACFILEOPEN=&Open...|Open a &file\n"
                             "mnFile=&File|unused\n"
                             "lblName=&Name|Your name\n"
                             "edValue=&Value|Type a value\n"
                             "ComboBox1=one#13#10two#13#10three#13#10four\n"
                             "Image1=&Donate|unused\n"
                             "gbFrame=Frame\n"
                             "cbCheck=&Check|Tick me\n"
                             "btnOK=OK#13#10now|Close\n"
                             "tsFirst=First\n"
                             "nothing=Ignored\n";

// A bar with nothing after it clears the hint, so tooltips left by the English file must
// disappear. The bar alone at Image1 has no text either and leaves the picture's tooltip as it
// was.
const char* const kKorean = "[TestForm]\n"
                            "Caption=시험\n"
                            "acFileOpen=열기\n"
                            "mnFile=파일\n"
                            "lblName=이름|\n"
                            "edValue=값|\n"
                            "ComboBox1=x1#13#10x2#13#10x3\n"
                            "Image1=|\n"
                            "gbFrame=틀|\n"
                            "cbCheck=확인란|\n"
                            "btnOK=확인|\n"
                            "tsFirst=첫째\n";

// Truncating makes the file hold just the given text, even when an earlier test has already
// written it.
void WriteFile(const QString& path, const char* text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function, so both files are written afresh although the
    // folder is shared by the whole run.
    void init()
    {
        QVERIFY(FDir.isValid());
        QVERIFY(QDir(FDir.path()).mkpath("Language"));
        WriteFile(FDir.filePath("Language/English.dat"), kEnglish);
        WriteFile(FDir.filePath("Language/Korea.dat"), kKorean);
    }

    void windowIsTranslatedAndBack()
    {
        TTestWindow w;
        TQtTranslatableForm form(&w.Window);
        // The language object gets the parent folder, while the files lie in its Language
        // subfolder and are chosen by bare file name.
        TVLanguage language(FDir.path().toStdString());

        language.SetFileName("English.dat");
        language.TranslateForm(form);
        QCOMPARE(w.Window.windowTitle(), QString("Test|whole"));
        QCOMPARE(w.Window.font().pointSize(), 14);
        QCOMPARE(w.Open->text(), QString("&Open..."));
        // The hint in the file is "Open a &file"; a tooltip has no access keys, so the mark is
        // dropped.
        QCOMPARE(w.Open->toolTip(), QString("Open a file"));
        QCOMPARE(w.File->title(), QString("&File"));
        // A label without a buddy shows no access-key marks; the attached label keeps them.
        QCOMPARE(w.Name->text(), QString("Name"));
        QCOMPARE(w.Name->toolTip(), QString("Your name"));
        QCOMPARE(w.EditLabel->text(), QString("&Value"));
        // The entry for edValue must leave the edit's content alone, since that is the user's data
        // and not a caption.
        QCOMPARE(w.Edit->text(), QString("text"));
        QCOMPARE(w.Edit->toolTip(), QString("Type a value"));
        QCOMPARE(w.Zoom->count(), 4);
        QCOMPARE(w.Zoom->itemText(3), QString("four"));
        QCOMPARE(w.Zoom->currentIndex(), 1);
        // A picture shows no text, so its text goes to the tooltip, with the mark kept. Text set
        // on the QLabel itself would replace the pixmap.
        QCOMPARE(w.Picture->toolTip(), QString("&Donate"));
        QCOMPARE(w.Picture->text(), QString());
        QCOMPARE(w.Frame->title(), QString("Frame"));
        QCOMPARE(w.Check->text(), QString("&Check"));
        QCOMPARE(w.Check->toolTip(), QString("Tick me"));
        // The pair #13#10 becomes a single newline character.
        QCOMPARE(w.OK->text(), QString("OK\nnow"));
        QCOMPARE(w.Tabs->tabText(0), QString("First"));

        // The same form is translated again over the English texts, so components must be found by
        // name and not by the text they showed first.
        language.SetFileName("Korea.dat");
        language.TranslateForm(form);
        QCOMPARE(w.Window.windowTitle(), QString("시험"));
        QCOMPARE(w.Open->text(), QString("열기"));
        QCOMPARE(w.Open->toolTip(), QString("열기"));
        QCOMPARE(w.File->title(), QString("파일"));
        QCOMPARE(w.Name->text(), QString("이름"));
        QCOMPARE(w.Name->toolTip(), QString());
        QCOMPARE(w.EditLabel->text(), QString("값"));
        // The list shrinks from four items to three, and index 1 is still valid and still chosen.
        QCOMPARE(w.Zoom->count(), 3);
        QCOMPARE(w.Zoom->currentIndex(), 1);
        QCOMPARE(w.Picture->toolTip(), QString("&Donate"));  // a key with no text changes nothing
        QCOMPARE(w.Frame->title(), QString("틀"));
        QCOMPARE(w.Check->text(), QString("확인란"));
        QCOMPARE(w.OK->text(), QString("확인"));
        QCOMPARE(w.Tabs->tabText(0), QString("첫째"));
    }

    void componentsAreFoundByKindAndNameWithoutCase()
    {
        TTestWindow w;
        // A widget bearing a command's name does not take the command's text.
        auto* rival = new QPushButton("rival", &w.Window);
        rival->setObjectName("acfileopen");
        TQtTranslatableForm form(&w.Window);

        struct TCase {
            const char* Name;
            TComponentKind Kind;
        };
        // Each name is written in a different case from the object's own. edValue counts as a
        // labelled edit because a label has it as buddy, and a tab page counts as an ordinary
        // control.
        const TCase cases[] = {
            {"ACFILEOPEN", TComponentKind::Action},   {"mnfile", TComponentKind::MenuItem},
            {"EDVALUE", TComponentKind::LabeledEdit}, {"combobox1", TComponentKind::ComboBox},
            {"image1", TComponentKind::Picture},      {"BTNOK", TComponentKind::Control},
            {"tsfirst", TComponentKind::Control},
        };
        for (const TCase& c : cases) {
            TTranslatableComponent* component = form.FindComponent(c.Name);
            QVERIFY2(component, c.Name);
            QCOMPARE(component->Kind(), c.Kind);
        }
        QVERIFY(!form.FindComponent("nothing"));
        // Some components, such as the buddy label, have no object name. An empty search must not
        // match them.
        QVERIFY(!form.FindComponent(""));

        // A dock widget and a dialog inside the window are windows with sections of their own.
        auto* dock = new QDockWidget(&w.Window);
        auto* docked = new QPushButton("docked", dock);
        docked->setObjectName("btnDocked");
        auto* dialog = new QDialog(&w.Window);
        auto* inDialog = new QPushButton("in dialog", dialog);
        inDialog->setObjectName("btnInDialog");
        QVERIFY(!form.FindComponent("btnDocked"));
        QVERIFY(!form.FindComponent("btnInDialog"));
        // A form made for the dock finds the button that the outer window's form passed over.
        TQtTranslatableForm dockForm(dock);
        QVERIFY(dockForm.FindComponent("btnDocked"));
        // Sub-menus are windows to Qt, yet their entries belong to the window.
        auto* sub = new QMenu("sub", w.File);
        sub->setObjectName("mnSub");
        auto* entry = new QAction("entry", sub);
        entry->setObjectName("acEntry");
        QVERIFY(form.FindComponent("mnSub"));
        QVERIFY(form.FindComponent("acEntry"));
        // The command takes the new text, and the button with the same name apart from case keeps
        // its own.
        form.FindComponent("acFileOpen")->SetText("X");
        QCOMPARE(w.Open->text(), QString("X"));
        QCOMPARE(rival->text(), QString("rival"));
    }

private:
    // The folder and its files are removed when the test object is destroyed.
    QTemporaryDir FDir;
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
