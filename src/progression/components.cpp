#include "progression/components.h"

namespace bingo::progression {

void RegisterComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace bingo::progression
