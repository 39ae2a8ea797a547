/*
 * Needs node.h, while node.cpp includes this header back, closing a loop.
 */
#pragma once
#include "engine/gfx/node.h"

class Director {};
