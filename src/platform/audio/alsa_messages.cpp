#include "platform/audio/alsa_messages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "platform/engine/log.h"

namespace bingo::inline platform {
namespace {

// ALSA's error handler, as its library calls it.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                              ...);
using SetErrorHandler = int (*)(ErrorHandler);

void OnAlsaMessage(const char*, int, const char* function, int, const char* format, ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  Log::Info("ALSA {}: {}", function ? function : "", text);
}

}  // namespace

void RouteAlsaMessagesToLog() {
  // SDL loads the same library by this name, so the handler is the one it meets. It stays loaded.
  void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  if (const auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(&OnAlsaMessage);
  }
}

}  // namespace bingo::inline platform
