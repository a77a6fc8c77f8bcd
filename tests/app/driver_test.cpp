/*
 * Runs the driver in this process, with text commands going in and JSON answers coming out. One
 * group of tests works on a small scene with a disabled, a hidden and a covered button, a text
 * field and a list. The last test plays the real game from an empty folder several times and
 * compares the whole transcripts.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "platform/engine/engine.h"
#include "support/temp_folder.h"

namespace bingo::drive {
namespace {

using ::testing::HasSubstr;

class DriverTest : public ::testing::Test {
 protected:
  DriverTest() {
    game.engine().OpenSceneFromText("Test", R"(import QtQuick; import "../widgets"
      Item {
        Button { objectName: "Off"; interactable: false }
        Button { objectName: "Hidden"; visible: false }
        Button { objectName: "Under"; y: 100 }
        Item { objectName: "Lid"; y: 100; width: 300; height: 92; Shield {} }
        TextInput { objectName: "Field"; y: 200; width: 300; height: 60 }
        ScrollView { objectName: "List"; y: 300; width: 300; height: 300
          Repeater { model: 20; Button { objectName: "Row"; onClicked: text = "pressed" } } }
      })");
  }

  // The parse throws on anything but valid JSON, so every command run through here also checks the
  // form of its answer.
  nlohmann::json Run(std::string_view line) { return nlohmann::json::parse(RunCommand(game, line)); }

  testing::TempFolder data;
  Driver game{{.dataDir = data.path(), .width = 375, .height = 667, .offline = true}};
};

TEST_F(DriverTest, TapsScrollToTheirTargetAndDragsAndKeysArrive) {
  // Row[20] is the last of the twenty rows, below the visible part of the list, so a tap has to
  // scroll first.
  const int before = game.See("Row[20]").y;
  EXPECT_TRUE(game.CanTap("Row[20]"));
  EXPECT_EQ(game.See("Row[20]").y, before) << "looking does not scroll";
  EXPECT_EQ(Run("tap List/Row[20]")["ok"], true);
  EXPECT_EQ(game.Text("Row[20]"), "pressed");

  const int scrolled = game.See("Row[20]").y;
  Run("drag 0 100 List");
  // Dragging down by 100 moves the rows down; half of that is enough to pass.
  EXPECT_GT(game.See("Row[20]").y, scrolled + 50);
  EXPECT_EQ(game.Text("Row[19]"), "") << "a drag is not a tap";

  Run("tap Field");
  Run("type héllo there");
  EXPECT_EQ(game.Text("Field"), "héllo there");
}

TEST_F(DriverTest, ABadCommandIsAnsweredAndTheDriverGoesOn) {
  // The byte \xff is not valid UTF-8, yet the answer to it must still parse as JSON.
  const std::pair<const char*, const char*> cases[] = {
      {"", "unknown command"},
      {"dance \xff", "unknown command"},
      {"wait", "missing"},
      {"wait soon", "not a number"},
      {"wait -1", "not a number"},
      {"clock nan", "not a number"},
      {"tap Off", "disabled"},
      {"tap Hidden", "no visible node"},
      {"tap Under", "covered by Lid"},
      {"tap Row", "no visible node"},
      {"shot /no/such/folder.png", "cannot write"},
  };
  for (const auto& [line, error] : cases) {
    const auto reply = Run(line);
    EXPECT_EQ(reply["ok"], false) << line;
    EXPECT_THAT(reply.value("error", ""), HasSubstr(error)) << line;
  }
  const DateTime before = Calendar::UtcNow();
  Run("clock 3600");
  EXPECT_EQ(Run("wait 2")["ok"], true);
  // Exactly 3600 + 2: the calendar moves by the commands and not by the time that the test takes.
  EXPECT_EQ(Calendar::UtcNow().SecondsSince(before), 3602);
}

// Into a round, which draws from every random source and the calendar.
std::string PlayAWhile(std::optional<std::uint32_t> seed) {
  // A new folder for each run, or the second would start from the first one's saved record.
  const testing::TempFolder folder;
  Driver game{{.dataDir = folder.path(), .seed = seed}};
  std::vector<std::string> lines = {"wait 6", "tap Layer", "wait 2", "tap Collect", "wait 3"};
  // The welcome's six pages.
  for (int page = 0; page < 6; ++page) lines.insert(lines.end(), {"tap Layer", "wait 1.5"});
  lines.insert(lines.end(), {"tap City0", "wait 2", "tap Play", "wait 60", "tree", "sounds", "record"});
  std::string answers;
  for (const std::string& line : lines) answers += RunCommand(game, line) + "\n";
  return answers;
}

TEST(Driving, TheSameSeedCalendarAndCommandsGiveTheSameAnswers) {
  const std::string first = PlayAWhile(std::nullopt);
  EXPECT_THAT(first, HasSubstr(R"("scene":"Level1")"));
  // Two runs that fail alike would also be equal, so the first must reach the level without a
  // refused command.
  EXPECT_THAT(first, ::testing::Not(HasSubstr(R"("ok":false)")));
  // Compared as a bool, so a failure does not print both long transcripts.
  EXPECT_TRUE(PlayAWhile(std::nullopt) == first);
  EXPECT_FALSE(PlayAWhile(2) == first) << "the seed is not used";
}

}  // namespace
}  // namespace bingo::drive
