#include "platform/folders.h"

#include "language/messages.h"
