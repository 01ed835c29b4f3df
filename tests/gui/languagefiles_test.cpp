// The shipped language files against the real windows: every translated component of every
// window has its key in both files, every key names a component, and the Korean file gives
// back each window's built-in texts, also after English.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>

#include "app/mainform.h"
#include "io/fileio.h"
#include "language/qttranslatableform.h"
#include "language/textdecoding.h"
#include "language/vlanguage.h"
#include "mainwindow/mainwindow.h"
#include "about/aboutform.h"
#include "access/accesswindows.h"
#include "access/contrastform.h"
#include "blend/blendform.h"
#include "access/contrasttableform.h"
#include "access/pagecheckform.h"
#include "app/pagecheck.h"
#include "app/contrasttablelogic.h"
#include "app/aboutbox.h"
#include "imagepalette/imagepaletteform.h"
#include "options/optionform.h"
#include "options/templateeditform.h"
#include "tools/colorpickerform.h"
#include "settings/inifile.h"
#include "support/appfixture.h"
#include "support/scriptedplatform.h"

using namespace varnel;
using namespace varnel::gui;

namespace {

const std::string kProgramFolder = VARNEL_SOURCE_DIR "/data";
const char* const kWindowKeys[] = {"Caption", "FontName", "FontSize"};

// A window as a test builds it, with the names of its widgets that show data, not texts.
struct TWindowUnderTest {
    QWidget* Window = nullptr;
    QStringList DataOnly;
    std::function<void()> Release;
};

// The main window over the scripted platform with the built-in (untranslated) texts.
TWindowUnderTest MainWindow()
{
    auto platform = std::make_shared<test::TScriptedPlatform>();
    platform->Folder = kProgramFolder;
    auto* window = new TMainWindow(*platform);
    auto storage = std::make_unique<test::TMemorySettings>();
    storage->Stored.Language = "Korea";
    storage->HasStored = true;
    window->Form().FormCreate(std::move(storage));
    window->show();
    QTest::qWait(0);
    return {window, {"Label1", "Label2", "StatusText", "SimulationStatus", "lblFilterCount"}, [window, platform] {
                delete window;
            }};
}

// The colour picker as the main window holds it.
TWindowUnderTest ColorPicker()
{
    TWindowUnderTest main = MainWindow();
    auto* window = static_cast<TMainWindow*>(main.Window);
    return {window->ColorPicker(), {}, main.Release};
}

// The contrast panel as the main window holds it; its results are data, not texts.
TWindowUnderTest ContrastPanel()
{
    TWindowUnderTest main = MainWindow();
    auto* window = static_cast<TMainWindow*>(main.Window);
    return {window->Access()->ContrastPanel(),
            {"lblRatio", "lblMarkAA", "lblMarkAALarge", "lblMarkAAA", "lblMarkAAALarge", "lblMarkUI", "lblLc",
             "lblBand", "lblFix1", "lblFix2", "lblFix3", "lblFix4", "lblFixNote"},
            main.Release};
}

// The contrast table of two colours, as the Tools menu opens it.
TWindowUnderTest ContrastTable()
{
    TWindowUnderTest main = MainWindow();
    auto* window = static_cast<TMainWindow*>(main.Window);
    auto table = std::make_shared<TContrastTableLogic>(
        window->Form(), "Page",
        std::vector<TColorItem>{TColorItem{"a", RGB(0, 0, 0)}, TColorItem{"b", RGB(255, 255, 255)}});
    auto* dialog = new TContrastTableForm(*table, nullptr);
    return {dialog, {"lblPageName"}, [dialog, table, main] {
                delete dialog;
                main.Release();
            }};
}

// The page check of three colours, as the Tools menu opens it.
TWindowUnderTest PageCheck()
{
    TWindowUnderTest main = MainWindow();
    auto* window = static_cast<TMainWindow*>(main.Window);
    for (TColor c : {RGB(0xd6, 0x27, 0x28), RGB(0x7f, 0x7f, 0x00), RGB(0, 0, 255)})
        window->Form().AddColorItem("", c, false);
    auto check = std::make_shared<TPageCheckLogic>(window->Form(), *window->Form().ActivePage());
    auto* dialog = new TPageCheckForm(*check, window->Form().Messages(), nullptr);
    return {dialog, {"lblNone"}, [dialog, check, main] {
                delete dialog;
                main.Release();
            }};
}

// A dialog as the main window builds it, translated by nothing yet.
TWindowUnderTest OptionDialog()
{
    auto* dialog = new TOptionForm(nullptr);
    return {dialog, {"ColorComboBox1", "ColorComboBox2", "cbClipboardTemplate"}, [dialog] { delete dialog; }};
}

TWindowUnderTest TemplateEditDialog()
{
    auto* dialog = new TTemplateEditForm(nullptr, {}, -1, TMessages{});
    return {dialog, {"lblPreview", "lblProblem"}, [dialog] { delete dialog; }};
}

TWindowUnderTest ImagePaletteDialog()
{
    auto* dialog = new TImagePaletteForm(nullptr);
    return {dialog, {"lblFile", "lblStatus"}, [dialog] { delete dialog; }};
}

TWindowUnderTest BlendDialog()
{
    auto* dialog = new TBlendForm(nullptr);
    return {dialog, {"Preview"}, [dialog] { delete dialog; }};
}

TWindowUnderTest AboutBox()
{
    static test::TScriptedPlatform platform;
    auto* dialog = new TAboutForm(nullptr, AboutBoxContent("Korea"), platform);
    // The title, version, notice and address are the same in every language.
    return {dialog, {"Label1", "Label2", "Label3", "VURLLabel2"}, [dialog] { delete dialog; }};
}

// A widget of the program's own, not one of the parts Qt builds into a tab bar or a dock's
// title, which Qt names itself in the toolkit's language.
bool IsOwnNamed(const QWidget* widget)
{
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith("qt_") && !qobject_cast<const QTabBar*>(widget->parentWidget());
}

bool IsTranslated(QObject* object, const TWindowUnderTest& w)
{
    const QString name = object->objectName();
    if (name.isEmpty() || w.DataOnly.contains(name) || !BelongsToForm(object, w.Window)) return false;
    if (qobject_cast<QAction*>(object)) return true;
    if (auto* menu = qobject_cast<QMenu*>(object)) return !menu->title().isEmpty();
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return !button->text().isEmpty() || !button->toolTip().isEmpty();
    if (auto* label = qobject_cast<QLabel*>(object)) return !label->text().isEmpty() || !label->toolTip().isEmpty();
    if (auto* group = qobject_cast<QGroupBox*>(object)) return !group->title().isEmpty();
    if (KindOfComponent(object) == TComponentKind::Picture) return !static_cast<QWidget*>(object)->toolTip().isEmpty();
    return qobject_cast<QComboBox*>(object) != nullptr;
}

QStringList TranslatedNames(const TWindowUnderTest& w)
{
    QStringList names;
    for (QObject* object : w.Window->findChildren<QObject*>())
        if (IsTranslated(object, w) && !names.contains(object->objectName())) names << object->objectName();
    return names;
}

// Everything a language file can change, by component name.
QMap<QString, QString> Snapshot(QWidget* window)
{
    QMap<QString, QString> shot;
    shot["<caption>"] = window->windowTitle();
    shot["<font>"] = window->font().toString();
    for (QObject* object : window->findChildren<QObject*>()) {
        const QString name = object->objectName();
        if (name.isEmpty() || !BelongsToForm(object, window)) continue;
        QString value;
        if (auto* action = qobject_cast<QAction*>(object)) {
            // A hint never keeps an ampersand, so "Q&A" in a built-in hint comes back as "QA".
            value = action->text() + "|" + action->toolTip().remove('&') + "|" + action->statusTip().remove('&');
        } else if (auto* menu = qobject_cast<QMenu*>(object)) {
            value = menu->title();
        } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
            for (int i = 0; i < combo->count(); ++i) value += combo->itemText(i) + "\n";
            value += "|" + combo->toolTip();
        } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
            value = button->text() + "|" + button->toolTip();
        } else if (auto* label = qobject_cast<QLabel*>(object)) {
            value = label->text() + "|" + label->toolTip();
        } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
            value = group->title() + "|" + group->toolTip();
        } else if (auto* widget = qobject_cast<QWidget*>(object)) {
            value = "|" + widget->toolTip();
        } else {
            continue;
        }
        // What a screen reader says of it, from the window's accessible section.
        if (auto* widget = qobject_cast<QWidget*>(object))
            value += "|" + widget->accessibleName() + "|" + widget->accessibleDescription();
        shot[name + "@" + object->metaObject()->className()] = value;
    }
    return shot;
}

