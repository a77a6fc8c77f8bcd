// The parsers log every text they refuse; at thousands of texts a second that is noise.
#pragma once

#include "platform/engine/log.h"

extern "C" inline int LLVMFuzzerInitialize(int*, char***) {
  bingo::Log::SetSink([](bingo::Log::Level, std::string_view) {});
  return 0;
}
