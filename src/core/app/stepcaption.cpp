/*
 * Picks the caption pattern of a step by its kind and, for adding, deleting, pasting and moving,
 * fills in how many colours it touched; the other kinds use their text unchanged.
 */
#include "app/stepcaption.h"

namespace varnel {

namespace {

std::string ColorCount(const TMessages& messages, int count)
{
    if (count == 1) return messages.msgOneColor;
    return FillIn(messages.msgColors, "%d", std::to_string(count));
}

}  // namespace

std::string StepCaption(const TMessages& m, const TStepLabel& label)
{
    // Filled in twice: a count of 3 turns "%d colours" into "3 colours", which then replaces %s in
    // the step's pattern.
    const auto counted = [&](const std::string& pattern) { return FillIn(pattern, "%s", ColorCount(m, label.Count)); };
    switch (label.Kind) {
    case TStepKind::AddColors: return counted(m.msgStepAdd);
    case TStepKind::DeleteColors: return counted(m.msgStepDelete);
    case TStepKind::PasteColors: return counted(m.msgStepPaste);
    case TStepKind::MoveColors: return counted(m.msgStepMove);
    case TStepKind::Rename: return m.msgStepRename;
    case TStepKind::Recolor: return m.msgStepRecolor;
    case TStepKind::DeleteDuplicates: return m.msgStepDeleteDuplicates;
    case TStepKind::WebColors: return m.msgStepWebColors;
    case TStepKind::AddPalette: return m.msgStepAddPalette;
    case TStepKind::DeletePalette: return m.msgStepDeletePalette;
    case TStepKind::RenamePalette: return m.msgStepRenamePalette;
    case TStepKind::PaletteBackground: return m.msgStepPaletteBackground;
    case TStepKind::MovePalette: return m.msgStepMovePalette;
    case TStepKind::Import: return m.msgStepImport;
    case TStepKind::Sort: return m.msgStepSort;
    case TStepKind::Reorder: return m.msgStepReorder;
    }
    // Reached only by a value outside the cases; with no default label a compiler can warn when a
    // new kind lacks one.
    return m.msgStepRename;
}

}  // namespace varnel
