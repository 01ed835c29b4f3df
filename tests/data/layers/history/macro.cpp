#define HISTORY_HEADER "history/history.h"
#include HISTORY_HEADER
