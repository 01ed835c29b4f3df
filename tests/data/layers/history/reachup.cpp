#include "history/history.h"

#include <string>

#include "palette/palettepage.h"
  #  include  "app/mainform.h"
