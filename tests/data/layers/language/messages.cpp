#include "language/messages.h"

#include "platform/folders.h"
