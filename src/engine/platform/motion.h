#pragma once
// The player's wish for reduced motion: moves, turns and fades end at once and scene changes
// happen without a fade, while every action still takes its full time, so the game keeps its pace.
// Read by the engine's actions and transitions; set by the app from its settings.
//
//   engine::Motion::setReduced(true);

namespace engine {

class Motion {
  public:
    static void setReduced(bool reduced) { reduced_ = reduced; }
    [[nodiscard]] static bool isReduced() { return reduced_; }

  private:
    static inline bool reduced_ = false;
};

}  // namespace engine
