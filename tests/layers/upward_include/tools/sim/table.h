#pragma once
// The simulator may not use the services: the layer check must refuse it.
#include "flow/controller.h"
#include "services/game.h"