TIniFile ReadLanguageFile(const char* file)
{
    std::string error;
    const auto bytes = ReadWholeFile(kProgramFolder + "/Language/" + file, error);
    if (!bytes) qFatal("%s: %s", file, error.c_str());
    return TIniFile(DecodeLanguageText(*bytes));
}

void Translate(QWidget* window, const char* file)
{
    TVLanguage language(kProgramFolder);
    language.SetFileName(file);
    TQtTranslatableForm form(window);
    language.TranslateForm(form);
}

// The access key of a text: the letter after a single '&', lower case; none for "&&".
QChar AccessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// Texts that share one set of access keys, and who holds each key twice.
QStringList Clashes(const QString& where, const QList<QString>& texts)
{
    QMap<QChar, QString> holder;
    QStringList clashes;
    for (const QString& text : texts) {
        const QChar key = AccessKey(text);
        if (key.isNull()) continue;
        if (holder.contains(key))
            clashes << QString("%1: \"%2\" and \"%3\" both take %4").arg(where, holder[key], text, key);
        else
            holder[key] = text;
    }
    return clashes;
}

// Every menu's entries, and the widgets of the window with the menu bar's titles, each one
// set of keys: two texts with the same key make the key open or press only one of them.
QStringList AccessKeyClashes(QWidget* window)
{
    QStringList clashes;
    QList<QMenu*> menus = window->findChildren<QMenu*>();
    for (QMenu* menu : menus) {
        QList<QString> texts;
        for (QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator()) texts << action->text();
        clashes << Clashes(menu->objectName().isEmpty() ? menu->title() : menu->objectName(), texts);
    }
    QList<QString> windowTexts;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* action : bar->actions())
            if (action->isVisible()) windowTexts << action->text();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || !widget->isVisibleTo(window)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            windowTexts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            windowTexts << group->title();
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            windowTexts << label->text();
    }
    clashes << Clashes(window->objectName(), windowTexts);
    return clashes;
}
}  // namespace

