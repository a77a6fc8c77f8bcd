// Fills the collection screen's page for one owned city.
#pragma once

#include "platform/engine/node.h"
#include "progression/collection/collection_item.h"

namespace bingo::progression {

class CityPage {
 public:
  CityPage() = default;
  explicit CityPage(Node page) : page_(std::move(page)) {}

  const Node& node() const { return page_; }
  Node ShadowCard(int slot) const;
  Node PuzzleCard() const { return Section("PuzzleCard"); }

  void Show(const CollectionItem& item) const;
  // The puzzle card's badge.
  void UpdateCityNotification(int cityModelId) const;

 private:
  Node Section(std::string_view name) const;
  void ShowHeader(const CollectionItem& item, bool charmEarned) const;
  void ShowStats(int cityModelId) const;
  void ShowCharm(const CollectionItem& item, bool earned) const;
  void ShowCards(const CollectionItem& item) const;

  Node page_;
};

// The host, name and title of a CityBanner.
void FillBanner(const Node& banner, const CollectionItem& item, bool owned);

}  // namespace bingo::progression
