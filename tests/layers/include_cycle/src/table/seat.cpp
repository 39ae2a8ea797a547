#include "table/seat.h"

#include "table/screen.h"
