#pragma once
// A screen that holds its seats.
#include "table/seat.h"

class Screen {};
