#pragma once

#include <string>

namespace varnel {

class TTranslatableForm;

// The language-file component. (Placeholder: translates nothing yet.)
class TVLanguage {
public:
    explicit TVLanguage(std::string programFolder) : FProgramFolder(std::move(programFolder)) {}
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& value) { FFileName = value.empty() ? std::string() : FProgramFolder + "/Language/" + value; }
    void TranslateForm(TTranslatableForm&) {}
    std::string GetMessage(const std::string&) const { return {}; }

private:
    std::string FProgramFolder;
    std::string FFileName;
};

}  // namespace varnel
