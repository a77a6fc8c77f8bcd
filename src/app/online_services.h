// Builds the cloud database, connectivity, social network, push and support services.
#pragma once

#include "app/data_folder.h"
#include "app/options.h"

namespace bingo::app {

// Needs the AppConfig. Throws std::runtime_error for a setting that cannot work.
void ProvideOnlineServices(const Options& options, const DataFolder& data);

}  // namespace bingo::app
