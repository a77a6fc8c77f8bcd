// The profile's collection page: a row for each city, the city's page, and its card and puzzle popups.
#pragma once

#include "core/popups/popup_left_to_right.h"
#include "platform/engine/component.h"
#include "progression/collection/city_page.h"

namespace bingo::progression {

class CollectionCenter : public Component {
 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshList();
  void OnCityPressed(int cityModelId);
  void CloseCity();
  void OnCityClosed();
  void OnCardPressed(int index);
  void CloseCard();
  void OnPuzzleCardPressed();
  void ClosePuzzleCard();

  // The page and the popups are made when the first city is opened.
  void MakeCityPage();
  void HideCityPage() const;
  Ref<core::PopupLeftToRight> Popup(std::string_view name) const;

  Node itemListTransform;
  CityPage page_;
  int currentCity = 0;
  bool puzzleOpened = false;
};

}  // namespace bingo::progression
