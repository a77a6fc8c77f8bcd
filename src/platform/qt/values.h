// Values on their way to QML.
#pragma once

#include <QColor>
#include <QVariant>

#include "platform/engine/node.h"

namespace bingo::inline platform {

QVariant ToVariant(const Value& value);

}  // namespace bingo::inline platform
