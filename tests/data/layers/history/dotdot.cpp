#include "../palette/palettepage.h"
