// The driver's line protocol; docs/driver.md lists the commands.
#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"

namespace bingo::drive {

// Carries out one command and answers one line of JSON, whatever goes wrong.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace bingo::drive
