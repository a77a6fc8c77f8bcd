// The simple animations that Node offers. The engine's own.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/node.h"

namespace bingo::inline platform {

class Tweens {
 public:
  enum class Kind { Fade, Move, Scale, Additive };
  // Gets the eased progress of the last frame and of this one.
  using Step = std::function<void(float before, float now)>;

  // Replaces the node's tween of that kind, unless it is additive.
  void Start(const Node& node, Kind kind, float seconds, Ease ease, Step step);
  // Without a kind, all of the node's.
  void Stop(const Node& node, std::optional<Kind> kind = {});
  void Advance(float seconds);

 private:
  struct Tween {
    Node node;
    Kind kind;
    float seconds;
    Ease ease;
    Step step;
    float elapsed = 0;
    float progress = 0;
    bool ended = false;
  };

  std::vector<Tween> tweens_;
};

}  // namespace bingo::inline platform
