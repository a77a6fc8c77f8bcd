// A cloud cover over a marker, in two groups of pieces that fade as they drift apart.
#pragma once

#include "platform/engine/component.h"

namespace bingo::progression {

// Each piece has an `offset`: how far it is from the middle of the cover.
class FadeClouds : public Component {
 public:
  // A partial cover shows only the second group.
  void SetInitialPosition(bool partial, const Node& target);
  void FadeCloudSelection() { fadeSelect = true; }
  void FadeOtherClouds() { fadeOther = true; }

 protected:
  void Update() override;

 private:
  bool fadeSelect = false;
  bool fadeOther = false;
};

}  // namespace bingo::progression
