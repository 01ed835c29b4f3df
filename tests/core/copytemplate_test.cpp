#include <gtest/gtest.h>

#include <string>

#include "color/copytemplate.h"

namespace varnel {
namespace {

// Colours whose figures in each space are published or follow from the definitions:
// rebeccapurple is hsl(270 50% 40%) and hwb(270 20% 40%); CSS quotes red as
// oklch(62.8% 0.2577 29.23), and colorjs.io's chroma to five places is 0.25768.
const TColor kRebecca = RGB(0x66, 0x33, 0x99);
const TColor kRed = RGB(255, 0, 0);

std::string Render(std::string_view text, TColor c, std::string_view name = {})
{
    const auto parsed = TCopyTemplate::Parse(text);
    // Returning the message here keeps std::get below from throwing, and a failed comparison then
    // shows why the template was refused.
    if (const auto* e = std::get_if<TTemplateError>(&parsed)) return "error: " + TemplateErrorMessage(*e);
    return std::get<TCopyTemplate>(parsed).Render(c, name);
}

TEST(CopyTemplate, FillsInTheFields)
{
    struct TCase {
        const char* Template;
        TColor Color;
        const char* Name;
        const char* Want;
    };
    const TCase cases[] = {
        {"#{RR}{GG}{BB}", kRebecca, "", "#663399"},
        {"#{rr}{gg}{bb} {hex} {HEX}", RGB(0xAB, 0xCD, 0xEF), "", "#abcdef abcdef ABCDEF"},
        {"rgb({r} {g} {b})", kRebecca, "", "rgb(102 51 153)"},
        {"hsl({h} {s}% {l}%)", kRebecca, "", "hsl(270 50% 40%)"},
        {"hsl({h:.1} {s:.1}% {l:.1}%)", kRebecca, "", "hsl(270.0 50.0% 40.0%)"},
        {"hsv({hsv.h} {hsv.s:.2}% {v}%)", kRebecca, "", "hsv(270 66.67% 60%)"},
        {"hwb({hwb.h} {hwb.w}% {hwb.b}%)", kRebecca, "", "hwb(270 20% 40%)"},
        {"{c}% {m}% {y}% {k}%", kRebecca, "", "33.33% 66.67% 0% 40%"},
        {"oklch({L%} {C} {H})", kRed, "", "oklch(62.8% 0.25768 29.23)"},
        {"oklch({L%:.1} {C:.3} {H:.1})", kRed, "", "oklch(62.8% 0.258 29.2)"},
        {"{oklch.l} {oklab.l}", clWhite, "", "1 1"},
        {"{oklch.h} {lch.h}", RGB(128, 128, 128), "", "0 0"},
        {"lab({lab.l:.2} {lab.a:.0} {lab.b:.0})", RGB(0, 128, 0), "", "lab(46.28 -48 49)"},
        {"{xyz.x} {xyz.y} {xyz.z}", clWhite, "", "0.95046 1 1.08906"},
        {"{rf} {gf} {bf:.2}", kRebecca, "", "0.4 0.2 0.60"},
        {"Color(0xFF{RR}{GG}{BB})", kRebecca, "", "Color(0xFF663399)"},
        {"QColor({r}, {g}, {b})", kRebecca, "", "QColor(102, 51, 153)"},
        {"{name}", kRebecca, "Deep Sky", "Deep Sky"},
        {"${name:kebab}", kRebecca, "Deep Sky Blue 2", "$deep-sky-blue-2"},
        {"{name:snake}", kRebecca, "  Deep--Sky  ", "deep_sky"},
        {"{name:camel}", kRebecca, "deep sky BLUE", "deepSkyBlue"},
        {"{name:snake}", kRebecca, "100 Mph", "c_100_mph"},
        {"{name:kebab}", kRebecca, "", "color"},
        {"{name:kebab}", kRebecca, "\xED\x95\x98\xEB\x8A\x98 Blue", "\xED\x95\x98\xEB\x8A\x98-blue"},
        {"{{{name}}}", kRebecca, "x", "{x}"},
        {"{nearest}", kRebecca, "", "rebeccapurple"},
        {"{nearest:kebab}", RGB(0xC9, 0x3F, 0x38), "", "c-100-mph"},
        {"plain text", kRebecca, "", "plain text"},
        {"", kRebecca, "", ""},
    };
    for (const TCase& c : cases) EXPECT_EQ(Render(c.Template, c.Color, c.Name), c.Want) << c.Template;
}

TEST(CopyTemplate, RefusesAFaultyTemplateNamingTheField)
{
    struct TCase {
        const char* Template;
        TTemplateFault Fault;
        // Counted from 0. It is the opening brace for an unknown or unclosed field, the brace
        // itself for a stray one and the colon for a bad format: in {name:shout} the colon is at
        // 5.
        std::size_t Position;
        // For a bad format this includes the format, not just the field's name.
        const char* Field;
    };
    using F = TTemplateFault;
    const TCase cases[] = {
        {"{foo}", F::UnknownField, 0, "foo"},
        {"rgb({r} {q} {b})", F::UnknownField, 8, "q"},
        {"{}", F::UnknownField, 0, ""},
        {"{R}", F::UnknownField, 0, "R"},
        {"#{RR", F::UnclosedField, 1, "RR"},
        {"{r{g}", F::UnclosedField, 0, "r"},
        {"a}", F::StrayBrace, 1, ""},
        {"{r:.2}", F::BadFormat, 2, "r:.2"},
        {"{h:x}", F::BadFormat, 2, "h:x"},
        {"{h:.11}", F::BadFormat, 2, "h:.11"},
        {"{h:.}", F::BadFormat, 2, "h:."},
        {"{name:shout}", F::BadFormat, 5, "name:shout"},
        {"{RR:kebab}", F::BadFormat, 3, "RR:kebab"},
    };
    for (const TCase& c : cases) {
        const auto parsed = TCopyTemplate::Parse(c.Template);
        // Stops the test here, as std::get on the next line would throw if the template had
        // parsed.
        ASSERT_TRUE(std::holds_alternative<TTemplateError>(parsed)) << c.Template;
        const TTemplateError& e = std::get<TTemplateError>(parsed);
        EXPECT_EQ(e.Fault, c.Fault) << c.Template;
        EXPECT_EQ(e.Position, c.Position) << c.Template;
        EXPECT_EQ(e.Field, c.Field) << c.Template;
    }
    // The message counts from 1 for the reader, so position 8 is shown as character 9.
    EXPECT_EQ(Render("rgb({r} {q} {b})", kRed), "error: Unknown field 'q' at character 9");
}

TEST(CopyTemplate, BuiltinsParseAndTheFirstThreeAreTheOldClipboardForms)
{
    for (const TBuiltinTemplate& b : BuiltinTemplates())
        EXPECT_TRUE(std::holds_alternative<TCopyTemplate>(TCopyTemplate::Parse(b.Text))) << b.Name;
    // Needed before the loop below indexes the first three.
    ASSERT_GE(BuiltinTemplates().size(), 3u);
    // Options 1 to 3 stand for indexes 0 to 2. RGB(1, 2, 254) has channels below 16, which would
    // show a lost leading zero in the hex form.
    for (TColor c : {clBlack, clWhite, kRebecca, RGB(1, 2, 254)})
        for (int option = 1; option <= 3; ++option)
            EXPECT_EQ(Render(BuiltinTemplates()[static_cast<std::size_t>(option - 1)].Text, c),
                      *ClipboardColorText(c, option))
                << option;
}

TEST(CopyTemplate, BuiltinsWriteEachTargetsSyntax)
{
    struct TCase {
        const char* Builtin;
        const char* Want;
    };
    const TCase cases[] = {
        {"CSS oklch()", "oklch(44.03% 0.1603 303.37)"},
        {"SCSS variable", "$rebecca-purple: #663399;"},
        {"GTK CSS", "@define-color rebecca_purple #663399;"},
        {"SwiftUI", "Color(red: 0.4, green: 0.2, blue: 0.6)"},
        {"Android XML", "<color name=\"rebecca_purple\">#663399</color>"},
        {"Flutter", "Color(0xFF663399)"},
        {"LaTeX xcolor", "\\definecolor{rebeccaPurple}{HTML}{663399}"},
    };
    for (const TCase& c : cases) {
        // Looked up by name, so the builtins may change places. It stays null when the name is
        // gone, and the assertion below stops the test before it is dereferenced.
        const TBuiltinTemplate* found = nullptr;
        for (const TBuiltinTemplate& b : BuiltinTemplates())
            if (b.Name == c.Builtin) found = &b;
        ASSERT_TRUE(found) << c.Builtin;
        EXPECT_EQ(Render(found->Text, kRebecca, "Rebecca Purple"), c.Want) << c.Builtin;
    }
}

TEST(CopyTemplate, SeveralColoursGoOnePerLine)
{
    const auto t = std::get<TCopyTemplate>(TCopyTemplate::Parse("{name}={hex}"));
    // Two entries show that the line break goes between lines and not after the last one. No
    // colours at all give an empty string.
    const TColorName colors[] = {{"a", kRed}, {"b", kRebecca}};
    EXPECT_EQ(RenderTemplateLines(t, colors), "a=ff0000\nb=663399");
    EXPECT_EQ(RenderTemplateLines(t, {}), "");
}

}  // namespace
}  // namespace varnel
