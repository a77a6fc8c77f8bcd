#include "shell/components.h"

namespace bingo::shell {

void RegisterComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace bingo::shell
