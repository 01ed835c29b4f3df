// The windows' Korean font as Linux desktops draw it: without the font itself installed,
// Latin text is drawn by a face whose full stop reads as one, Hangul by a Korean font.
#include <QFont>
#include <QFontInfo>
#include <QStringList>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include "controls/dialogfont.h"

using namespace varnel::gui;

namespace {

// The families that draw the characters of `text` from `from` on, `length` of them, in `font`.
QStringList FamiliesOf(const QFont& font, const QString& text, int from, int length)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns(from, length)) families << run.rawFont().familyName();
    families.removeDuplicates();
    return families;
}

bool IsKoreanFamily(const QString& family)
{
    return family.contains(QLatin1String("Nanum")) || family.contains(QLatin1String("CJK")) ||
           family.contains(QLatin1String("Gulim")) || family == QStringLiteral("굴림") ||
           family.contains(QLatin1String("UnDotum"));
}

}  // namespace

class UiFontTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SubstituteKoreanFont();
        if (QFontInfo(QFont(QStringLiteral("Gulim"))).family() == QStringLiteral("Gulim"))
            QSKIP("Gulim itself is installed: it draws both scripts");
    }
    void latinGoesToALatinFaceAndHangulToAKoreanOne_data()
    {
        QTest::addColumn<QFont>("font");
        QFont named(QStringLiteral("굴림"));
        named.setPixelSize(12);
        QTest::newRow("the main window's") << named;
        QTest::newRow("the dialogs'") << DialogFont();
        QFont larger = DialogFont();
        larger.setPixelSize(18);
        QTest::newRow("the dialogs' at a larger size") << larger;
    }
    void latinGoesToALatinFaceAndHangulToAKoreanOne()
    {
        QFETCH(QFont, font);
        const QString text = QStringLiteral("29.57:1 명암비 1.00");
        const struct {
            int From, Length;
            bool Korean;
        } parts[] = {{0, 7, false}, {8, 3, true}, {12, 4, false}};
        for (const auto& part : parts) {
            const QStringList families = FamiliesOf(font, text, part.From, part.Length);
            const QString what =
                text.mid(part.From, part.Length) + QStringLiteral(": ") + families.join(QLatin1Char(','));
            QVERIFY2(!families.isEmpty(), qPrintable(what));
            for (const QString& family : families) QVERIFY2(IsKoreanFamily(family) == part.Korean, qPrintable(what));
        }
    }
};

QTEST_MAIN(UiFontTest)
#include "uifont_test.moc"
