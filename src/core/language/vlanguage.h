#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace varnel {

class TIniFile;
class TTranslatableForm;

// The language-file component: reads the texts of windows and the message texts from a
// language file ("Korea.dat", "English.dat") in the program's Language folder. The file
// is opened anew for every translation and every message, so an edited file shows at once.
// "[ColorPickerForm.Accessible]" holds the screen reader's texts of "[ColorPickerForm]".
inline constexpr std::string_view kAccessibleSectionSuffix = ".Accessible";

// The messages of a language file as read at one moment, for a run of look-ups.
class TLanguageMessages {
public:
    // As TVLanguage::GetMessage.
    std::string Get(const std::string& key) const;

private:
    friend class TVLanguage;
    std::shared_ptr<const TIniFile> FFile;  // none when there is no file or it cannot be read
};

class TVLanguage {
public:
    // `programFolder` is the folder of the running executable.
    explicit TVLanguage(std::string programFolder);

    // The full path of the language file in use; empty when none.
    const std::string& FileName() const { return FFileName; }
    // Points at a file of the Language folder; only the file-name part of `value` counts,
    // so a setting can never reach outside that folder. Empty clears the file name.
    void SetFileName(const std::string& value);

    // Applies the section named after the form (its component name) to the form.
    void TranslateForm(TTranslatableForm& form) const;
    // Applies the named section: window caption and font, then one key per component; then
    // the section of the same name with kAccessibleSectionSuffix, one "name|description" key
    // per component, for what a screen reader says of it.
    void TranslateSection(TTranslatableForm& form, const std::string& section) const;
    // The text of `key` in the "Message" section with "#13#10" made line breaks; empty
    // when there is no file or no such key.
    std::string GetMessage(const std::string& key) const;
    // The file read once for many messages: a hundred keys read one by one parsed the
    // file a hundred times at every start.
    TLanguageMessages ReadMessages() const;

private:
    // The language file parsed, or none when it does not exist or cannot be read.
    std::optional<TIniFile> ReadFile() const;

    std::string FProgramFolder;
    std::string FFileName;
};

}  // namespace varnel
