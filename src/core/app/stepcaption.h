#pragma once

#include <string>

#include "history/editstep.h"
#include "language/messages.h"

namespace varnel {

// What a step of the history did, in the language of `messages`: "Delete 3 colours", "Rename".
std::string StepCaption(const TMessages& messages, const TStepLabel& label);

}  // namespace varnel
