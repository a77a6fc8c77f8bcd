/*
 * Plays offline rooms through the engine loop and checks what the client hears, in which order and
 * when. The scene joins an OfflineServer and an Appwarp client with a ScriptedRound, which records
 * the calls it receives and can run a reaction inside them. Tests send requests through the client
 * and move time on with Wait. Heard looks at the record without changing it, while Take empties
 * it, so a test that needs both must call Heard first.
 */
#include <fmt/ranges.h>

#include <set>

#include "core/common/game_stats.h"
#include "core/config/game_config.h"
#include "core/record/player_profile.h"
#include "platform/engine/scene.h"
#include "room/client/appwarp.h"
#include "room/components.h"
#include "scripted_round.h"
#include "support/engine_test.h"

namespace bingo::room {
namespace {

using Call = ScriptedRound::Call;

constexpr double kBall = 8.25;
// A wait ends on a frame.
constexpr double kFrames = 2.1 / 60;

class RoomTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    core::PlayerProfile::Create("G_test")->CheckForTransfer();
    // The scene text names scripts by type, so the types must be registered before Open.
    RegisterComponents(registry);
    registry.Add<ScriptedRound>("ScriptedRound");
    Open(R"(Item { Script { type: "OfflineServer" } }
            Item { Script { type: "Appwarp" } Script { type: "ScriptedRound" } })");
    round = Scene::Find<ScriptedRound>();
    client = Scene::Find<Appwarp>();
  }

  void Buy(int tickets) {
    client->RequestTicket(tickets);
    Scene::Find<OfflineServer>()->SetPlayerReady();
  }

  // Buys, and stops just after "start_game".
  void StartRound(int tickets) {
    // The room opens after about one second, and purchases made earlier are ignored.
    Wait(1.5);
    Buy(tickets);
    Wait(1);
    round->calls.clear();
  }

  void Throw(const std::string& call) {
    round->reactions[call] = [] { throw std::runtime_error("broken"); };
  }

  // The calls since the last time: "time joined start", or with their arguments "time(0) joined(7,6)".
  std::string Take(bool withArguments = false) {
    std::vector<std::string> words;
    // The exchange leaves an empty record behind, so the next Take starts where this one ended.
    for (const Call& call : std::exchange(round->calls, {})) {
      const bool bare = !withArguments || call.args.empty();
      words.push_back(bare ? call.name : fmt::format("{}({})", call.name, fmt::join(call.args, ",")));
    }
    return fmt::to_string(fmt::join(words, " "));
  }

  std::vector<Call> Heard(std::string_view name) const {
    std::vector<Call> heard = round->calls;
    std::erase_if(heard, [name](const Call& call) { return call.name != name; });
    return heard;
  }

  // Daubs every called ball on every ticket, from inside "next_ball".
  void DaubEverything() {
    round->reactions["ball"] = [this] {
      // A call is recorded before its reaction runs, so the last entry is the ball being
      // announced.
      const int number = round->calls.back().args[0];
      // Ball 31 gives suite 2, so it is looked up in COL_N.
      const int suite = (number - 1) / 15;
      const ParamValues& held = round->tickets;
      const auto& columns =
          *std::array{&held.COL_B, &held.COL_I, &held.COL_N, &held.COL_G, &held.COL_O}[suite];
      for (int ticket = 0; ticket < held.TICKET_COUNT; ++ticket) {
        for (int row = 0; row < 5; ++row) {
          if (columns[ticket][row] == number) client->RequestStrikeNumber(ticket, suite, row, number, false);
        }
      }
    };
  }

  Ref<ScriptedRound> round;
  Ref<Appwarp> client;
};

