// A city's host in the game scene.
#pragma once

#include <optional>
#include <string>

#include "core/config/city_model.h"
#include "platform/engine/component.h"

namespace bingo::core {

// Its item has `property int characterModelId`. Whoever places it binds its button to CharacterClickSound.
class Character : public Component {
 public:
  // Empty when the id names no regular host.
  virtual std::string GetName();
  // Null for a seasonal host: only the regular ones are looked up.
  const CharacterModel* GetCharacterModel() const { return model_ ? &*model_ : nullptr; }
  int GetCharacterModelId() const { return CharacterModelId; }
  // For a host made from a template that every city shares.
  void SetCharacterModelId(int id);
  void CharacterClickSound();

 protected:
  void Awake() override;
  virtual void LoadCharacterModel();

 private:
  int CharacterModelId = 0;
  std::optional<CharacterModel> model_;
};

class SeasonalCharacter : public Character {};

}  // namespace bingo::core
