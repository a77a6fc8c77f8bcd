#include "platform/sandbox/service_dialog.h"

#include "platform/engine/scene.h"

namespace bingo::inline platform {

Ref<ServiceDialog> ServiceDialog::Open(std::string_view name, const Properties& properties, Answer answer) {
  const Node dialog = Scene::ServicesLayer().Instantiate("services/" + std::string(name), properties);
  return dialog.AddComponent<ServiceDialog>(std::move(answer));
}

void ServiceDialog::Awake() {
  OnClick(Find("Close"), [this] { Finish(false); });
  if (const Node confirm = TryFind("Confirm")) OnClick(confirm, [this] { Finish(true); });
}

void ServiceDialog::Finish(bool confirmed) {
  node().SetActive(false);
  node().Destroy();
  if (const Answer answer = std::exchange(answer_, {})) answer(confirmed, node());
}

}  // namespace bingo::inline platform
