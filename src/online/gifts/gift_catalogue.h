// What friends can give each other, from assets/data/gifts.json.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/json_view.h"

namespace bingo::online {

struct GiftTier {
  int quantity = 0;
  std::string picture;
};

struct GiftKind {
  // As gift records name it.
  std::string name;
  std::vector<GiftTier> tiers;
  // How a gift row shows the picture.
  Vec2 pictureSize;
  float rowScale = 1;
};

struct GiftCatalogue {
  static const GiftCatalogue& Get();
  static GiftCatalogue Read(const core::JsonView& json);

  // The index in `powerups`, whatever the letter case, the outer blanks or a "Powerup " in it; else -1.
  int GetPowerupId(std::string_view item) const;
  // Null for an item that cannot be given.
  const GiftKind* KindOf(std::string_view item) const;
  const GiftTier* TierOf(std::string_view item, int tier) const;

  GiftKind coins;
  GiftKind gems;
  // In the order of PowerupType.
  std::vector<GiftKind> powerups;
};

}  // namespace bingo::online
