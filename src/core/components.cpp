#include "core/components.h"

namespace bingo::core {

void RegisterComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace bingo::core
