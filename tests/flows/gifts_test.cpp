/*
 * Plays the gift center from both sides: players ask, give, collect, give back and withdraw, each
 * on a device of their own, against one shared cloud. A request lies in two lists under one id,
 * the asker's in request_by_me and the asked player's in request_to_me. The tests compare the rows
 * on screen, the saved coins and the cloud's nodes. Later fixtures make the cloud refuse writes,
 * lose its answers or answer oddly. There the payment is saved at the tap, and its write waits in
 * pendingCloudWrites until the cloud has really taken it, so that no gift is paid or charged
 * twice.
 */
#include "flows/online_flow_test.h"
#include "online/cloud/cloud_write_queue.h"
#include "online/gifts/gift_protocol.h"
#include "online/gifts/my_request_item.h"
#include "online/gifts/request_to_me_item.h"
#include "platform/engine/scene.h"
#include "platform/services/cloud_database.h"

namespace bingo::testing {
namespace {

// Two devices are prepared, one for each player, and both records start with 1000 coins. The
// balances expected in the tests count from there.
class Gifts : public OnlineFlowTest {
 protected:
  Gifts() {
    PrepareDevice(kBao, Veteran(kBao), kBao);
    PrepareDevice(kHazel, Veteran(kHazel), kHazel);
  }

  // Also serves as a restart: called for the player who is already on, it starts the game again
  // from that device's saved record.
  void PlayAs(const std::string& id) {
    SwitchToDevice(id);
    StartOnMap();
  }

  // Starts the game with writes to `tree` refused. Where the cloud cannot be made to refuse, the
  // test is marked as skipped, but that does not end the caller, so callers must check IsSkipped
  // and return themselves.
  void PlayRefusing(const std::string& id, const std::string& tree) {
    SwitchToDevice(id);
    LaunchRefusing(tree);
    if (!IsSkipped()) WaitForScene("Map");
  }

  void OpenGifts(const std::string& tab = "AskTab") {
    Tap("Bottombar/Gifts");
    game->Wait(1);
    Tap(tab);
    game->Wait(0.2);
  }

  // The notice's dialog closes the whole popup.
  void SendNotice(const std::string& message) {
    EXPECT_EQ(game->Text("SocialRequest/Message"), message);
    Tap("SocialRequest/Confirm");
    WaitUntil("the popup to close", [&] { return !game->Sees("GiftCenter"); });
  }

  // Writes a request straight into a list, with Bao as the other player. Status 0 is asked, 1
  // granted and 2 collected. For coins, tiers 0, 1 and 2 stand for 100, 250 and 500.
  void Put(const CloudPath& list, const std::string& id, const std::string& item, int tier, int status) {
    CloudPath node = list;
    node.push_back(id);
    const online::GiftRequest gift{id,   kBao, "Bao Bamboo",
                                   item, tier, static_cast<online::GiftStatus>(status)};
    Tree().Write(node, gift.ToJson());
  }

