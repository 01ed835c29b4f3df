#pragma once

#include <string>
#include <utility>
#include <vector>

#include "history/history.h"
#include "support/appfixture.h"

namespace varnel::test {

// The main window with helpers to fill pages with named colours and read them back.
class TEditFixture : public TAppFixture {
protected:
    // Appends colours named by one letter each ("a", "b", ...) to the active page, with
    // colours that differ per letter: red = the letter's position + 1.
    void AddLetters(const std::string& letters)
    {
        for (char c : letters) Form->AddColorItem(std::string(1, c), LetterColor(c), false);
    }
    static TColor LetterColor(char c) { return RGB(c - 'a' + 1, 0x40, 0x80); }

    static std::string Names(const TPalettePage& page)
    {
        std::string out;
        for (const TColorItem& item : page.Items()) out += item.Name;
        return out;
    }
    static std::vector<int> Selected(const TPalettePage& page) { return page.SelectedIndexes(); }
    static std::vector<int> CutMarks(const TPalettePage& page)
    {
        std::vector<int> out;
        for (int i = 0; i < page.Count(); ++i)
            if (page.Item(i).Cut) out.push_back(i);
        return out;
    }
    // Adds a page (making it active) holding the given letters.
    TPalettePage& AddPage(const std::string& letters)
    {
        Form->acPaletteAddExecute();
        AddLetters(letters);
        return Active();
    }
    bool Enabled(TCommandId id) { return Form->IsEnabled(id); }
    void Activate(const TPalettePage& page) { Form->PageControl1Change(Form->Document().IndexOf(page.Id())); }
};

}  // namespace varnel::test
