// The components of this folder that QML can name.
#pragma once

#include "platform/engine/component_registry.h"

namespace bingo::round {

void RegisterComponents(ComponentRegistry& registry);

}  // namespace bingo::round
