/*
 * Supplies two tables of message data and the small text filler that completes them. One is a
 * constant table that pairs each language-file key with a pointer to the TMessages field it sets,
 * so a caller can fill or list the texts in a loop; the other is a function that builds a whole
 * TMessages in English. Messages with variable parts carry "%s" or "%d", which FillIn replaces one
 * marker at a time, and DamagedFileText is such a fill for one message. Nothing here holds
 * changeable state, so the functions can be called in any order.
 */
#include "language/messages.h"

#include <array>

namespace varnel {

namespace {

// A new message needs a field in TMessages, a row here and a line in EnglishMessages. The compiler
// checks that the field exists but not that the quoted key matches it, nor that a row is present:
// a field without a row is simply absent from MessageKeys(). The key is the name used in the
// language files, so its spelling has to stay as it is there, "msgDeletePalete" included, even if
// the field were renamed. std::to_array takes the length from the rows, so no count needs
// updating.
constexpr auto kMessageKeys = std::to_array<TMessageKey>({
    {"msgPalette", &TMessages::msgPalette},
    {"msgColor", &TMessages::msgColor},
    {"msgReadSample", &TMessages::msgReadSample},
    {"msgPaletteMax", &TMessages::msgPaletteMax},
    {"msgDontDelete", &TMessages::msgDontDelete},
    {"msgDeletePalete", &TMessages::msgDeletePalete},
    {"msgRenameTitle", &TMessages::msgRenameTitle},
    {"msgNewName", &TMessages::msgNewName},
    {"msgDeleteColors", &TMessages::msgDeleteColors},
    {"msgSaveSure", &TMessages::msgSaveSure},
    {"msgSaveAndView", &TMessages::msgSaveAndView},
    {"msgWebColor", &TMessages::msgWebColor},
    {"msgReadOnly", &TMessages::msgReadOnly},
    {"msgFileChanged", &TMessages::msgFileChanged},
    {"msgFileChangedWhileRead", &TMessages::msgFileChangedWhileRead},
    {"msgDamagedFile", &TMessages::msgDamagedFile},
    {"msgEmptyFile", &TMessages::msgEmptyFile},
    {"msgNotGimpPalette", &TMessages::msgNotGimpPalette},
    {"msgNotSwatchExchange", &TMessages::msgNotSwatchExchange},
    {"msgSwatchExchangeVersion", &TMessages::msgSwatchExchangeVersion},
    {"msgHotKeyInUse", &TMessages::msgHotKeyInUse},
    {"msgHotKeyUnsupported", &TMessages::msgHotKeyUnsupported},
    {"msgUnknownFile", &TMessages::msgUnknownFile},
    {"msgNoColorsFound", &TMessages::msgNoColorsFound},
    {"msgClipboardImage", &TMessages::msgClipboardImage},
    {"msgUndo", &TMessages::msgUndo},
    {"msgRedo", &TMessages::msgRedo},
    {"msgUndoStep", &TMessages::msgUndoStep},
    {"msgRedoStep", &TMessages::msgRedoStep},
    {"msgOneColor", &TMessages::msgOneColor},
    {"msgColors", &TMessages::msgColors},
    {"msgStepAdd", &TMessages::msgStepAdd},
    {"msgStepDelete", &TMessages::msgStepDelete},
    {"msgStepPaste", &TMessages::msgStepPaste},
    {"msgStepMove", &TMessages::msgStepMove},
    {"msgStepRename", &TMessages::msgStepRename},
    {"msgStepRecolor", &TMessages::msgStepRecolor},
    {"msgStepDeleteDuplicates", &TMessages::msgStepDeleteDuplicates},
    {"msgStepWebColors", &TMessages::msgStepWebColors},
    {"msgStepAddPalette", &TMessages::msgStepAddPalette},
    {"msgStepDeletePalette", &TMessages::msgStepDeletePalette},
    {"msgStepRenamePalette", &TMessages::msgStepRenamePalette},
    {"msgStepPaletteBackground", &TMessages::msgStepPaletteBackground},
    {"msgStepMovePalette", &TMessages::msgStepMovePalette},
    {"msgStepImport", &TMessages::msgStepImport},
    {"msgStepSort", &TMessages::msgStepSort},
    {"msgStepReorder", &TMessages::msgStepReorder},
    {"msgNearestName", &TMessages::msgNearestName},
    {"msgTemplateName", &TMessages::msgTemplateName},
    {"msgTemplateNoName", &TMessages::msgTemplateNoName},
    {"msgTemplateNameTaken", &TMessages::msgTemplateNameTaken},
    {"msgTemplateLineBreak", &TMessages::msgTemplateLineBreak},
    {"msgTemplateUnknownField", &TMessages::msgTemplateUnknownField},
    {"msgTemplateBadForm", &TMessages::msgTemplateBadForm},
    {"msgTemplateBrace", &TMessages::msgTemplateBrace},
    {"msgDropperHelp", &TMessages::msgDropperHelp},
    {"msgDropperNoPortalShot", &TMessages::msgDropperNoPortalShot},
    {"msgDropperNoScreen", &TMessages::msgDropperNoScreen},
    {"msgDropperPictureMismatch", &TMessages::msgDropperPictureMismatch},
    {"msgSourceColumn", &TMessages::msgSourceColumn},
    {"msgNothingToSave", &TMessages::msgNothingToSave},
    {"msgAcoLimitQuestion", &TMessages::msgAcoLimitQuestion},
    {"msgActLimitQuestion", &TMessages::msgActLimitQuestion},
    {"msgGuideMissing", &TMessages::msgGuideMissing},
    {"msgGuideNotOpened", &TMessages::msgGuideNotOpened},
    {"msgPortalNoBus", &TMessages::msgPortalNoBus},
    {"msgPortalShotCallFailed", &TMessages::msgPortalShotCallFailed},
    {"msgPortalShotNoAnswer", &TMessages::msgPortalShotNoAnswer},
    {"msgPortalShotCancelled", &TMessages::msgPortalShotCancelled},
    {"msgPortalShotRefused", &TMessages::msgPortalShotRefused},
    {"msgPortalShotNotLocal", &TMessages::msgPortalShotNotLocal},
    {"msgPortalShotUnreadable", &TMessages::msgPortalShotUnreadable},
    {"msgPortalShotBadImage", &TMessages::msgPortalShotBadImage},
    {"msgPortalPickCallFailed", &TMessages::msgPortalPickCallFailed},
    {"msgPortalPickNoAnswer", &TMessages::msgPortalPickNoAnswer},
    {"msgPortalPickRefused", &TMessages::msgPortalPickRefused},
    {"msgPortalPickNoColor", &TMessages::msgPortalPickNoColor},
    {"msgFaultPlace", &TMessages::msgFaultPlace},
    {"msgXmlUnknownTag", &TMessages::msgXmlUnknownTag},
    {"msgXmlBadDeclaration", &TMessages::msgXmlBadDeclaration},
    {"msgXmlBadComment", &TMessages::msgXmlBadComment},
    {"msgXmlBadCdata", &TMessages::msgXmlBadCdata},
    {"msgXmlBadDoctype", &TMessages::msgXmlBadDoctype},
    {"msgXmlBadStartTag", &TMessages::msgXmlBadStartTag},
    {"msgXmlBadAttribute", &TMessages::msgXmlBadAttribute},
    {"msgXmlBadEndTag", &TMessages::msgXmlBadEndTag},
    {"msgXmlTagMismatch", &TMessages::msgXmlTagMismatch},
    {"msgXmlNoRoot", &TMessages::msgXmlNoRoot},
    {"msgXmlReadStopped", &TMessages::msgXmlReadStopped},
    {"msgPaletteNoColorValue", &TMessages::msgPaletteNoColorValue},
    {"msgPaletteBadColorValue", &TMessages::msgPaletteBadColorValue},
});

}  // namespace

// A caller applies a row to its own TMessages through the member pointer: for the row "msgUndo",
// `m.*key.Field = text` sets m.msgUndo. The rows are const, but the texts they lead to are those
// of whatever object the caller supplies.
std::span<const TMessageKey> MessageKeys()
{
    // The span refers to the table without copying it. That holds after the return because the
    // table is a constant at namespace scope and lives as long as the program; a local array here
    // would leave the span dangling.
    return kMessageKeys;
}

// Each call builds a fresh set, which the caller owns and may change without affecting later
// calls.
TMessages EnglishMessages()
{
    // This starts out with the Korean defaults of TMessages, so a field left unassigned below
    // would show up as Korean among the English texts, without any error. The fields are set by
    // name, so the order of these lines does not matter.
    TMessages m;
    m.msgPalette = "Palette";
    m.msgColor = "Color";
    m.msgReadSample = "Reading the sample palette file...";
    // The limit is plain text, not a marker, so a different maximum means rewording this message
    // and its Korean default.
    m.msgPaletteMax = "You can add at most 99 palettes!";
    m.msgDontDelete = "The last palette cannot be deleted!";
    m.msgDeletePalete = "All colors in this palette will be deleted too!\r\nDo you want to delete it?";
    m.msgRenameTitle = "Rename Palette";
    m.msgNewName = "New name";
    // There is no "%d" here, so FillIn would return this text unchanged. The number has to be put
    // in front, and the leading space separates it: "3" and this text give "3 color(s) will be
    // deleted."
    m.msgDeleteColors = " color(s) will be deleted. Do you want to continue?";
    m.msgSaveSure = "The palettes have not been saved!\r\nDo you want to save them?";
    m.msgSaveAndView = "The file has been saved.\r\nDo you want to view it in your browser?";
    m.msgWebColor = "Do you want to convert every color of this palette to a web-safe color?";
    m.msgReadOnly = "The file is read-only, so it cannot be saved!\r\nSave it under another name.";
    // Adjacent literals are joined with nothing between them, so the line break, or a space in the
    // longer texts below, has to stand inside the quotes.
    m.msgFileChanged = "Another program has changed this file since it was opened or last saved!\r\n"
                       "Do you want to overwrite it and lose those changes?";
    m.msgFileChangedWhileRead =
        "Another program changed this file while it was being read. Open it again once that program has written it.";
    m.msgDamagedFile = "The file is damaged: only the %d color(s) before the damage were read.";
    m.msgEmptyFile = "The file is empty: it holds no colors.";
    m.msgNotGimpPalette = "not a GIMP palette (its first line must read \"GIMP Palette\")";
    m.msgNotSwatchExchange = "not an Adobe Swatch Exchange file";
    m.msgSwatchExchangeVersion = "an Adobe Swatch Exchange version this program cannot read";
    m.msgHotKeyInUse = "Another program holds this hot key, so it could not be registered!";
    m.msgHotKeyUnsupported = "This desktop cannot register this hot key system-wide!";
    m.msgUnknownFile = "This is not a palette file that this program can read!";
    m.msgNoColorsFound = "No colors were found on the clipboard!";
    m.msgClipboardImage = "Clipboard image";
    m.msgUndo = "&Undo";
    m.msgRedo = "&Redo";
    // The step texts nest, each filled into the next: for three colors "%d colors" becomes "3
    // colors", "Add %s" becomes "Add 3 colors", and this becomes "&Undo Add 3 colors".
    m.msgUndoStep = "&Undo %s";
    m.msgRedoStep = "&Redo %s";
    m.msgOneColor = "1 color";
    m.msgColors = "%d colors";
    m.msgStepAdd = "Add %s";
    m.msgStepDelete = "Delete %s";
    m.msgStepPaste = "Paste %s";
    m.msgStepMove = "Move %s";
    m.msgStepRename = "Rename";
    m.msgStepRecolor = "Change Color";
    m.msgStepDeleteDuplicates = "Delete Duplicate Colors";
    m.msgStepWebColors = "Convert to Web Colors";
    m.msgStepAddPalette = "Add Palette";
    m.msgStepDeletePalette = "Delete Palette";
    m.msgStepRenamePalette = "Rename Palette";
    m.msgStepPaletteBackground = "Palette Background Color";
    m.msgStepMovePalette = "Move Palette";
    m.msgStepImport = "Import";
    m.msgStepSort = "Sort";
    m.msgStepReorder = "Reorder";
    m.msgNearestName = "Nearest name";
    m.msgTemplateName = "Name";
    m.msgTemplateNoName = "Give the template a name!";
    m.msgTemplateNameTaken = "A template of this name already exists!";
    m.msgTemplateLineBreak = "A template must fit on one line!";
    // Two different markers can stand in either order in a translation, since each is searched for
    // by itself. Putting in the number first keeps a "%d" inside the field's own text from being
    // taken for the marker.
    m.msgTemplateUnknownField = "Unknown field {%s} at character %d";
    m.msgTemplateBadForm = "The field {%s} does not take this form (character %d)";
    // FillIn knows no brace escapes, so "{{" and "}}" reach the user as two braces each, which is
    // what this hint has to show.
    m.msgTemplateBrace = "Unmatched brace at character %d (write {{ or }} for one brace)";
    m.msgDropperNoPortalShot = "The screen dropper cannot run: on Wayland only the desktop portal may take a "
                               "picture of the screen, and it gave none.";
    m.msgDropperNoScreen = "The screen dropper cannot run: the window system gave no picture of the screen.";
    m.msgDropperPictureMismatch = "The desktop portal's picture of the screen is not the shape of the desktop. "
                                  "Each screen was cut from it at a guess, so a picked color may be that of a "
                                  "pixel beside the one shown.";
    m.msgSourceColumn = "Source";
    m.msgNothingToSave = "There is no color to save!";
    // The limit appears twice in this text and in the ACT one below, and no marker supplies it, so
    // both places have to agree with each other and with the Korean text.
    m.msgAcoLimitQuestion = "The ACO format holds at most 65535 colors.\r\n"
                            "To save more colors, use Save.\r\n"
                            "Only the first 65535 colors will be saved. Do you want to save?";
    m.msgActLimitQuestion = "The ACT format holds at most 256 colors.\r\n"
                            "To save more colors, use the ACO format or Save.\r\n"
                            "Only the first 256 colors will be saved. Do you want to save?";
    m.msgDropperHelp = "Arrows: move 12 pixels, Shift+arrows: move 1 pixel, Space or a click: add the color, "
                       "+ and - or the wheel: zoom, F: contrast text color, B: contrast background, Escape: close";
    m.msgGuideMissing = "The user guide was not found! It is installed in this folder:\r\n%s";
    m.msgGuideNotOpened = "The user guide could not be opened in a web browser! The guide's file:\r\n%s";
    m.msgPortalNoBus = "There is no session bus to reach the desktop portal.";
    // The parentheses belong to the pattern, so an empty reason would leave "()" in the sentence.
    m.msgPortalShotCallFailed = "The desktop portal did not answer the screenshot request (%s).";
    m.msgPortalShotNoAnswer = "The desktop portal did not answer the screenshot request in time.";
    m.msgPortalShotCancelled = "The screenshot was cancelled.";
    m.msgPortalShotRefused = "The desktop portal refused the screenshot.";
    m.msgPortalShotNotLocal = "The desktop portal answered with a screenshot that is not a local file.";
    m.msgPortalShotUnreadable = "The screenshot file of the desktop portal cannot be read.";
    m.msgPortalShotBadImage = "The screenshot file of the desktop portal cannot be read (%s).";
    m.msgPortalPickCallFailed = "The desktop portal did not answer the color pick (%s).";
    m.msgPortalPickNoAnswer = "The desktop portal did not answer the color pick in time.";
    m.msgPortalPickRefused = "The desktop portal refused the color pick.";
    m.msgPortalPickNoColor = "The desktop portal answered the color pick with no color.";
    m.msgFaultPlace = "line %d, column %d: %s";
    // The XML texts from here on repeat the parser's wording as listed in palettefaults.cpp.
    // Faults are recognized by that list and not by these strings, so rewording one here changes
    // only what is shown.
    m.msgXmlUnknownTag = "Could not determine tag type";
    m.msgXmlBadDeclaration = "Error parsing document declaration/processing instruction";
    m.msgXmlBadComment = "Error parsing comment";
    m.msgXmlBadCdata = "Error parsing CDATA section";
    m.msgXmlBadDoctype = "Error parsing document type declaration";
    m.msgXmlBadStartTag = "Error parsing start element tag";
    m.msgXmlBadAttribute = "Error parsing element attribute";
    m.msgXmlBadEndTag = "Error parsing end element tag";
    m.msgXmlTagMismatch = "Start-end tags mismatch";
    m.msgXmlNoRoot = "No document element found";
    m.msgXmlReadStopped = "The file could not be read to its end";
    m.msgPaletteNoColorValue = "A color has no Color value";
    // The "$" is part of the pattern, and only what follows it is quoted: for "'$12G' is not a
    // valid integer value" the filled-in text is "12G".
    m.msgPaletteBadColorValue = "'$%s' is not a valid integer value";
    return m;
}

// The pattern is taken by value, so filling in a message leaves the stored text ready for its next
// use.
std::string FillIn(std::string pattern, std::string_view marker, std::string_view text)
{
    // Only the first marker is replaced and the inserted text is not searched again, so a path
    // containing "%s" goes in as it is. A pattern with two equal markers needs two calls, filled
    // from left to right. An empty marker is found at position 0, which would put the text in
    // front of the pattern.
    if (const std::size_t at = pattern.find(marker); at != std::string::npos) pattern.replace(at, marker.size(), text);
    return pattern;
}

// The count is written in plain decimal digits: 12 gives "only the 12 color(s) before the damage
// were read" in English, and 0 is put in like any other number.
std::string DamagedFileText(const TMessages& messages, std::size_t colors)
{
    // A translation without the count still says that the file is damaged.
    return FillIn(messages.msgDamagedFile, "%d", std::to_string(colors));
}

}  // namespace varnel
