/*
 * Keeps a host's id, its node property and its loaded model in step: Awake passes the property's
 * id through SetCharacterModelId, which stores it in both places and then looks the model up.
 */
#include "core/cast/character.h"

#include "core/config/game_config.h"
#include "core/sound/sound_manager.h"

namespace bingo::core {

void Character::Awake() { SetCharacterModelId(node().Get<int>("characterModelId")); }

void Character::SetCharacterModelId(int id) {
  CharacterModelId = id;
  node().Set("characterModelId", id);
  LoadCharacterModel();
}

std::string Character::GetName() {
  // Tries the lookup again after a miss.
  if (!model_) LoadCharacterModel();
  return model_ ? model_->GetName() : std::string();
}

void Character::LoadCharacterModel() {
  const CharacterModel* model = GameConfig::Instance->GetCharacterModel(CharacterModelId);
  // A copy, so it outlives a replaced GameConfig.
  model_ = model ? std::optional(*model) : std::nullopt;
}

void Character::CharacterClickSound() {
  if (SoundManager::Instance) SoundManager::Instance->PlayLevelWelcomeSound();
}

}  // namespace bingo::core
