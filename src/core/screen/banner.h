// The slot of the banner advertisement, which screens below the advertising layer have to empty.
#pragma once

#include <memory>

#include "platform/engine/run_state.h"

namespace bingo::core {

class Banner {
 public:
  // A banner is shown for as long as it is in the slot.
  static inline RunLocal<std::shared_ptr<Banner>> Current;
  static void Destroy() { Current = nullptr; }

  virtual ~Banner() = default;
  // In canvas units.
  virtual float Height() const = 0;
};

}  // namespace bingo::core
