#include "economy/components.h"

namespace bingo::economy {

void RegisterComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace bingo::economy
