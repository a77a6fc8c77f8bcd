// Builds the outside services that the options and settings ask for.
#pragma once

#include "app/data_folder.h"
#include "app/options.h"

namespace bingo::app {

void ProvideServices(const Options& options, const DataFolder& data);

}  // namespace bingo::app
