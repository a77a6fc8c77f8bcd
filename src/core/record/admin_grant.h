// An operator's grant of one currency, as the cloud copy of the record carried it.
#pragma once

#include "core/common/enumerators.h"

namespace bingo::core {

struct AdminGrant {
  Enumerators::CurrencyAdminSupport mode{};
  // What an increment adds, or the balance that an override sets: another override is another grant.
  int amount = 0;

  bool operator==(const AdminGrant&) const = default;
};

}  // namespace bingo::core