class TLanguageFilesTest : public QObject {
    Q_OBJECT

private slots:
    void everyComponentHasItsKey_data() { Windows(); }
    void everyComponentHasItsKey()
    {
        QFETCH(QString, section);
        TWindowUnderTest w = Make(section);
        const QStringList names = TranslatedNames(w);
        QVERIFY(!names.isEmpty());
        for (const char* file : {"Korea.dat", "English.dat"}) {
            const TIniFile ini = ReadLanguageFile(file);
            for (const QString& name : names)
                QVERIFY2(ini.ReadValue(section.toStdString(), name.toStdString()).has_value(),
                         qPrintable(QString("%1 [%2] lacks %3").arg(file, section, name)));
            // And no key is a misspelt name that would be ignored without a word.
            TQtTranslatableForm form(w.Window);
            for (const std::string& key : ini.SectionKeys(section.toStdString())) {
                if (std::find(std::begin(kWindowKeys), std::end(kWindowKeys), key) != std::end(kWindowKeys)) continue;
                QVERIFY2(
                    form.FindComponent(key),
                    qPrintable(
                        QString("%1 [%2] names no component: %3").arg(file, section, QString::fromStdString(key))));
            }
        }
        w.Release();
    }

    // The screen reader's texts: a component with a built-in accessible name has its key in
    // the accessible section of both files, the two files have the same keys, and every key
    // names a component.
    void everyAccessibleNameHasItsKey_data() { Windows(); }
    void everyAccessibleNameHasItsKey()
    {
        QFETCH(QString, section);
        TWindowUnderTest w = Make(section);
        const std::string accessible = section.toStdString() + std::string(kAccessibleSectionSuffix);
        QStringList named;
        for (QWidget* widget : w.Window->findChildren<QWidget*>())
            if (IsOwnNamed(widget) && !widget->accessibleName().isEmpty() && BelongsToForm(widget, w.Window))
                named << widget->objectName();
        std::vector<std::string> keysOfFirst;
        for (const char* file : {"Korea.dat", "English.dat"}) {
            const TIniFile ini = ReadLanguageFile(file);
            for (const QString& name : named)
                QVERIFY2(ini.ReadValue(accessible, name.toStdString()).has_value(),
                         qPrintable(QString("%1 [%2] lacks %3").arg(file, QString::fromStdString(accessible), name)));
            TQtTranslatableForm form(w.Window);
            const std::vector<std::string> keys = ini.SectionKeys(accessible);
            for (const std::string& key : keys)
                QVERIFY2(form.FindComponent(key),
                         qPrintable(QString("%1 [%2] names no component: %3")
                                        .arg(file, QString::fromStdString(accessible), QString::fromStdString(key))));
            if (keysOfFirst.empty())
                keysOfFirst = keys;
            else
                QVERIFY2(keys == keysOfFirst,
                         qPrintable(QString("[%1] differs between the files").arg(QString::fromStdString(accessible))));
        }
        w.Release();
    }

