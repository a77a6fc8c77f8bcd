// An operator's grant of one currency, as the cloud copy of the record carried it.
#pragma once

#include "core/common/enumerators.h"

namespace bingo::core {

struct AdminGrant {
  Enumerators::CurrencyAdminSupport mode{};
  int amount = 0;

  bool operator==(const AdminGrant&) const = default;
};

}  // namespace bingo::core
