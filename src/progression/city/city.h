// A city's marker on the map.
#pragma once

#include <optional>

#include "core/config/city_model.h"
#include "platform/engine/component.h"

namespace bingo::progression {

class City : public Component {
 public:
  void SetUpCity(int cityModelId);
  // Null for a seasonal marker.
  virtual const core::CityModel* CityModel() const { return _cityModel ? &*_cityModel : nullptr; }
  // A city that waits for its unlock animation still looks locked.
  bool IsLocked() const { return locked; }
  virtual void Unlock();
  void Lock();
  virtual void GoToCity();

  void UnlockAnimationStep(int frame);
  void UnlockAnimationCompleted();

 protected:
  void Awake() override;
  void ShowProgress(const core::CityModel& city) const;
  void ShowLockedParts(bool shown) const;

 private:
  void DeterMineIfItShouldBeLocked();

  std::optional<core::CityModel> _cityModel;
  bool locked = false;
};

}  // namespace bingo::progression
