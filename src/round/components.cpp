#include "round/components.h"

namespace bingo::round {

void RegisterComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace bingo::round
