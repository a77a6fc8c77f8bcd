// The current city's popup: its goals, its shadow cards and the way into a round.
#pragma once

#include "platform/engine/component.h"

namespace bingo::core {
class UsersCity;
}

namespace bingo::progression {

struct CollectionItem;

class CityStats : public Component {
 public:
  void Play();
  // Each says what its goal's star takes.
  void PuzzlePieceClicked();
  void BingoClicked();
  void FourCornerClicked();
  void ShadowCardClicked();
  void CompleteClicked();
  void SetUpScaler();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowGoals(const core::UsersCity& city) const;
  void ShowShadowCards(const core::UsersCity& city) const;

  const CollectionItem* collectionItem = nullptr;
  bool leaving_ = false;
};

}  // namespace bingo::progression
