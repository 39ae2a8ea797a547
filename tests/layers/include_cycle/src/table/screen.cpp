#include "table/screen.h"
