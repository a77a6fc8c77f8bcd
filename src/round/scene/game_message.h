// Passes the round's one-line messages to the shared toast.
#pragma once

#include <string_view>

#include "core/toast/powerup_toast.h"
#include "platform/engine/component.h"
#include "platform/engine/scene.h"

namespace bingo::round {

class GameMessage : public Component {
 public:
  void Show(std::string_view msg) { Scene::FindAny<core::PowerupToast>()->ShowCommonMessageToast(msg); }
};

}  // namespace bingo::round