  void CloseGifts() {
    Tap("GiftCenter/Close");
    WaitUntil("the popup to close", [&] { return !game->Sees("GiftCenter"); });
  }
};

TEST_F(Gifts, TwoPlayersAskGrantCollectAndGiveBack) {
  PlayAs(kHazel);
  OpenGifts();
  Tap("CoinTiers/Holder/2");
  Shot("gifts_coins");
  Tap("Next");
  Tap("ButtonFriend[1]");
  Shot("gifts_friends");
  Tap("FriendList/Send");
  Shot("social_request");
  SendNotice("Hazel Hopper requested you 500 Coins");
  EXPECT_EQ(CloudNode({"request_to_me"}).size(), 1u);

  PlayAs(kBao);
  OpenGifts("RequestsToMeTab");
  EXPECT_EQ(game->Text("RequestToMeItem/Name"), "Hazel Hopper requested you 500 Coins");
  Shot("gifts_asked");
  Tap("Give");
  // Called directly after the tap, this stands for a second press. The balance of 1000 - 500 = 500
  // below shows that only one of the two was charged.
  Scene::Find<online::RequestToMeItem>()->SendGift();
  SendNotice("Bao Bamboo gave you 500 Coins");
  EXPECT_EQ(StoredRecord()["Coins"], 500);
  // Giving takes the request out of the giver's list; a node that is gone reads as null.
  EXPECT_EQ(CloudNode({"request_to_me"}), json());

  PlayAs(kHazel);
  OpenGifts("MyRequestsTab");
  Tap("Collect");
  // Again a second press, past the button: 1000 + 500 = 1500, not 2000.
  Scene::Find<online::MyRequestItem>()->AcceptGift();
  EXPECT_FALSE(game->CanTap("GiveBack")) << "a double tap must not return the gift";
  EXPECT_EQ(StoredRecord()["Coins"], 1500);
  EXPECT_EQ(Player().TotalCoins, 1000);

  // A restart between collecting and giving back, so the row must come back as collected from what
  // was stored, not from the popup's memory.
  PlayAs(kHazel);
  OpenGifts("MyRequestsTab");
  EXPECT_FALSE(game->Sees("Collect"));
  Tap("GiveBack");
  // The gift may be returned once: 1500 - 500 = 1000 in spite of the second call.
  Scene::Find<online::MyRequestItem>()->GiftBack();
  SendNotice("Hazel Hopper gave you 500 Coins");
  EXPECT_EQ(StoredRecord()["Coins"], 1000);

  PlayAs(kBao);
  OpenGifts("MyRequestsTab");
  EXPECT_EQ(game->Text("MyRequestItem/Name"), "Hazel Hopper gave you 500 Coins");
  Tap("Collect");
  EXPECT_EQ(StoredRecord()["Coins"], 1000);
}

TEST_F(Gifts, ComingBackToTheAskTabKeepsTheChoiceAndDimsOnlyItsLabel) {
  PlayAs(kHazel);
  OpenGifts();
  const Node tiers = Scene::FindNode("CoinTiers").Find("Holder");
  // Reads the label's color afresh at each call, through nodes found once, so it follows the tiers
  // over the change of tabs.
  const auto label = [&](const char* tier) { return tiers.Find(tier).Find("Text").Get<Color>("color"); };
  Tap("CoinTiers/Holder/2");
  const Color lit = label("2");
  EXPECT_NE(lit, kWhite);

  Tap("MyRequestsTab");
  Tap("AskTab");
  game->Wait(0.2);
  Shot("gifts_back_to_ask");
  EXPECT_TRUE(tiers.Find("2").IsOn());
  EXPECT_TRUE(game->CanTap("Next"));
  // The tier is still chosen and Next still works, but its label is back to white. Only the next
  // tap on a tier lights a label again.
  EXPECT_EQ(label("2"), kWhite);

  Tap("CoinTiers/Holder/1");
  EXPECT_EQ(label("1"), lit);
  Tap("CoinTiers/Holder/2");
  EXPECT_EQ(label("2"), lit);
  EXPECT_EQ(label("1"), kWhite);
  Tap("Next");
  EXPECT_EQ(game->Text("FriendList/Wish"), "500 Coins");
}

TEST_F(Gifts, APowerupIsAskedOfEveryFriendAndCanBeWithdrawn) {
  PlayAs(kHazel);
  OpenGifts();
  Tap("CoinTiers/Holder/1");
  Tap("Items/Powerup");
  // Turning from coins to power-ups drops the coin tier chosen before, so there is nothing to go
  // on with yet.
  EXPECT_FALSE(game->Sees("Next"));
  Tap("PowerupKinds/Holder/4");
  // The later tap replaces the earlier one: the request below is for kind 2, the Treasure Chest,
  // not kind 4.
  Tap("PowerupKinds/Holder/2");
  Shot("gifts_kinds");
  Tap("Next");
  EXPECT_EQ(game->Text("PowerupTiers/Image/Text"), "Treasure Chest");
  Tap("PowerupTiers/Holder/0");
  Tap("Next");
  Tap("ButtonFriend[2]");
  // Pressed with one friend already picked, it must select all three and not turn that one off;
  // three requests in the cloud show it.
  Tap("SelectAll");
  Tap("FriendList/Send");
  SendNotice("Hazel Hopper requested you 1 Treasure Chest");
  EXPECT_EQ(CloudNode({"request_by_me", kHazel}).size(), 3u);

  OpenGifts("MyRequestsTab");
  EXPECT_EQ(game->Text("MyRequestItem[1]/Name"), "You asked Bao Bamboo 1 Treasure Chest");
  Tap("MyRequestItem[1]/Pending/Withdraw");
  game->Wait(1);
  // Three requests less one leaves two rows. The withdrawal has to clear both copies, so Bao's
  // list is checked as well.
  EXPECT_FALSE(game->Sees("MyRequestItem[3]"));
  EXPECT_EQ(CloudNode({"request_by_me", kHazel}).size(), 2u);
  EXPECT_EQ(CloudNode({"request_to_me", kBao}), json());
}

TEST_F(Gifts, NothingIsGivenThatThePlayerLacksAndDismissingKeepsTheRequest) {
  Put({"request_to_me", kHazel}, "a", "Lucky Candle", 2, 0);
  const json before = CloudNode({"request_to_me"});
  PlayAs(kHazel);
  OpenGifts("RequestsToMeTab");
  Shot("gifts_lacking");
  EXPECT_FALSE(game->CanTap("Give"));
  // Goes past the disabled button, so it is the method itself that must refuse when the player
  // holds too few. The count of 2 stays as it was.
  Scene::Find<online::RequestToMeItem>()->SendGift();
  EXPECT_FALSE(game->Sees("SocialRequest"));
  EXPECT_EQ(Player().PowerupCount[4], 2);
  // Dismissing takes the row off the screen only; the cloud's list is the same afterwards, so the
  // friend's request is not lost.
  Tap("Dismiss");
  game->Wait(1);
  EXPECT_FALSE(game->Sees("RequestToMeItem"));
  EXPECT_EQ(CloudNode({"request_to_me"}), before);
}

TEST_F(Gifts, BrokenRecordsAreSkippedAndASecondAnswerListsNothingTwice) {
  const CloudPath list{"request_by_me", kHazel};
  Put(list, "a", "Gems", 2, 1);
  Put(list, "b", "Coins", 3, 1);
  Put(list, "c", "Golden Ticket", 0, 1);
  Put(list, "d", "Auto Daub", 1, 2);
  Put(list, "e", "Coins", 0, 0);
  // Written as raw text, because it lacks fields that a GiftRequest would have filled in. Of the
  // six records, a, d and e make rows; b with its tier, c with its item and f with its gaps are
  // left out.
  cloud.Write({"request_by_me", kHazel, "f"}, R"({"Status":1,"GiftItem":"Coins"})");
  PlayAs(kHazel);
  OpenGifts("RequestsToMeTab");
  // Asks for the other tab's list twice while this one is open. The answers must neither draw over
  // the open tab nor, once their own tab is shown, list each gift twice.
  for (int answer = 0; answer < 2; ++answer) online::GiftProtocol::LoadGiftRequest("request_by_me");
  game->Wait(0.2);
  EXPECT_FALSE(game->Sees("MyRequestItem[1]")) << "a late answer must not cover another tab";
  Tap("MyRequestsTab");
  Shot("gifts_mine");
  EXPECT_TRUE(game->Sees("MyRequestItem[3]"));
  EXPECT_FALSE(game->Sees("MyRequestItem[4]"));
  Tap("Collect");
  EXPECT_EQ(Player().Gems, 70);
}

TEST_F(Gifts, AGuestHasNoListsAndCannotWriteAny) {
  // A list under the very id that a guest carries, so a lookup that took "none" for an account
  // would find a gift to show.
  Put({"request_by_me", "none"}, "a", "Coins", 2, 1);
  PrepareDevice("guest", Veteran(kGuest));
  StartOnMap();
  OpenGifts("MyRequestsTab");
  Shot("gifts_guest");
  EXPECT_FALSE(game->Sees("MyRequestItem"));

  const json before = CloudNode({"request_by_me"});
  for (const char* id : {"none", ""}) {
    // Both forms of having no account are tried, the word and the empty id. The calls must answer
    // false and leave the two lists as they were.
    Player().FBId = id;
    EXPECT_FALSE(online::GiftProtocol::RequestGift({.FriendFbId = kBao, .GiftItem = "Coins"}));
    EXPECT_FALSE(online::GiftProtocol::WithdrawGiftRequest({.GiftId = "a", .FriendFbId = kBao}));
  }
  EXPECT_EQ(CloudNode({"request_by_me"}), before);
  EXPECT_EQ(CloudNode({"request_to_me"}), json());
}

// The cloud refuses for a while the writes that finish a gift: the gift is paid once, shows as done at every
// visit and after a restart, and the cloud is told once it takes writes again.
class RefusedGiftWrites : public Gifts, public ::testing::WithParamInterface<CloudRefusal> {
 protected:
  RefusedGiftWrites() { UseCloud(GetParam()); }

