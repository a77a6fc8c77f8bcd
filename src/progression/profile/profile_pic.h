// Shows the player's picture on its item, wherever that is placed.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace bingo::progression {

class ProfilePic : public Component {
 public:
  // A record without a picture leaves the item as it is.
  void UpdateProfilePic() const;
  // Call it when the record's picture has changed.
  static void UpdateAll() { changed_.Raise(); }

 protected:
  void Awake() override;

 private:
  static inline Event<> changed_;
};

}  // namespace bingo::progression
