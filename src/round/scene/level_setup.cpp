/*
 * Dresses the round's scene for the city the player clicked. Setup looks up the city, adds a
 * LevelSetting built from it, and hands that to the music, to Skin and to PlaceHost. Without a
 * city it skips all of this but still starts the offline server. The two text getters return empty
 * strings until Setup has found a city.
 */
#include "round/scene/level_setup.h"

#include "core/cast/character.h"
#include "core/common/game_stats.h"
#include "core/config/game_config.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "platform/engine/scene.h"
#include "room/server/offline_server.h"
#include "round/gameover/game_over_controller.h"
#include "round/scene/level_setting.h"

namespace bingo::round {
namespace {

// The model id of the one city for which Skin turns on BackgroundCharacters.
constexpr int kHauntedCity = 7;

// The player's current city type, not the city itself, decides which list the character id is
// looked up in. Setup places no host when the result is null.
const core::CharacterModel* HostOf(const core::CityModel& city) {
  const core::GameConfig& config = *core::GameConfig::Instance;
  const bool seasonal =
      core::PlayerProfile::Instance->GetCurrentCityType() == core::Enumerators::cityType::Seasonal;
  return seasonal ? config.GetSeasonalCharacterModel(city.GetCharacterId())
                  : config.GetCharacterModel(city.GetCharacterId());
}

}  // namespace

std::string LevelSetup::GetCityName() const { return currentCity ? currentCity->GetName() : ""; }

std::string LevelSetup::GetDifficultyText() const { return currentCity ? currentCity->GetDifficulty() : ""; }

void LevelSetup::Setup() {
  characterParent = Find("CharacterContainer/Fitter");
  const core::UsersCity* played = core::PlayerProfile::Instance->CurrentCityClicked();
  currentCity = played ? played->GetCityModel() : nullptr;
  if (currentCity) {
    // Has to come before the calls below, which take their paths and sounds from it.
    const Ref<LevelSetting> setting = node().AddComponent<LevelSetting>(*currentCity);
    core::SoundManager::Instance->PlayCityMusic(*setting);
    Skin(*setting);
    if (const core::CharacterModel* host = HostOf(*currentCity)) PlaceHost(*setting, *host);
  }
  StartRoutine(room::OfflineServer::InitOfflineServer());
}

void LevelSetup::Skin(const LevelSetting& setting) {
  Find("Background").SetPicture(setting.BackgroundSprite);
  Find("BackgroundCharacters").SetActive(setting.cityModelId == kHauntedCity);
  Find("CityTitle/Header").SetPicture(setting.HeaderTitleSprite);
  Find("CityTitle/Difficulty/Icon").SetPicture(setting.IconSprite);
  // Reads currentCity rather than the setting, so Setup must assign it before calling Skin.
  Find("CityTitle/Difficulty/Text").SetText(GetDifficultyText());
  Find("BingoFox").SetPicture(setting.FoxSprite);
  // The game-over screen gets its pictures now, at setup, and not when the round ends.
  Scene::FindAny<GameOverController>()->SetupGameOverImages(setting.HeaderTitleSprite, setting.IconSprite);
}

void LevelSetup::PlaceHost(const LevelSetting& setting, const core::CharacterModel& host) {
  const Node figure = characterParent.Find("Character");
  figure.SetPicture(setting.CharacterSprite);
  figure.Set("cheerPicture", setting.CharacterCheerSprite);
  figure.Find("Title/Text").SetText(host.GetName());
  const Ref<core::Character> character = figure.GetComponent<core::Character>();
  character->SetCharacterModelId(host.GetId());
  // The handler keeps its own copy of the reference, as the local one is gone by the time of a
  // click.
  OnClick(figure, [character] { character->CharacterClickSound(); });
  // In a tutorial game the host starts hidden, and WaitingRoom::ShowHost brings him in later.
  characterParent.SetActive(!core::GameStats::TutorialGame);
}

}  // namespace bingo::round