TEST_F(RoomTest, AWholeRoundComesInOrderAndOnTime) {
  Wait(4.5);
  EXPECT_NEAR(round->calls.at(0).time, 1, kFrames);
  EXPECT_NEAR(round->calls.at(2).time - round->calls[0].time, 1.11, 1.5 * kFrames);
  // Without a purchase the countdown only repeats time(1) and no round starts.
  EXPECT_EQ(Take(true), "reset room(1,15,0) time(1) time(1) time(1)");
  client->RequestGameState();
  EXPECT_EQ(Take(true), "state(2)");

  Buy(3);
  EXPECT_EQ(Take(), "joined tickets");
  Wait(1);
  const std::vector<Call> opening = round->calls;
  ASSERT_EQ(Take(), "time joined start joined");
  const Call& start = opening[2];
  EXPECT_EQ(opening[0].args[0], 0);
  EXPECT_EQ(opening[0].time, opening[3].time);
  EXPECT_EQ(round->availableBingos, 15);
  EXPECT_TRUE(start.args[1] >= 17 && start.args[1] <= 20) << start.args[1];
  // The joined call repeats two counts of the start call in the opposite order.
  EXPECT_EQ(opening[3].args, (std::vector{start.args[2], start.args[1]}));

  Wait(2.5);
  EXPECT_EQ(round->label, "1 Number Called");
  // Fourteen intervals separate the 15 balls and one more follows the last, with a second to
  // spare.
  Wait(15 * kBall + 1);
  EXPECT_EQ(round->label, "15 Numbers Called");

  const std::vector<Call> balls = Heard("ball");
  ASSERT_EQ(balls.size(), 15u);
  std::set<double> claimTimes;
  for (const Call& claim : Heard("remaining")) {
    EXPECT_EQ(claim.args[0] + claim.args[1], 15);
    claimTimes.insert(claim.time);
  }
  EXPECT_GE(*claimTimes.begin(), balls[4].time);
  // The end is heard twice, first together with the last ball and again one interval later; the
  // later one is measured.
  EXPECT_NEAR(Heard("over").back().time - balls.back().time, kBall, kFrames);

  // Which balls bring claims is random, so the expected order is built from the claim times. A
  // claim comes just before the ball of the same moment, and the sixth ball closes the room.
  std::string expected;
  for (int count = 1; count <= 15; ++count) {
    const Call& ball = balls[count - 1];
    EXPECT_EQ(ball.args[1], count);
    // The first ball comes 2.5 seconds after the start, so the third is due at 2.5 + 2 * 8.25 = 19
    // seconds.
    EXPECT_NEAR(ball.time, count == 1 ? start.time + 2.5 : balls[count - 2].time + kBall, kFrames);
    if (count == 15) expected += "remaining over ";
    if (count < 15 && claimTimes.contains(ball.time)) expected += "remaining ";
    expected += count == 6 ? "ball closed joined " : "ball ";
  }
  EXPECT_EQ(Take(), expected + "over time");

  // The player is now a spectator without tickets.
  client->RequestInstantBingo(0);
  client->RequestStrikeNumber(0, 0, 0, 1, true);
  EXPECT_EQ(Take(), "");
}

TEST_F(RoomTest, ATutorialGameBuysInsideRoomStartAndWinsOnTheTenthBall) {
  core::GameStats::TutorialGame = true;
  core::PlayerProfile::Instance->TotalGames = 1;
  // The purchase is made while the client is still handling a call from the room, so the server
  // must cope with being called back.
  round->reactions["buy"] = [this] { Buy(4); };
  Wait(2.5);
  EXPECT_EQ(Take(), "reset buy joined tickets time joined start joined");

  DaubEverything();
  // The first argument of "flash" is the ticket, which is claimed at once.
  round->reactions["flash"] = [this] { client->RequestBingoCheck(round->calls.back().args[0]); };
  // The tenth ball follows the first by nine intervals, so this ends at 76.75 seconds.
  Wait(2.5 + 9 * kBall);
  ASSERT_EQ(Heard("result").size(), 1u);
  const Call result = Heard("result")[0];
  EXPECT_EQ(result.time, Heard("ball").at(9).time);
  EXPECT_EQ(result.args[0], 1);
  EXPECT_TRUE(round->tickets.WinningTicket.at(result.args[1]));
  EXPECT_EQ(round->tickets.KeyValue.at(result.args[1]), Heard("ball")[9].args[0]);
  EXPECT_EQ(result.args[4], static_cast<int>(BingoSuccessType::CORNERS));
  // These calls nest: the daub is made inside "ball" and the claim inside "flash", so all of them
  // are heard before the ball's handling is over.
  EXPECT_NE(Take().find("ball strike flash result remaining"), std::string::npos);
}

