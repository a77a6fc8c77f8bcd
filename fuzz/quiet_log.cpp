// Linked into every target: the parsers log each text they refuse, which at thousands a second is noise.
#include "platform/engine/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bingo::Log::SetSink([](bingo::Log::Level, std::string_view) {});
  return 0;
}
