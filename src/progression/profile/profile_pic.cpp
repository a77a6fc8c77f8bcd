/*
 * Keeps every awake picture in step with the record through one shared event.
 */
#include "progression/profile/profile_pic.h"

#include "core/record/player_profile.h"

namespace bingo::progression {

void ProfilePic::Awake() {
  changed_.Add(this, [this] { UpdateProfilePic(); });
  // Draws once directly, since earlier raises of the event were missed.
  UpdateProfilePic();
}

void ProfilePic::UpdateProfilePic() const {
  if (const std::string& icon = core::PlayerProfile::Instance->Icon; !icon.empty()) node().SetPicture(icon);
}

}  // namespace bingo::progression