TEST_F(RoomTest, TheCityDecidesTheChanceOfWinning) {
  // The first two games have a fixed plan that ignores the chance, so the city counts only from
  // here on.
  core::PlayerProfile::Instance->TotalGames = 2;
  core::PlayerProfile::Instance->SetCurrentCityClicked(0);
  Wait(1.5);
  for (const bool wins : {false, true}) {
    core::GameConfig::Instance->allCityModels.at(0).BingoWinPercentage = wins ? 1000 : 0;
    // Asking again replaces the tickets, so both chances can be tried in one room.
    client->RequestTicket(4);
    EXPECT_EQ(round->tickets.WinningTicket, std::vector<bool>(4, wins));
  }
}

TEST_F(RoomTest, ClaimsAreJudgedAndCounted) {
  StartRound(3);
  // No cell is struck yet, so the claim fails and no bingo is taken: there is no "remaining" call.
  client->RequestBingoCheck(0);
  EXPECT_EQ(Take(true), "result(0,0,0,-1,0)");
  client->RequestInstantBingo(1);
  EXPECT_EQ(Take(true), "result(1,1,0,0,0) remaining(14,1)");

  // The number is on the ticket but no ball has been called, so the strike is answered with 0.
  client->RequestStrikeNumber(2, 1, 4, round->tickets.COL_I[2][4], false);
  // With true as the last argument, cells are struck without a called number and without a reply.
  // The fifth completes the first column, and only then does the flash come, with line type 6.
  for (int row = 0; row < 5; ++row) client->RequestStrikeNumber(2, 0, row, 0, true);
  client->RequestBingoCheck(2);
  EXPECT_EQ(Take(true), "strike(0,2,1,4) flash(2,6) result(1,2,1,1,6) remaining(13,2)");

  // Taking the last bingo ends the round when the ball wait is over; a later claim takes none.
  Wait(3);
  // Two bingos are gone already and these take twelve more, so the next claim gets the fifteenth
  // and last.
  for (int claim = 0; claim < 12; ++claim) client->RequestInstantBingo(0);
  Take();
  client->RequestInstantBingo(0);
  client->RequestInstantBingo(0);
  EXPECT_EQ(Take(true), "result(1,0,1,14,0) remaining(0,15) over result(1,0,1,15,0)");
  Wait(kBall - 0.5);
  EXPECT_EQ(Take(), "over");
}

TEST_F(RoomTest, AClosedRoomHoldsAPurchaseUntilTheNextRound) {
  round->reactions["closed"] = [this] { client->RequestNextMatch(); };
  StartRound(1);
  Wait(2.5 + 5 * kBall);
  const int left = Heard("closed").at(0).args[0];
  // The last two values are the bingos left and the balls called, where a fresh room reports 15
  // and 0.
  EXPECT_EQ(Heard("room").at(0).args, (std::vector{4, left, 6}));
  EXPECT_TRUE(Take().ends_with("ball closed reset room counters joined"));

  client->RequestTicket(4);
  // The missing "tickets" call shows that the purchase is noted but nothing is dealt yet.
  EXPECT_EQ(Take(), "joined");
  // The new schedule's first claims lie in the past, so this round may run to the end of its stream.
  Wait(75 * kBall);
  // The held tickets arrive once the running round is over and before the next countdown.
  EXPECT_NE(Take().find("over tickets time"), std::string::npos);
}