  // Collects a granted 500 coins while the cloud refuses the collect's write; false where it cannot refuse.
  bool CollectRefused() {
    Put({"request_by_me", kHazel}, "g", "Coins", 2, 1);
    PlayRefusing(kHazel, "request_by_me");
    if (IsSkipped()) return false;
    OpenGifts("MyRequestsTab");
    Tap("Collect");
    return true;
  }

  // The one node that collecting has to change, from 1 to 2. The tests read it to tell whether the
  // cloud has taken the write.
  const CloudPath status{"request_by_me", kHazel, "g", "Status"};
};

INSTANTIATE_TEST_SUITE_P(Clouds, RefusedGiftWrites, ::testing::ValuesIn(kCloudRefusals),
                         [](const auto& info) { return NameOf(info.param); });

TEST_P(RefusedGiftWrites, AGrantedGiftIsCollectedOnce) {
  if (!CollectRefused()) return;
  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit == 2 ? "after a restart" : "on a visit");
    game->Wait(1);
    // The first two rounds reopen the popup in the same run, the third starts the game again, so
    // the gift must be remembered both in memory and on the disk.
    visit == 2 ? PlayRefusing(kHazel, "request_by_me") : CloseGifts();
    OpenGifts("MyRequestsTab");
    EXPECT_TRUE(game->Sees("MyRequestItem/Collected"));
    EXPECT_FALSE(game->Sees("Collect"));
    EXPECT_EQ(StoredRecord()["Coins"], 1500);
  }
  Shot("gifts_collected_waiting");
  // The cloud still has the gift as granted while the row shows it collected: what the player sees
  // comes from the local record.
  EXPECT_EQ(CloudNode(status), 1);

