// "access" is a folder of the window program beside the core, not a room of it.
#include "access/contrastform.h"