TEST_F(RoomTest, RequestsThatAreEarlyOrOutOfRangeAreIgnored) {
  // Both moments, 0 and 0.5 seconds, lie before the room opens.
  for (const double wait : {0.0, 0.5}) {
    Wait(wait);
    Buy(2);
    client->RequestGameState();
    client->RequestInstantBingo(0);
    client->RequestStrikeNumber(0, 0, 0, 1, false);
  }
  Wait(3);
  EXPECT_EQ(Take(true), "reset room(1,15,0) time(1) time(1)");

  // A valid purchase comes first, so that the requests below fail on their range and not for want
  // of tickets.
  client->RequestTicket(2);
  Take();
  // One step outside either end: at most 4 tickets can be bought, and suites and rows run from 0
  // to 4.
  for (const int bad : {-1, 5}) {
    client->RequestTicket(bad);
    client->RequestBingoCheck(bad);
    client->RequestInstantBingo(bad);
    client->RequestStrikeNumber(bad, 0, 0, 1, false);
    client->RequestStrikeNumber(0, bad, 0, 1, false);
    client->RequestStrikeNumber(0, 0, bad, 1, true);
  }
  EXPECT_EQ(Take(), "");

  Appwarp::username = "stranger";
  client->RequestTicket(1);
  client->RequestInstantBingo(0);
  client->RequestGameState();
  // Another user name may join and ask for the state, but is dealt no tickets and cannot claim.
  EXPECT_EQ(Take(), "joined state");
}

TEST_F(RoomTest, FaultingHandlersDoNotStopTheRound) {
  for (const char* call :
       {"time", "joined", "tickets", "start", "ball", "closed", "strike", "result", "remaining"}) {
    Throw(call);
  }
  round->reactions["room"] = [this] {
    // Only the first room call fails; "reset room" being heard twice shows that the opening is
    // then repeated.
    if (Heard("room").size() == 1) throw std::runtime_error("broken");
  };
  Wait(1.5);
  Buy(1);
  Wait(1);
  EXPECT_EQ(Take(), "reset room reset room joined tickets time joined start");
  client->RequestStrikeNumber(0, 0, 0, 1, false);
  client->RequestInstantBingo(0);
  EXPECT_EQ(Take(), "strike result remaining");
  // One fault from the first "room", five from "joined" to "start", and three from the requests
  // just made.
  expectedFaults = 9;

  Wait(2.5 + 5 * kBall);
  // All calls heard in this stretch have a throwing handler, so each adds one fault. They must be
  // counted before Take empties the record.
  expectedFaults += round->calls.size();
  EXPECT_TRUE(Take().ends_with("ball closed"));
  // The room did not close, so it still deals at once.
  client->RequestTicket(1);
  EXPECT_EQ(Take(), "joined tickets");
  expectedFaults += 2;
  for (const char* line :
       {"Game closing exception: broken", "Strike result exception : broken",
        "Send bingo result exception : broken", "Update remianing bingo exception : broken"}) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
}

TEST_F(RoomTest, NothingIsHeardWhileFrozenOrAfterTheClientsGameOver) {
  StartRound(1);
  Time::SetScale(0);
  // Unfrozen, this would bring three balls, at 2.5, 10.75 and 19 seconds after the start.
  Wait(20);
  Time::SetScale(1);
  EXPECT_EQ(Take(), "");

  // Once the client's own state is over, neither the reply to a request nor further balls get
  // through.
  round->state = core::GameState::GAME_OVER;
  client->RequestGameState();
  Wait(20);
  EXPECT_EQ(Take(), "");
}

TEST_F(RoomTest, OnlyChatFromOthersIsPassedOn) {
  Wait();
  std::vector<std::string> chat;
  Appwarp::MessageRecieved.Add(round.get(),
                               [&](Appwarp*, const ChatEventArgs& said) { chat.push_back(said.Message); });
  // The sender is the player's own name, so this message must be dropped.
  client->onMsg("user_chat", {.CHAT_SENDER = "G_test", .CHAT_MESSAGE = "mine"});
  client->onMsg("user_chat", {.CHAT_SENDER = "pip", .CHAT_MESSAGE = "theirs"});
  client->onMsg("game_leaderboard", {});
  EXPECT_EQ(chat, std::vector<std::string>{"theirs"});
  EXPECT_EQ(Take(), "");
}

}  // namespace
}  // namespace bingo::room