  // Killed before the cloud took the write, the game sends it at the next start.
  Quit();
  LiftRefusal();
  PlayAs(kHazel);
  WaitUntil("the cloud to take the write", [&] { return CloudNode(status) == 2; });
  game->Wait(1);
  EXPECT_EQ(StoredRecord()["pendingCloudWrites"], json::array());
  EXPECT_EQ(StoredRecord()["Coins"], 1500);
  EXPECT_TRUE(log.Contains("A cloud write that waited went through: request_by_me/100001/g/Status"));
}

// However many are paid while the cloud refuses their writes, each is remembered until the cloud has it.
TEST_P(RefusedGiftWrites, EveryOneOfManyGiftsIsCollectedOnce) {
  constexpr int kGifts = 105;
  // The ids are padded to three digits, g000 to g104, so that their order as text is also their
  // order as numbers.
  for (int gift = 0; gift < kGifts; ++gift)
    Put({"request_by_me", kHazel}, fmt::format("g{:03}", gift), "Coins", 0, 1);
  PlayRefusing(kHazel, "request_by_me");
  if (IsSkipped()) return;
  OpenGifts("MyRequestsTab");
  for (int row = 1; row <= kGifts; ++row) {
    Tap(fmt::format("MyRequestItem[{}]/Granted/Collect", row));
    game->Wait(0.6);
  }
  // 1000 + 100 * 105 = 11500. An uncollected gift would leave it lower and a repeated one would
  // raise it.
  EXPECT_EQ(StoredRecord()["Coins"], 1000 + 100 * kGifts);
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit == 1 ? "after a restart" : "on a visit");
    visit == 1 ? PlayRefusing(kHazel, "request_by_me") : CloseGifts();
    OpenGifts("MyRequestsTab");
    EXPECT_TRUE(game->Sees(fmt::format("MyRequestItem[{}]", kGifts)));
    EXPECT_FALSE(game->Sees("Granted/Collect"));
    EXPECT_EQ(StoredRecord()["Coins"], 1000 + 100 * kGifts);
  }

  // Once the cloud has them all, the record forgets them.
  LiftRefusal();
  CloseGifts();
  // The writes leave the queue over time, so this wait gets a far longer limit than the others.
  WaitUntil(
      "the cloud to take the writes", [&] { return Player().pendingCloudWrites.empty(); }, 400);
  OpenGifts("MyRequestsTab");
  EXPECT_FALSE(game->Sees("Granted/Collect"));
  EXPECT_EQ(CloudNode({"request_by_me", kHazel, "g000", "Status"}), 2);
  // The ids of collected gifts are needed only while the cloud still shows them as granted, so the
  // list must not go on growing after that.
  EXPECT_TRUE(Player().collectedGifts.empty());
}

// However many requests are given while the cloud refuses their writes, each is charged once.
TEST_F(Gifts, EveryOneOfManyRequestsIsGivenOnce) {
  constexpr int kRequests = 101;
  UseCloud(CloudRefusal::ServerError);
  // Prepared anew with more coins, since 101 gifts of 100 cost 10100 and the usual 1000 would run
  // out after ten.
  PrepareDevice(kHazel, Veteran(kHazel, {{"Coins", 20000}}), kHazel);
  for (int request = 0; request < kRequests; ++request) {
    const std::string id = fmt::format("r{:03}", request);
    // Both copies are written under one id, as a real request would leave them: one for the player
    // asked and one for the asker.
    Tree().Write({"request_to_me", kHazel, id},
                 online::GiftRequest{id, kBao, "Bao Bamboo", "Coins", 0}.ToJson());
    Tree().Write({"request_by_me", kBao, id},
                 online::GiftRequest{id, kHazel, "Hazel Hopper", "Coins", 0}.ToJson());
  }
  PlayRefusing(kHazel, "request_to_me");
  for (int row = 1; row <= kRequests; ++row) {
    OpenGifts("RequestsToMeTab");
    // The removal from the list is refused, so rows already given stay as granted and the next
    // request is always one row further down. The notice closes the popup, which is why each pass
    // opens it again.
    Tap(fmt::format("RequestToMeItem[{}]/Pending/Give", row));
    SendNotice("Hazel Hopper gave you 100 Coins");
  }
  EXPECT_EQ(StoredRecord()["Coins"], 20000 - 100 * kRequests);
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit == 1 ? "after a restart" : "on a visit");
    if (visit == 1) PlayRefusing(kHazel, "request_to_me");
    OpenGifts("RequestsToMeTab");
    EXPECT_TRUE(game->Sees(fmt::format("RequestToMeItem[{}]/Granted", kRequests)));
    EXPECT_FALSE(game->Sees("Pending/Give"));
    CloseGifts();
  }
  EXPECT_EQ(StoredRecord()["Coins"], 20000 - 100 * kRequests);
}

