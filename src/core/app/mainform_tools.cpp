// The screen dropper command. (Placeholder.)
#include "app/mainform.h"

namespace varnel {

void TMainForm::acToolDropperExecute() {}

}  // namespace varnel
