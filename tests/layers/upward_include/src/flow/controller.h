#pragma once
// Allowed: the controller uses the model and the engine's base.
#include "engine/base/ref.h"
#include "model/card.h"
