// Reads the screen as a player sees it.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/node.h"
#include "platform/qt/engine.h"

namespace bingo::drive {

// A command that could not be carried out.
class DriveError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

struct SeenNode {
  // Same-named siblings are Name[1], Name[2].
  std::string path;
  Node node;
  // In window pixels.
  int x = 0, y = 0, width = 0, height = 0;
  std::optional<std::string> text;
  // For controls: whether a press would reach it now, after scrolling.
  std::optional<bool> tappable;
};

// Every visible named node, in tree order.
std::vector<SeenNode> ReadTree(Engine& engine);
// The visible nodes whose path is `path`, or else ends with it.
std::vector<SeenNode> FindVisible(Engine& engine, std::string_view path);
// Why a press on the node would not reach it, even after scrolling; empty when it would.
std::string WhyNotTappable(Engine& engine, const Node& node);
void ScrollIntoView(Engine& engine, const Node& node);
// The node's centre, in window pixels with y down.
Vec2 WindowCentre(const Node& node);

}  // namespace bingo::drive
