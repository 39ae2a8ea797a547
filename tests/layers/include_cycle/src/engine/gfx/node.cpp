#include "engine/gfx/node.h"

#include "engine/gfx/director.h"
