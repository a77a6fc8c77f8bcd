/*
 * Reads the gift table into coins, gems and power-up kinds, and finds a kind or tier by item name.
 * TierOf asks KindOf, which tries coins, then gems, then GetPowerupId. The pointers they return
 * point into the catalogue, so they last no longer than it does.
 */
#include "online/gifts/gift_catalogue.h"

#include "core/data/built_in_table.h"
#include "platform/engine/log.h"

namespace bingo::online {
namespace {

GiftKind ReadKind(std::string name, const core::JsonView& table, const core::JsonView& pictures) {
  GiftKind kind{.name = std::move(name),
                .pictureSize = {table["pictureWidth"].Float(), table["pictureHeight"].Float()},
                .rowScale = table["rowScale"].Float()};
  const auto amounts = table["amounts"].As<std::vector<int>>();
  // The loop indexes `amounts` by the tiers added so far, so there must be one picture for each
  // amount.
  pictures.ExpectCount(static_cast<int>(amounts.size()));
  for (const core::JsonView& picture : pictures.Items()) {
    kind.tiers.push_back({amounts[kind.tiers.size()], picture.Text()});
  }
  return kind;
}

std::string TrimmedLowerCase(std::string text) {
  // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so everything is
  // erased.
  text.erase(text.find_last_not_of(" \t\r\n") + 1);
  text.erase(0, text.find_first_not_of(" \t\r\n"));
  for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return text;
}

}  // namespace

const GiftCatalogue& GiftCatalogue::Get() { return core::BuiltInTable<GiftCatalogue>("data/gifts"); }

GiftCatalogue GiftCatalogue::Read(const core::JsonView& json) {
  GiftCatalogue catalogue{.coins = ReadKind("Coins", json["coins"], json["coins"]["pictures"]),
                          .gems = ReadKind("Gems", json["gems"], json["gems"]["pictures"])};
  for (const core::JsonView& kind : json["powerups"]["kinds"].Items()) {
    // The amounts, picture size and row scale come from the shared "powerups" object; only the
    // name and the pictures are the kind's own.
    catalogue.powerups.push_back(ReadKind(kind["name"].Text(), json["powerups"], kind["pictures"]));
  }
  return catalogue;
}

int GiftCatalogue::GetPowerupId(std::string_view item) const {
  constexpr std::string_view kPrefix = "Powerup ";
  std::string name(item);
  for (std::size_t at = 0; (at = name.find(kPrefix, at)) != std::string::npos;)
    name.erase(at, kPrefix.size());
  Log::Info("Powerup name: {}", name);
  for (int id = 0; id < std::ssize(powerups); ++id) {
    if (TrimmedLowerCase(powerups[id].name) == TrimmedLowerCase(name)) return id;
  }
  return -1;
}

const GiftKind* GiftCatalogue::KindOf(std::string_view item) const {
  // Coins and gems must match exactly; the loose matching is for power-ups.
  if (item == coins.name) return &coins;
  if (item == gems.name) return &gems;
  const int id = GetPowerupId(item);
  return id < 0 ? nullptr : &powerups[id];
}

const GiftTier* GiftCatalogue::TierOf(std::string_view item, int tier) const {
  const GiftKind* kind = KindOf(item);
  // With three tiers, 0 to 2 give a tier, while -1 and 3 give null, as an unknown item does.
  return kind && tier >= 0 && tier < std::ssize(kind->tiers) ? &kind->tiers[tier] : nullptr;
}

}  // namespace bingo::online
