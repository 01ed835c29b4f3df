// The window's side of the colour features: the report view's optional columns, the
// pop-up menu's Copy as, and the Blend dialog's preview.
#include <QHeaderView>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeView>

#include "app/mainform.h"
#include "app/reportcolumns.h"
#include "blend/blendform.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/pagecontrol.h"
#include "mainwindow/palettemodel.h"
#include "mainwindow/paletteview.h"
#include "support/appfixture.h"
#include "support/scriptedplatform.h"
#include "startedwindow.h"

using namespace varnel;
using namespace varnel::gui;
using C = TCommandId;

namespace {

struct TKoreanWindow : test::TStartedWindow {
    TKoreanWindow() : TStartedWindow(test::StoredLanguage("Korea")) {}
};

// Finds the command's place in ReportColumns and lets the model turn that place into its column
// number. A command that is not in the list gives -1, which makes an invalid index with empty
// data, so a comparison with a real text fails.
int ColumnOf(C command)
{
    const auto columns = ReportColumns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].Command == command) return TPaletteModel::OptionalColumn(static_cast<int>(i));
    return -1;
}

// Walks the model's columns in logical order and skips the hidden ones; comparing the whole list
// therefore checks which columns show as well as their order.
QStringList VisibleHeaders(QTreeView* report)
{
    QStringList shown;
    for (int c = 0; c < report->model()->columnCount(); ++c)
        if (!report->isColumnHidden(c)) shown << report->model()->headerData(c, Qt::Horizontal).toString();
    return shown;
}

}  // namespace

class TColourColumnsTest : public QObject {
    Q_OBJECT
private slots:
    void ChosenColumnsShowInEveryReportView()
    {
        TKoreanWindow w;
        w.Form().AddColorItem("", RGB(255, 0, 0), false);
        w.Form().Execute(C::acViewReport);
        QTreeView* report = w.ActiveView().ReportView();
        QVERIFY(report);
        QCOMPARE(VisibleHeaders(report), (QStringList{"Name", "HTML RGB", "Photoshop RGB", "Windows RGB",
                                                      QString::fromStdString(w.Form().Messages().msgSourceColumn)}));

        w.Window->Action(C::acViewColumnOklch)->trigger();
        w.Window->Action(C::acViewColumnName)->trigger();
        QVERIFY(w.Window->Action(C::acViewColumnOklch)->isChecked());
        QCOMPARE(VisibleHeaders(report),
                 (QStringList{"Name", "HTML RGB", "Photoshop RGB", "Windows RGB",
                              QString::fromStdString(w.Form().Messages().msgSourceColumn), "OKLCH",
                              QString::fromStdString(w.Form().Messages().msgNearestName)}));
        TPaletteModel& model = *w.ActiveView().Model();
        QCOMPARE(model.index(0, ColumnOf(C::acViewColumnOklch)).data().toString(),
                 QStringLiteral("oklch(62.8% 0.25768 29.23)"));
        QCOMPARE(model.index(0, ColumnOf(C::acViewColumnName)).data().toString(), QStringLiteral("red"));
        // The fixed forms are where they were.
        QCOMPARE(model.index(0, TPaletteModel::ColHtml).data().toString(), QStringLiteral("#FF0000"));

        // A report view made later starts with the same choice; hiding one hides it everywhere.
        w.Form().Execute(C::acPaletteAdd);
        w.Form().Execute(C::acViewReport);
        QTreeView* second = w.ActiveView().ReportView();
        QVERIFY(second && second != report);
        QVERIFY(!second->isColumnHidden(ColumnOf(C::acViewColumnOklch)));
        w.Window->Action(C::acViewColumnOklch)->trigger();
        QVERIFY(second->isColumnHidden(ColumnOf(C::acViewColumnOklch)));
        QVERIFY(report->isColumnHidden(ColumnOf(C::acViewColumnOklch)));
    }

    void CopyAsListsEveryTemplateWithItsResult()
    {
        TKoreanWindow w;
        w.Form().AddColorItem("", RGB(255, 128, 0), true);
        QMenu* copyAs = w.Window->CopyAsMenu();
        QVERIFY(copyAs);
        w.Window->UpdateActions();
        QVERIFY(copyAs->menuAction()->isEnabled());
        emit copyAs->aboutToShow();
        const auto choices = w.Form().CopyAsChoices();
        // The templates, then a separator and the whole files for code.
        const auto files = w.Form().CopyAsFileChoices();
        QCOMPARE(copyAs->actions().size(), static_cast<qsizetype>(choices.size() + 1 + files.size()));
        QAction* oklch = nullptr;
        for (QAction* a : copyAs->actions())
            if (a->text().startsWith(QStringLiteral("CSS oklch()\t"))) oklch = a;
        QVERIFY(oklch);
        // The entry shows what it copies.
        const QString shown = oklch->text().section(QLatin1Char('\t'), 1);
        QVERIFY(shown.startsWith(QStringLiteral("oklch(")));
        w.Platform.Clipboard.clear();
        oklch->trigger();
        QCOMPARE(w.Platform.Clipboard, (std::vector<std::string>{shown.toStdString()}));

        w.Form().Document().ActivePage()->ClearSelection();
        w.Window->UpdateActions();
        QVERIFY(!copyAs->menuAction()->isEnabled());
    }

    void BlendPreviewFollowsTheChoices()
    {
        TBlendForm form(nullptr);
        TBlendDialogState state;
        state.From = clBlack;
        state.To = clWhite;
        state.Count = 1;
        state.Space = TBlendSpace::Srgb;
        form.SetState(state);
        // The preview holds both ends and Count colours between them. Halfway from 0 to 255 in
        // sRGB is 127.5, rounded to 128.
        QCOMPARE(form.PreviewColors(), (std::vector<TColor>{clBlack, RGB(128, 128, 128), clWhite}));
        form.findChild<QRadioButton*>(QStringLiteral("rbLinear"))->setChecked(true);
        // Halfway in linear light is 0.5, which encodes to about 0.735 in sRGB; times 255 that is
        // 187.5, shown as 188.
        QCOMPARE(form.PreviewColors(), (std::vector<TColor>{clBlack, RGB(188, 188, 188), clWhite}));
        form.findChild<QSpinBox*>(QStringLiteral("edtCount"))->setValue(3);
        // Three between the two ends make five.
        QCOMPARE(form.PreviewColors().size(), std::size_t{5});
        QCOMPARE(form.State().Count, 3);
        QCOMPARE(form.State().Space, TBlendSpace::LinearLight);
    }
};

QTEST_MAIN(TColourColumnsTest)
#include "colourcolumns_test.moc"
