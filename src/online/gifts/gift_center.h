// The gift popup, qml/online/gifts/GiftCenter.qml: a new request, and the requests of both directions.
#pragma once

#include <vector>

#include "online/gifts/gift_picker.h"
#include "online/gifts/gift_request.h"

namespace bingo::online {

class GiftCenter : public Component {
 public:
  // Shows the loading sign and has HideLoading called after `seconds`.
  void ShowLoading(float seconds);
  void HideLoading();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // One direction's list: the tree to load, the row to make for each gift and the panel to show
  // them in.
  struct RequestList {
    const char* tree;
    const char* rowTemplate;
    Node panel;
    // Once true, the tab shows its panel without loading again.
    bool loaded = false;
  };

  void ShowNewRequest();
  void ShowList(RequestList& list);
  void Next();
  void SelectAllFriends();
  void Send();
  void OnFriendRequestedItemLoaded(bool success, const std::vector<FriendGiftRequest>& gifts,
                                   const std::string& tree);
  void OnGiftRequestCompleted(bool success);

  Ref<GiftPicker> picker_;
  Node friendList_;
  Node loading;
  RequestList myRequests_;
  RequestList requestsToMe_;
  // Set when the picker has settled the gift; from then on the "AskTab" page is the friend list.
  bool isFriendListPage = false;
  // Set by the first tap on Send.
  bool sent_ = false;
};

}  // namespace bingo::online
