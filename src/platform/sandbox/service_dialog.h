// A dialog of a test service, above the game, with a "Close" and perhaps a "Confirm".
#pragma once

#include <functional>

#include "platform/engine/component.h"

namespace bingo::inline platform {

class ServiceDialog : public Component {
 public:
  // Runs once, while the dialog's node can still be read.
  using Answer = std::function<void(bool confirmed, const Node& dialog)>;

  // Opens qml/services/<name>.qml.
  static Ref<ServiceDialog> Open(std::string_view name, const Properties& properties, Answer answer = {});

  explicit ServiceDialog(Answer answer) : answer_(std::move(answer)) {}

 protected:
  void Awake() override;

 private:
  void Finish(bool confirmed);

  Answer answer_;
};

}  // namespace bingo::inline platform
