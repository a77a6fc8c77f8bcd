/*
 * Builds a dauber style from its JSON row, with the values in the struct's field order.
 */
#include "core/tuning/custom_rivu_veem.h"

#include "core/data/json_view.h"

namespace bingo::core {

CustomRivuVeem CustomRivuVeem::Read(const JsonView& json) {
  return {json["icon"].Text(), json["price"].Int(), json["unlockLevel"].Int(), json["name"].Text()};
}

}  // namespace bingo::core
