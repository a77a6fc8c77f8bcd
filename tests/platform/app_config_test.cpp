/*
 * Builds a config from a built-in JSON text and an overriding one, then reads it by dotted paths.
 * Objects merge key by key at each depth, while a value of another kind is dropped with a warning
 * that names its path.
 */
#include "platform/services/app_config.h"

#include <gmock/gmock.h>

#include "support/run_test.h"

namespace bingo {
namespace {

using AppConfigTest = testing::RunTest;

constexpr const char* kBuiltIn =
    R"({"cloud": {"file": "", "timeout": 10}, "ads": {"testDevices": [], "units": {"Coins": "free-coins"}}})";

TEST_F(AppConfigTest, OverridesKeyByKeyAndAddsNewKeys) {
  const AppConfig config(kBuiltIn,
                         R"({"cloud": {"url": "http://127.0.0.1:9", "file": "my.db", "timeout": null},
                                      "ads": {"testDevices": ["phone"]}})");
  EXPECT_EQ(config.Text("cloud.url"), "http://127.0.0.1:9");
  EXPECT_EQ(config.Text("cloud.file"), "my.db");
  // The -1 is the caller's fallback: getting it instead of 10 shows that the built-in value is
  // gone.
  EXPECT_EQ(config.Number("cloud.timeout", -1), -1) << "null removes";
  EXPECT_EQ(config.Texts("ads.testDevices"), std::vector<std::string>{"phone"});
  // The override has "ads" but no "units", so the built-in entry must survive the merge.
  EXPECT_EQ(config.Text("ads.units.Coins"), "free-coins");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AppConfigTest, AnOverrideOfAnotherKindIsNamedAndTheBuiltInOneKept) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"cloud": 5})", R"("cloud" is a number where an object is expected)"},
      {R"({"cloud": {"timeout": "soon"}})", R"("cloud.timeout" is text where a number is expected)"},
      {R"({"ads": {"testDevices": "phone"}})", R"("ads.testDevices" is text where a list is expected)"},
      {R"({"ads": {"units": {"Coins": {"id": 1}}}})", R"("ads.units.Coins" is an object where text is)"},
  };
  for (const auto& [overrides, warning] : cases) {
    // A new capture for each case, opened before the config is built, so that an earlier case's
    // warning cannot satisfy this one.
    const testing::LogCapture caught;
    const AppConfig config(kBuiltIn, overrides);
    EXPECT_TRUE(caught.Contains(warning)) << overrides;
    // With "cloud" overridden by 5, the whole built-in object stays, so its timeout is still 10.
    EXPECT_EQ(config.Number("cloud.timeout", -1), 10) << overrides;
    EXPECT_EQ(config.Text("ads.units.Coins"), "free-coins") << overrides;
  }
}

}  // namespace
}  // namespace bingo
