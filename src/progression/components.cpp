#include "progression/components.h"

#include "progression/tutorial/tutorial_manager.h"

namespace bingo::progression {

void RegisterComponents(ComponentRegistry& registry) {
  registry.Add<TutorialManager>("TutorialManager", 80);
}

}  // namespace bingo::progression
