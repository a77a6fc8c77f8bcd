#include "shell/components.h"

#include "shell/startup/info_pop_up.h"
#include "shell/startup/splash_canvas.h"

namespace bingo::shell {

void RegisterComponents(ComponentRegistry& registry) {
  registry.Add<SplashCanvas>("SplashCanvas");
  registry.Add<InfoPopUp>("InfoPopUp");
}

}  // namespace bingo::shell
