#include "app/pickappend.h"

#include <memory>

#include "app/copyas.h"

namespace varnel {

std::optional<TPickRequest> ParsePickArguments(const std::vector<std::string>& args, std::string& error)
{
    TPickRequest request;
    bool pick = false;
    bool append = false;
    bool page = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop does not
        // read it as an option.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "'" + arg + "' needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        // The flags make a repeated option fall to the last branch, so a second --pick is reported
        // as unexpected.
        if (arg == "--pick" && !pick) {
            pick = true;
        } else if (arg == "--append" && !append) {
            if (!value(request.AppendFile)) return std::nullopt;
            append = true;
        } else if (arg == "--page" && !page) {
            if (!value(request.PageName)) return std::nullopt;
            page = true;
        } else {
            error = "unexpected '" + arg + "'";
            return std::nullopt;
        }
    }
    if (!pick)
        error = "--append and --page go with --pick";
    else if (page && !append)
        error = "--page goes with --append";
    // error must be empty on entry, since text in it is what marks a failure here.
    if (!error.empty()) return std::nullopt;
    return request;
}

std::string PickedColorLine(const TSettingsValues& settings, const TColorItem& item)
{
    if (std::optional<std::string> text = ClipboardText(settings, item)) return std::move(*text);
    return ColorToHtmlRGB(item.Color);
}

std::string PickedColorsText(const TSettingsValues& settings, std::span<const TColorItem> items)
{
    std::string text;
    for (const TColorItem& item : items) {
        if (!text.empty()) text += '\n';
        text += PickedColorLine(settings, item);
    }
    return text;
}

TPaletteFileAppend::TPaletteFileAppend(const TSettingsValues& settings)
    : FForm(FPlatform, FView), FProgramSettings(settings)
{
    FForm.FormCreate(std::make_unique<TTransientSettings>());
    // The program's settings before the form settles its language: a page this makes is
    // named in the program's language.
    FForm.Settings() = settings;
    FForm.FormShow();
    FForm.Settings() = settings;
}

std::optional<std::string> TPaletteFileAppend::Open(const std::string& path, const std::string& pageName)
{
    FPath = path;
    FPageName = pageName;
    const TPaletteReadResult read = FForm.ReadPaletteFile(path);
    switch (read.Status) {
    case TPaletteReadStatus::Ok:
    case TPaletteReadStatus::NoFile: break;
    case TPaletteReadStatus::CannotRead: return read.Message;
    // Appending to a damaged file would drop what the reader could not read.
    case TPaletteReadStatus::Malformed:
    case TPaletteReadStatus::BadColor: return read.Describe();
    }
    TPaletteDocument& doc = FForm.Document();
    if (!pageName.empty()) {
        for (int i = 0; i < doc.PageCount(); ++i)
            if (doc.Page(i).Caption() == pageName) {
                doc.SetActivePage(i);
                return std::nullopt;
            }
        return std::nullopt;  // made when colours arrive, so a cancelled pick changes nothing
    }
    // The page the program shows when it opens this file.
    const int last = FProgramSettings.LastPage;
    if (FProgramSettings.LastFile == path && last >= 0 && last < doc.PageCount()) doc.SetActivePage(last);
    return std::nullopt;
}

std::optional<std::string> TPaletteFileAppend::Append(const std::vector<TColor>& colors)
{
    TPaletteDocument& doc = FForm.Document();
    const bool named = !FPageName.empty();
    // Open leaves another page active when the named one is missing; the mismatch of captions is
    // what tells Append to make it.
    if (!doc.ActivePage() || (named && doc.ActivePage()->Caption() != FPageName))
        FForm.AddPalettePage(FPageName, clNone);  // an empty name: the first free automatic one
    // Read after the page may have been added, as the new page is expected to be the active one.
    TPalettePage& page = *doc.ActivePage();
    for (const TColor c : colors) FForm.AppendNewItem(page, "", c);
    // Emptied so that the last message afterwards comes from this save.
    FPlatform.Messages.clear();
    if (!FForm.SavePaletteFile(FPath))
        return FPlatform.Messages.empty() ? std::string("the file could not be written") : FPlatform.Messages.back();
    return std::nullopt;
}

}  // namespace varnel
