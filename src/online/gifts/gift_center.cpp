/*
 * Runs the gift popup: one tab asks friends for a gift, the other two list the requests the player
 * made and received. A new request goes from the picker to the friend list and then, at Send, to
 * GiftProtocol. A list is loaded when its tab is chosen, and the answer comes back through
 * FriendGiftRequestLoadEvent, which fills the panel. Awake finds the nodes that all the other
 * methods share, so it has to run before them.
 */
#include "online/gifts/gift_center.h"

#include "core/popups/popup_center.h"
#include "core/popups/popup_motion.h"
#include "core/screen/screen_fit.h"
#include "online/gifts/button_friend.h"
#include "online/gifts/gift_protocol.h"
#include "online/gifts/gift_row.h"

namespace bingo::online {

void GiftCenter::Awake() {
  picker_ = Find("NewRequest").GetComponent<GiftPicker>();
  friendList_ = Find("FriendList");
  loading = Find("Loading");

  // The wrapper's flag outlasts a logout from the menu, so the network is asked as well.
  const bool loggedIn = FBHelper::Instance->IsLogin() && Social().IsLoggedIn();
  node().Set("loggedIn", loggedIn);
  // Without a login `loaded` starts as true, so ShowList shows the empty panel at once and does
  // not ask the cloud.
  myRequests_ = {GiftProtocol::REQUEST_BY_ME, "online/gifts/MyRequestItem", Find("MyRequests"), !loggedIn};
  requestsToMe_ = {GiftProtocol::REQUEST_TO_ME, "online/gifts/RequestToMeItem", Find("RequestsToMe"),
                   !loggedIn};

  GiftProtocol::FriendGiftRequestLoadEvent.Add(this, &GiftCenter::OnFriendRequestedItemLoaded);
  FBHelper::InviteFriendsEvent.Add(this, &GiftCenter::OnGiftRequestCompleted);

  const auto onChosen = [this](std::string_view tab, std::function<void()> show) {
    // Only a tab that is switched on acts; otherwise the tab being left would put its own page
    // back.
    OnToggle(Find(tab), [show](bool on) {
      if (on) show();
    });
  };
  onChosen("AskTab", [this] { ShowNewRequest(); });
  onChosen("MyRequestsTab", [this] { ShowList(myRequests_); });
  onChosen("RequestsToMeTab", [this] { ShowList(requestsToMe_); });
  OnClick(Find("NewRequest/Next"), [this] { Next(); });
  OnClick(friendList_.Find("SelectAll"), [this] { SelectAllFriends(); });
  OnClick(friendList_.Find("Send"), [this] { Send(); });
}

void GiftCenter::OnEnable() {
  // An aspect of 2.0 gives 0.95; below 1.94 a tablet shape gives 0.85 and other shapes 1.
  const float scale = Screen::Aspect() >= 1.94f ? 0.95f : core::IsTabletShape() ? 0.85f : 1;
  // The popup's own scale is animated, so the frame inside it makes up the difference.
  node().Set("fit", scale / core::PopupRestingScale());
}

void GiftCenter::OnDestroy() { Log::Info("on destroy gift center"); }

void GiftCenter::ShowLoading(float seconds) {
  loading.SetActive(true);
  Invoke(&GiftCenter::HideLoading, seconds);
}

void GiftCenter::HideLoading() { loading.SetActive(false); }

// Comes back to the step the player had reached: the friend list once the gift is settled, else
// the picker.
void GiftCenter::ShowNewRequest() {
  if (!isFriendListPage) picker_->DimLabels();
  (isFriendListPage ? friendList_ : picker_->node()).SetActive(true);
  myRequests_.panel.SetActive(false);
  requestsToMe_.panel.SetActive(false);
}

void GiftCenter::ShowList(RequestList& list) {
  for (const Node& page : {picker_->node(), friendList_, myRequests_.panel, requestsToMe_.panel}) {
    // While the list is not loaded no page matches, so all four are hidden and only the loading
    // sign is left.
    page.SetActive(page == list.panel && list.loaded);
  }
  if (list.loaded) return;
  // An answer that failed or held no gifts leaves `loaded` false, so choosing the tab again asks
  // the cloud again.
  loading.SetActive(true);
  GiftProtocol::LoadGiftRequest(list.tree);
}

void GiftCenter::Next() {
  // The picker's Next does more than test: it may turn to a power-up's tiers and return false. The
  // page flag is checked first, so that the picker is left alone once the friend list is up.
  if (isFriendListPage || !picker_->Next()) return;
  isFriendListPage = true;
  picker_->node().SetActive(false);
  friendList_.SetActive(true);
  friendList_.Find("Wish").SetText(fmt::format("{} {}", picker_->strGiftAmount, picker_->reqSelctedGift));
  if (!Social().IsLoggedIn()) return;
  // The page flag set above is never cleared, so these rows are made once and no friend is listed
  // twice.
  for (const FBFriend& person : FBHelper::Instance->FriendList) {
    friendList_.Find("Holder")
        .Instantiate("online/gifts/ButtonFriend")
        .GetComponent<ButtonFriend>()
        ->Init(person);
  }
}

void GiftCenter::SelectAllFriends() {
  for (const Node& row : friendList_.Find("Holder").Children()) row.GetComponent<ButtonFriend>()->OnSelect();
}

void GiftCenter::Send() {
  // The first tap sets the flag and goes on; a later one finds it set and stops, so one popup asks
  // the friends only once.
  if (std::exchange(sent_, true)) return;
  std::vector<std::string> ids;
  for (const Node& row : friendList_.Find("Holder").Children()) {
    if (const auto person = row.GetComponent<ButtonFriend>(); person->Selected) ids.push_back(person->FbId);
  }
  // The tier's index goes into the gift itself, and the quantity's text into the message to the
  // friends.
  GiftProtocol::RequestFriendsForGifts(picker_->reqSelctedGift, picker_->reqGiftAmount,
                                       picker_->strGiftAmount, ids);
}

void GiftCenter::OnFriendRequestedItemLoaded(bool success, const std::vector<FriendGiftRequest>& gifts,
                                             const std::string& tree) {
  Log::Info("update friend request list: {}, frnd list count : {}, request by: {}", success, gifts.size(),
            tree);
  // Comes before the test of `success`, so that a failed load ends the loading sign too.
  HideLoading();
  // Both lists are answered through the same event; the tree's name tells whose answer this is.
  RequestList& list = tree == myRequests_.tree ? myRequests_ : requestsToMe_;
  // A second answer would list each gift again, and let it be collected twice.
  if (!success || std::exchange(list.loaded, true)) return;

  list.panel.SetActive(true);
  const bool mine = &list == &myRequests_;
  if (mine) Log::Info("updating request by me");
  const GiftCatalogue& catalogue = GiftCatalogue::Get();
  for (const FriendGiftRequest& request : gifts) {
    if (mine) Log::Info("frnd name: {}", request.Gift.FriendName);
    // The gift's Amount is a tier's index, not a quantity. An item or tier that the catalogue
    // lacks gets no row, and past this check KindOf cannot return null, since TierOf has already
    // found the kind.
    const GiftTier* tier = catalogue.TierOf(request.Gift.GiftItem, request.Gift.Amount);
    if (!tier) continue;
    const Node row = list.panel.Find("Holder").Instantiate(list.rowTemplate);
    row.GetComponent<GiftRow>()->Init(request, *catalogue.KindOf(request.Gift.GiftItem), *tier);
  }
}

// The result is not looked at: the popup closes whether or not the request went through.
void GiftCenter::OnGiftRequestCompleted(bool) { node().GetComponent<core::PopupCenter>()->Close(); }

}  // namespace bingo::online