    void koreanFileRestoresTheBuiltInTexts_data() { Windows(); }
    void koreanFileRestoresTheBuiltInTexts()
    {
        QFETCH(QString, section);
        TWindowUnderTest w = Make(section);
        const QMap<QString, QString> builtIn = Snapshot(w.Window);

        Translate(w.Window, "English.dat");
        const QMap<QString, QString> english = Snapshot(w.Window);
        QVERIFY(english != builtIn);
        Translate(w.Window, "Korea.dat");
        const QMap<QString, QString> back = Snapshot(w.Window);
        for (auto it = builtIn.begin(); it != builtIn.end(); ++it)
            QVERIFY2(back.value(it.key()) == it.value(),
                     qPrintable(QString("%1: built in \"%2\", after Korea.dat \"%3\"")
                                    .arg(it.key(), it.value(), back.value(it.key()))));
        w.Release();
    }

    // Texts that are no component's caption: the hot-key field's hint while it is empty and
    // the status-bar text of the Import and Export sub-menus. Korean is reached from English,
    // as a user switching back does.
    void textsBesideCaptionsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("noKey");
        QTest::addColumn<QString>("importTip");
        QTest::addColumn<QString>("exportTip");
        // clang-format off
        QTest::newRow("English") << "English.dat" << "None" << "Import" << "Export";
        QTest::newRow("Korean") << "Korea.dat" << "없음" << "가져오기..." << "내보내기...";
        // clang-format on
    }
    void textsBesideCaptionsFollowTheLanguage()
    {
        QFETCH(QString, file);
        QFETCH(QString, noKey);
        QFETCH(QString, importTip);
        QFETCH(QString, exportTip);
        const QByteArray name = file.toLatin1();
        TWindowUnderTest options = OptionDialog();
        Translate(options.Window, "English.dat");
        Translate(options.Window, name.constData());
        QCOMPARE(options.Window->findChild<QLineEdit*>("HotKey1")->placeholderText(), noKey);
        options.Release();
        TWindowUnderTest main = MainWindow();
        Translate(main.Window, "English.dat");
        Translate(main.Window, name.constData());
        QCOMPARE(main.Window->findChild<QMenu*>("mnImport")->menuAction()->statusTip(), importTip);
        QCOMPARE(main.Window->findChild<QMenu*>("mnExport")->menuAction()->statusTip(), exportTip);
        main.Release();
    }

    // In English every access key opens or presses one thing.
    void englishAccessKeysDoNotClash_data() { Windows(); }
    void englishAccessKeysDoNotClash()
    {
        QFETCH(QString, section);
        TWindowUnderTest w = Make(section);
        Translate(w.Window, "English.dat");
        if (auto* main = qobject_cast<TMainWindow*>(w.Window)) {
            // The filter bar and the contrast panel share the main window's keys once shown.
            main->Form().Execute(TCommandId::acEditFilter);
            main->Form().Execute(TCommandId::acViewContrast);
        }
        const QStringList clashes = AccessKeyClashes(w.Window);
        w.Release();
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("\n")));
    }

    // The English texts spell "color" as the rest of the program's English does.
    void englishSpellsColorOneWay()
    {
        QFile file(QString::fromStdString(kProgramFolder + "/Language/English.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        for (const QString& line : lines)
            QVERIFY2(line.startsWith(';') || !line.contains("colour", Qt::CaseInsensitive), qPrintable(line));
    }

    // Qt's own texts (here a message box's Yes) follow the language chosen in the program.
    void toolkitTextsFollowTheLanguage()
    {
        const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
        TWindowUnderTest w = MainWindow();  // started in Korean
        auto& form = static_cast<TMainWindow*>(w.Window)->Form();
        QCOMPARE(yes(), QStringLiteral("예(&Y)"));
        form.Execute(TCommandId::acToolEnglish);
        QCOMPARE(yes(), QStringLiteral("&Yes"));
        form.Execute(TCommandId::acToolKorea);
        QCOMPARE(yes(), QStringLiteral("예(&Y)"));
        w.Release();
        QCOMPARE(yes(), QStringLiteral("&Yes"));  // gone with the window
    }

    // The names a screen reader hears of Qt's own buttons (the docked picker's Close and Float,
    // the tab bar's scroll arrows) follow the language too: Qt gives them once, when it makes
    // them, in the language of that moment.
    void toolkitAccessibleNamesFollowTheLanguage()
    {
        TWindowUnderTest w = MainWindow();  // started in Korean
        auto& form = static_cast<TMainWindow*>(w.Window)->Form();
        struct TButton {
            const char* Name;
            const char* Context;
            const char* English;
        };
        const TButton buttons[] = {{"qt_dockwidget_closebutton", "QDockWidget", "Close"},
                                   {"qt_dockwidget_floatbutton", "QDockWidget", "Float"},
                                   {"ScrollLeftButton", "QTabBar", "Scroll Left"},
                                   {"ScrollRightButton", "QTabBar", "Scroll Right"}};
        const auto names = [&w, &buttons] {
            QStringList spoken;
            for (const TButton& b : buttons) {
                QWidget* button = w.Window->findChild<QWidget*>(b.Name);
                spoken << (button ? button->accessibleName() : QStringLiteral("(none)"));
            }
            return spoken;
        };
        QStringList korean, english;
        for (const TButton& b : buttons) {
            korean << QCoreApplication::translate(b.Context, b.English);
            english << QString::fromLatin1(b.English);
            QVERIFY2(korean.back() != english.back(), b.English);  // Qt's Korean file has them
        }
        QCOMPARE(names(), korean);
        form.Execute(TCommandId::acToolEnglish);
        QCOMPARE(names(), english);
        form.Execute(TCommandId::acToolKorea);
        QCOMPARE(names(), korean);
        w.Release();
    }

private:
    static void Windows()
    {
        QTest::addColumn<QString>("section");
        QTest::newRow("main window") << QString("MainForm");
        QTest::newRow("colour picker") << QString("ColorPickerForm");
        QTest::newRow("contrast panel") << QString("ContrastForm");
        QTest::newRow("contrast table") << QString("ContrastTableForm");
        QTest::newRow("page check") << QString("PageCheckForm");
        QTest::newRow("options dialog") << QString("OptionForm");
        QTest::newRow("About box") << QString("AboutForm");
        QTest::newRow("picture palette dialog") << QString("ImagePaletteForm");
        QTest::newRow("Blend dialog") << QString("BlendForm");
        QTest::newRow("template editor") << QString("TemplateEditForm");
    }
    static TWindowUnderTest Make(const QString& section)
    {
        if (section == "MainForm") return MainWindow();
        if (section == "ColorPickerForm") return ColorPicker();
        if (section == "ContrastForm") return ContrastPanel();
        if (section == "ContrastTableForm") return ContrastTable();
        if (section == "PageCheckForm") return PageCheck();
        if (section == "OptionForm") return OptionDialog();
        if (section == "AboutForm") return AboutBox();
        if (section == "ImagePaletteForm") return ImagePaletteDialog();
        if (section == "BlendForm") return BlendDialog();
        if (section == "TemplateEditForm") return TemplateEditDialog();
        qFatal("no window for %s", qPrintable(section));
    }
};

QTEST_MAIN(TLanguageFilesTest)
#include "languagefiles_test.moc"