// The queue goes on its own once the cloud is back, however idle the game.
TEST_P(RefusedGiftWrites, AGiftCollectedInAnOutageIsMarkedWhileTheGameStaysOnTheMap) {
  if (!CollectRefused()) return;
  game->Wait(1);
  CloseGifts();
  // A minute of failures first, so the queue has already tried several times and waits longer
  // between tries.
  game->Wait(60);
  LiftRefusal();
  // The cloud may come back just after a failed try. The limit is therefore the longest pause
  // between tries and a few seconds more, with no tap or scene change to help.
  WaitUntil(
      "the cloud to take the write", [&] { return CloudNode(status) == 2; },
      online::CloudWriteQueue::kLastRetrySeconds + 5);
  EXPECT_EQ(Scene::Name(), "Map");
  EXPECT_EQ(StoredRecord()["pendingCloudWrites"], json::array());
}

// A gift given back is charged at the tap, so its one write waits with the charge until the cloud takes it.
TEST_P(RefusedGiftWrites, AGiftGivenBackReachesTheFriendOnceTheCloudTakesItsWrite) {
  // Replaces nothing in the player's purse: the gift lies there as collected, status 2, which is
  // the state that offers GiveBack.
  Put({"request_by_me", kHazel}, "g", "Coins", 2, 2);
  PlayRefusing(kHazel, "request_by_me");
  if (IsSkipped()) return;
  OpenGifts("MyRequestsTab");
  Tap("GiveBack");
  SendNotice("Hazel Hopper gave you 500 Coins");
  game->Wait(1);
  EXPECT_EQ(StoredRecord()["Coins"], 500);
  // The charge is saved, 1000 - 500, but nothing has reached Bao's list yet. The waiting write is
  // the only trace of the gift.
  EXPECT_EQ(CloudNode({"request_by_me", kBao}), json());

  // Killed before the cloud took the write, the game sends it at the next start.
  Quit();
  LiftRefusal();
  PlayAs(kHazel);
  WaitUntil("the cloud to take the write", [&] { return CloudNode({"request_by_me", kBao}) != json(); });
  game->Wait(1);
  EXPECT_EQ(StoredRecord()["pendingCloudWrites"], json::array());
  EXPECT_EQ(StoredRecord()["Coins"], 500);
  EXPECT_EQ(CloudNode({"request_by_me", kHazel, "g", "Status"}), 2) << "the gift given back stays as it was";

  PlayAs(kBao);
  OpenGifts("MyRequestsTab");
  EXPECT_EQ(game->Text("MyRequestItem/Name"), "Hazel Hopper gave you 500 Coins");
  Tap("Collect");
  EXPECT_EQ(StoredRecord()["Coins"], 1500);
}

// Which of a give's two writes the cloud refuses: the removal of the giver's copy, or the asker's status.
struct GiveRefusal {
  CloudRefusal how;
  const char* tree;
};

void PrintTo(const GiveRefusal& refusal, std::ostream* out) {
  *out << NameOf(refusal.how) << " on " << refusal.tree;
}

// Like the fixture above, but the parameter also names the list whose writes fail, since a give
// writes to both.
class RefusedGiveWrites : public Gifts, public ::testing::WithParamInterface<GiveRefusal> {
 protected:
  RefusedGiveWrites() { UseCloud(GetParam().how); }
};

INSTANTIATE_TEST_SUITE_P(Clouds, RefusedGiveWrites,
                         ::testing::Values(GiveRefusal{CloudRefusal::ServerError, "request_to_me"},
                                           GiveRefusal{CloudRefusal::ServerError, "request_by_me"},
                                           GiveRefusal{CloudRefusal::SilentServer, "request_to_me"},
                                           GiveRefusal{CloudRefusal::SilentServer, "request_by_me"},
                                           GiveRefusal{CloudRefusal::ReadOnlyJournal, "every"}),
                         [](const auto& info) { return NameOf(info.param.how) + "On_" + info.param.tree; });

