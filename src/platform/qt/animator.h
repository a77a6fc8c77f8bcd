// Finds the Animator (qml/widgets/Animator.qml) of a node.
#pragma once

#include <QQuickItem>

#include "platform/engine/node.h"

namespace bingo::inline platform {

// Null, and a fault of `operation`, when the node has none.
QQuickItem* RequireAnimator(const Node& node, const char* operation);

}  // namespace bingo::inline platform
