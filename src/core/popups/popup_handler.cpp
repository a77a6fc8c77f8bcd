/*
 * Closes one or all of a group's windows together with the group's own node, whose deactivation
 * hides the blocking image through OnDisable. Windows are looked up from the item's paths at every
 * call.
 */
#include "core/popups/popup_handler.h"

namespace bingo::core {

std::vector<Node> PopupHandler::popups() const {
  std::vector<Node> windows;
  for (const std::string& path : node().Get<std::vector<std::string>>("popups"))
    windows.push_back(Find(path));
  return windows;
}

void PopupHandler::CloseCurrentPopup() {
  // An index outside the list makes at() throw.
  popups().at(indexOfCurrentPopup).SetActive(false);
  node().SetActive(false);
}

void PopupHandler::ClosePopups() {
  for (const Node& window : popups()) window.SetActive(false);
  node().SetActive(false);
}

void PopupHandler::ShowBlockingImage(bool shown) const {
  if (const Node image = node().Parent().TryFind("BlockingImage")) image.SetActive(shown);
}

}  // namespace bingo::core
