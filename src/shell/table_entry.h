#pragma once
// The table screen's scene for a game of the given mode (0 training, 10 public, 20 expert), or null
// with a log line when it cannot be built.

namespace engine {
class Scene;
}

engine::Scene* createTableScene(int gameMode);
