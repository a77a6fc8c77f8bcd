// The cloud database as its operator sees it. Paths are keys joined by '/'. Failures throw DriveError.
#pragma once

#include <string>
#include <string_view>

#include "platform/qt/engine.h"

namespace bingo::drive {

// The embedded database is reached even while the game's network is off; a remote one takes a frame.
// Answers the node's JSON, "null" when there is none.
std::string ReadCloud(Engine& engine, std::string_view path);
void WriteCloud(std::string_view path, std::string_view json);

}  // namespace bingo::drive
