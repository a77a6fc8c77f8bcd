#include "room/components.h"

namespace bingo::room {

void RegisterComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace bingo::room
