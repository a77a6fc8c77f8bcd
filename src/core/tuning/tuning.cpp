/*
 * Loads five data files into one Tuning, each reader filling its own part, and answers lookups in
 * the result. The readers check the counts and the order that other code relies on when it uses a
 * position as an index.
 */
#include "core/tuning/tuning.h"

#include "core/common/current.h"
#include "core/data/json_view.h"
#include "core/record/player_profile.h"

namespace bingo::core {

namespace {

void ReadRates(const JsonView& json, Tuning& tuning) {
  json.Get("BallsTillJoinGame", tuning.BallsTillJoinGame);
  json.Get("PowerupFillRate", tuning.PowerupFillRate);
  json.Get("PowerupCooldownRate", tuning.PowerupCooldownRate);
  json.Get("LuckyCandleIlluminateTime", tuning.LuckyCandleIlluminateTime);
  json.Get("puzzleSquareRewardInXp", tuning.puzzleSquareRewardInXp);
}

void ReadDaubers(const JsonView& json, Tuning& tuning) {
  // The player's selected dauber is an index into this list, so its length must agree with the
  // record's number of styles.
  json["styles"].ExpectCount(PlayerData::kDauberStyles);
  json.Get("styles", tuning.CustomRivuVeems);
  // Colour and name are added together, so one index serves both lists.
  for (const JsonView& colour : json["palette"].Items()) {
    tuning.CustomDaubColors.push_back(colour["color"].Colour());
    tuning.DaubColorNames.push_back(colour["name"].Text());
  }
}

void ReadStoreItems(const JsonView& json, Tuning& tuning) {
  json.Get("coins", tuning.CoinItems);
  json.Get("gems", tuning.GemItems);
  json.Get("powerups", tuning.PowerupIems);
}

void ReadProfileRows(const JsonView& json, Tuning& tuning) {
  // ProfileItem::Refresh produces its values by position, so the rows must match them in number.
  json.ExpectCount(ProfileItem::kRows);
  tuning.ProfileItems = json.As<std::vector<ProfileItem>>();
}

void ReadAchievements(const JsonView& json, Tuning& tuning) {
  json.ExpectCount(kAchievementTypes);
  for (const JsonView& row : json.Items()) {
    // The size so far is the place of the row being read, so the types must run 0, 1, 2 and so on.
    // A missing, repeated or swapped row is reported at its type.
    if (row["type"].Int() != std::ssize(tuning.AchvItems))
      row["type"].Fail("must equal its place in the list");
    tuning.AchvItems.push_back(row.As<AchievementItem>());
  }
}

Tuning Load() {
  Tuning tuning;
  ReadRates(JsonView::Load("data/tuning"), tuning);
  ReadDaubers(JsonView::Load("data/daubers"), tuning);
  ReadStoreItems(JsonView::Load("data/store_items"), tuning);
  ReadProfileRows(JsonView::Load("data/profile_rows"), tuning);
  ReadAchievements(JsonView::Load("data/achievements"), tuning);
  return tuning;
}

}  // namespace

const Tuning& Tuning::BuiltIn() {
  static Current<Tuning> tuning{Load};
  return *tuning;
}

const CustomRivuVeem& Tuning::SelectedDauber() const {
  // `at` throws for an index outside the list.
  return CustomRivuVeems.at(PlayerProfile::Instance->GetSelectedDaub());
}

// The record keeps the stages of all achievements in one row, type after type. With 5 stages in
// the first type and 3 in the second, stage 1 of the third is 5 + 3 + 1 = 9.
int Tuning::FlatStageIndex(AchievementType type, int stage) const {
  for (const AchievementItem& item : AchvItems) {
    if (item.AchType < type) stage += item.StageCount();
  }
  return stage;
}

}  // namespace bingo::core
