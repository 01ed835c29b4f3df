// Language choice, translation of windows and the message texts. (Placeholder.)
#include "app/mainform.h"

#include "language/vlanguage.h"

namespace varnel {

void TMainForm::StartupLanguage() { LoadMessages(); }
void TMainForm::ApplyLanguage(TTranslatableForm&) {}
void TMainForm::LoadMessages() {}
void TMainForm::acToolLanguageExecute(TCommandId) {}

}  // namespace varnel