TEST_P(RefusedGiveWrites, ARequestIsGivenOnceAndReachesTheAskerOnceTheCloudTakesTheWrites) {
  const CloudPath mine{"request_to_me", kHazel, "g"}, asked{"request_by_me", kBao, "g"};
  Tree().Write(mine, online::GiftRequest{"g", kBao, "Bao Bamboo", "Coins", 1}.ToJson());
  Tree().Write(asked, online::GiftRequest{"g", kHazel, "Hazel Hopper", "Coins", 1}.ToJson());
  PlayRefusing(kHazel, GetParam().tree);
  if (IsSkipped()) return;
  OpenGifts("RequestsToMeTab");
  Tap("Give");
  SendNotice("Hazel Hopper gave you 250 Coins");
  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit == 2 ? "after a restart" : "on a visit");
    game->Wait(1);
    if (visit == 2) PlayRefusing(kHazel, GetParam().tree);
    OpenGifts("RequestsToMeTab");
    // Which write is refused decides whether the giver's copy is still in the cloud. If it is, its
    // row must read as granted; if not, there must be no row. Either way Give is not offered
    // again.
    const bool listed = CloudNode(mine) != json();
    EXPECT_EQ(game->Sees("RequestToMeItem/Granted"), listed);
    EXPECT_FALSE(game->Sees("Give"));
    EXPECT_EQ(StoredRecord()["Coins"], 750);
    if (visit == 0) Shot("gifts_given_waiting");
    CloseGifts();
  }
  // Whichever of the two is refused, the asker's copy still reads 0, so Bao is not offered the
  // gift before both writes can go out.
  EXPECT_EQ(CloudNode(asked)["Status"], 0);

  // The cloud answers again: the writes go out in this run, once the failures have stopped for a while.
  LiftRefusal();
  // Reopening the list at once could fall into the time in which the database still counts as
  // failing, so the settle time is waited out first.
  game->Wait(CloudDatabase::kSettleSeconds);
  OpenGifts("RequestsToMeTab");
  WaitUntil("the cloud to take the writes", [&] { return CloudNode(asked)["Status"] == 1; });
  EXPECT_EQ(CloudNode(mine), json());
  EXPECT_EQ(StoredRecord()["pendingCloudWrites"], json::array());
  EXPECT_EQ(StoredRecord()["Coins"], 750);

  PlayAs(kBao);
  OpenGifts("MyRequestsTab");
  EXPECT_EQ(game->Text("MyRequestItem/Name"), "Hazel Hopper gave you 250 Coins");
  Tap("Collect");
  EXPECT_EQ(StoredRecord()["Coins"], 1250);
}

// A give whose answer was lost on the way goes out again at the next start, but only while the friend's
// copy still holds what it replaces: sent over the friend's collect, it would offer the gift anew.
struct LostAnswer {
  const char* what;
  bool plainServer;
};

void PrintTo(const LostAnswer& lost, std::ostream* out) {
  *out << lost.what << (lost.plainServer ? " to a server without conditions" : "");
}

// The server does the write and then reports a failure, so the game cannot know that the gift has
// arrived and keeps the write for later.
class LostGiveAnswers : public Gifts, public ::testing::WithParamInterface<LostAnswer> {
 protected:
  LostGiveAnswers() {
    UseCloud(CloudRefusal::ServerError);
    // Such a server knows no conditional writes, so the game cannot leave the comparison with the
    // old value to it.
    server->plainOnly = GetParam().plainServer;
  }

  // The cloud takes the writes to Bao's list and answers as if it had not.
  void LoseAnswers() {
    server->answer = [this](const HttpRequest& request) {
      // The request is carried out before the answer is chosen: the write stays in the tree
      // although a 500 goes back. Reads, and writes outside Bao's list, get their true answer.
      const HttpAnswer answer = server->AsDatabase(request);
      const bool lost = request.method != "GET" && request.target.starts_with("/request_by_me/" + kBao + "/");
      return lost ? HttpAnswer{500, R"({"error":"lost"})"} : answer;
    };
  }
};

INSTANTIATE_TEST_SUITE_P(Clouds, LostGiveAnswers,
                         ::testing::Values(LostAnswer{"Give", false}, LostAnswer{"GiveBack", false},
                                           LostAnswer{"Give", true}, LostAnswer{"GiveBack", true}),
                         [](const auto& info) {
                           return std::string(info.param.what) +
                                  (info.param.plainServer ? "ToAPlainServer" : "");
                         });

