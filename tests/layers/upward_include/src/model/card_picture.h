#pragma once
// A model header that reaches up into the engine's SDL half: the layer check must refuse it.
#include "engine/base/log.h"
#include "engine/gfx/sprite.h"
