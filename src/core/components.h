// The components of this folder that QML can name.
#pragma once

#include "platform/engine/component_registry.h"

namespace bingo::core {

void RegisterComponents(ComponentRegistry& registry);

}  // namespace bingo::core
