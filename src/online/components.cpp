#include "online/components.h"

namespace bingo::online {

void RegisterComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace bingo::online
