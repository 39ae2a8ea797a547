/*
 * Defines the launch options with their defaults: nothing resumed, played or replayed.
 */
#include "services/launch_options.h"

bool LaunchOptions::resume = false;
bool LaunchOptions::autoplay = false;
std::string LaunchOptions::replay;
