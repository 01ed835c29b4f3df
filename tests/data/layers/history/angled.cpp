#include <palette/palettepage.h>
