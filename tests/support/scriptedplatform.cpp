/*
 * Supplies the scripted answers for message boxes and dialogs. Each call is recorded first and
 * then takes the next answer from the front of its own queue, so answers must be queued in the
 * order of the calls.
 */
#include "support/scriptedplatform.h"

namespace varnel::test {

namespace {
// A none in the queue cancels one dialog and lets later answers follow; an empty queue cancels
// too.
template <typename T>
std::optional<T> Next(std::deque<std::optional<T>>& answers)
{
    if (answers.empty()) return std::nullopt;
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
}
}  // namespace

TMsgResult TScriptedPlatform::MessageBox(const std::string& text, TMsgIcon icon, TMsgButtons buttons)
{
    Boxes.push_back({text, icon, buttons});
    // A scripted answer is returned as it is, without a check that the box has such a button.
    if (!BoxAnswers.empty()) {
        const TMsgResult answer = BoxAnswers.front();
        BoxAnswers.pop_front();
        return answer;
    }
    switch (buttons) {
    case TMsgButtons::YesNo:
    case TMsgButtons::YesNoCancel: return TMsgResult::Yes;
    case TMsgButtons::YesNoDefaultNo: return TMsgResult::No;
    default: return TMsgResult::OK;
    }
}

std::optional<std::string> TScriptedPlatform::OpenFileDialog(const TFileDialogOptions& options)
{
    OpenDialogs.push_back(options);
    return Next(OpenAnswers);
}

std::optional<std::string> TScriptedPlatform::SaveFileDialog(const TFileDialogOptions& options)
{
    SaveDialogs.push_back(options);
    return Next(SaveAnswers);
}

std::optional<TColor> TScriptedPlatform::ColorDialog(TColor initial)
{
    ColorDialogs.push_back(initial);
    return Next(ColorAnswers);
}

std::optional<std::string> TScriptedPlatform::InputQuery(const std::string& title, const std::string& prompt,
                                                         const std::string& value)
{
    Inputs.push_back(title + "|" + prompt + "|" + value);
    return Next(InputAnswers);
}

bool TScriptedPlatform::OpenDocument(const std::string& urlOrPath)
{
    Opened.push_back(urlOrPath);
    return OpenSucceeds;
}

void TScriptedPlatform::SetBusyCursor(bool busy)
{
    // Balanced calls bring the depth back to 0, while BusyCalls keeps the number of starts.
    BusyDepth += busy ? 1 : -1;
    if (busy) ++BusyCalls;
}

}  // namespace varnel::test