TEST_P(LostGiveAnswers, AreSentAgainOnlyWhileTheFriendsCopyHoldsWhatTheyReplace) {
  const bool give = std::string_view(GetParam().what) == "Give";
  if (give) {
    Tree().Write({"request_to_me", kHazel, "g"},
                 online::GiftRequest{"g", kBao, "Bao Bamboo", "Coins", 1}.ToJson());
    Tree().Write({"request_by_me", kBao, "g"},
                 online::GiftRequest{"g", kHazel, "Hazel Hopper", "Coins", 1}.ToJson());
  } else {
    // For a give back the gift must already be collected, hence status 2; tier 1 makes it 250
    // coins like the request above.
    Put({"request_by_me", kHazel}, "g", "Coins", 1, 2);
  }
  SwitchToDevice(kHazel);
  Launch();
  LoseAnswers();
  WaitForScene("Map");
  OpenGifts(give ? "RequestsToMeTab" : "MyRequestsTab");
  Tap(give ? "Give" : "GiveBack");
  SendNotice("Hazel Hopper gave you 250 Coins");
  game->Wait(1);
  EXPECT_EQ(StoredRecord()["Coins"], 750);
  EXPECT_EQ(StoredRecord()["pendingCloudWrites"].size(), 1u) << "an answer lost is no answer";
  // Hazel's game ends before the cloud answers properly again. Otherwise it could send the write
  // anew before Bao collects, and the case under test would not arise.
  Quit();

  LiftRefusal();
  PlayAs(kBao);
  OpenGifts("MyRequestsTab");
  Tap("Collect");
  game->Wait(1);
  EXPECT_EQ(StoredRecord()["Coins"], 1250);
  const json collected = CloudNode({"request_by_me", kBao});

  PlayAs(kHazel);
  WaitUntil("the write to be settled", [&] { return StoredRecord()["pendingCloudWrites"].empty(); });
  // Hazel's second sending must leave Bao's list exactly as the collect left it. With the gift
  // back at granted, it could be collected once more.
  EXPECT_EQ(CloudNode({"request_by_me", kBao}), collected);
  EXPECT_TRUE(log.Contains("is settled: its node holds what it would replace no more"));

  // Bao's reinstall finds the gift collected.
  PrepareDevice(kBao, Veteran(kBao), kBao);
  StartOnMap();
  OpenGifts("MyRequestsTab");
  EXPECT_TRUE(game->Sees("MyRequestItem/Collected"));
  EXPECT_FALSE(game->Sees("Collect"));
  EXPECT_EQ(Player().Coins, 1000);
}

// A server that answers writes oddly and applies none of them: a 412 to a conditional write, though its node
// holds what the write replaces, carrying that node or an error of its own, or a 200 with a page of its own,
// with nothing, or with an error of its own in JSON. No such answer settles a payment's write, nor the
// grant's clearing that the start's upload carries: each waits, paid once, until the server takes it.
enum class OddAnswer { UnchangedPrecondition, PreconditionError, Page, NoBody, JsonError };

std::string NameOf(OddAnswer odd) {
  switch (odd) {
    case OddAnswer::UnchangedPrecondition:
      return "Precondition";
    case OddAnswer::PreconditionError:
      return "PreconditionError";
    case OddAnswer::Page:
      return "Page";
    case OddAnswer::NoBody:
      return "NoBody";
    case OddAnswer::JsonError:
      break;
  }
  return "JsonError";
}

void PrintTo(OddAnswer odd, std::ostream* out) { *out << NameOf(odd); }

class OddWriteAnswers : public Gifts, public ::testing::WithParamInterface<OddAnswer> {
 protected:
  OddWriteAnswers() { UseCloud(CloudRefusal::ServerError); }

  void PlayAnsweredOddly() {
    SwitchToDevice(kHazel);
    Launch();
    server->answer = [this](const HttpRequest& request) {
      // Reads are answered properly, so the lists load and the game has no reason to think itself
      // offline; only its writes meet the odd answers.
      if (request.method == "GET") return server->AsDatabase(request);
      switch (GetParam()) {
        case OddAnswer::UnchangedPrecondition: {
          // A 412 makes sense only for a write that carries a condition, so one without is carried
          // out as usual.
          if (request.Header("if-match").empty()) return server->AsDatabase(request);
          // Reads the node with its ETag and sends that back as the 412. The answer thus shows the
          // very value that the write was to replace, which proves that the write was not done and
          // must stay in the queue.
          HttpRequest read{
              .method = "GET", .target = request.target, .headers = {{"x-firebase-etag", "true"}}};
          HttpAnswer held = server->AsDatabase(read);
          held.status = 412;
          return held;
        }
        case OddAnswer::PreconditionError:
          if (request.Header("if-match").empty()) return server->AsDatabase(request);
          return HttpAnswer{412, R"({"error":"Precondition failed"})"};
        case OddAnswer::Page:
          return HttpAnswer{200, "<html>Log in to the hotel's network</html>"};
        case OddAnswer::NoBody:
          break;
        case OddAnswer::JsonError:
          return HttpAnswer{200, R"({"error":"Service temporarily unavailable"})"};
      }
      return HttpAnswer{200, ""};
    };
    WaitForScene("Map");
  }
};

