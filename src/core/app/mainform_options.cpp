// The options dialog and the About box. (Placeholder.)
#include "app/mainform.h"

namespace varnel {

void TMainForm::acToolOptionExecute() {}
void TMainForm::acAboutExecute() {}

}  // namespace varnel