INSTANTIATE_TEST_SUITE_P(Clouds, OddWriteAnswers,
                         ::testing::Values(OddAnswer::UnchangedPrecondition, OddAnswer::PreconditionError,
                                           OddAnswer::Page, OddAnswer::NoBody, OddAnswer::JsonError),
                         [](const auto& info) { return NameOf(info.param); });

TEST_P(OddWriteAnswers, SettleNoWriteOfAPayment) {
  const CloudPath collected{"request_by_me", kHazel, "a", "Status"},
      asked{"request_by_me", kBao, "b", "Status"}, mine{"request_to_me", kHazel, "b"},
      mode{"fb_users", kHazel, "TypeOfCoinCurrencySupport"};
  // The cloud's profile carries a grant of 500 coins, paid at the start and then cleared by
  // setting the mode to 0. As that clearing fails too, the next start meets the same grant again.
  Tree().Write(
      {"fb_users", kHazel},
      Veteran(kHazel, {{"TypeOfCoinCurrencySupport", 2}, {"AmountOfCoinsGivenByAdmin", 500}}).dump());
  // Three payments follow, one of each sort: `a` is collected, `c` is given back and `b` is given
  // to Bao.
  Put({"request_by_me", kHazel}, "a", "Coins", 2, 1);
  Put({"request_by_me", kHazel}, "c", "Coins", 1, 2);
  Tree().Write(mine, online::GiftRequest{"b", kBao, "Bao Bamboo", "Coins", 1}.ToJson());
  Tree().Write({"request_by_me", kBao, "b"},
               online::GiftRequest{"b", kHazel, "Hazel Hopper", "Coins", 1}.ToJson());
  PlayAnsweredOddly();
  EXPECT_EQ(Player().Coins, 1500);
  OpenGifts("MyRequestsTab");
  Tap("MyRequestItem[1]/Granted/Collect");
  Tap("MyRequestItem[2]/Collected/GiveBack");
  SendNotice("Hazel Hopper gave you 250 Coins");
  OpenGifts("RequestsToMeTab");
  Tap("Give");
  SendNotice("Hazel Hopper gave you 250 Coins");
  // Long enough for the queue to try again twice.
  game->Wait(20);
  // 1000 + 500 from the grant, + 500 for `a`, - 250 for `c` and - 250 for `b` makes 1500 again.
  EXPECT_EQ(StoredRecord()["Coins"], 1500);
  EXPECT_EQ(CloudNode(collected), 1);
  EXPECT_EQ(CloudNode(asked), 0);
  EXPECT_EQ(CloudNode({"request_by_me", kBao}).size(), 1u) << "the gift given back is not there yet";
  // One write each at the least for the collect, the give back and the give. An answer taken for a
  // success would have removed its write from the list.
  EXPECT_GE(StoredRecord()["pendingCloudWrites"].size(), 3u) << "an odd answer is no answer";

  // Started again while the server still answers so: nothing is paid twice.
  PlayAnsweredOddly();
  EXPECT_EQ(Player().Coins, 1500) << "the grant is not given again";
  OpenGifts("MyRequestsTab");
  EXPECT_FALSE(game->Sees("Granted/Collect"));
  CloseGifts();

  // The server answers as it should: every write goes out, once.
  LiftRefusal();
  PlayAs(kHazel);
  WaitUntil("the writes to go out", [&] { return StoredRecord()["pendingCloudWrites"].empty(); });
  EXPECT_EQ(CloudNode(collected), 2);
  EXPECT_EQ(CloudNode(asked), 1);
  EXPECT_EQ(CloudNode(mine), json());
  // Bao's list now holds his own request `b` and the gift given back, one node each. A write sent
  // twice under a new id would show as a third.
  EXPECT_EQ(CloudNode({"request_by_me", kBao}).size(), 2u);
  EXPECT_EQ(CloudNode(mode), 0);
  EXPECT_EQ(Player().Coins, 1500);
}

}  // namespace
}  // namespace bingo::testing
