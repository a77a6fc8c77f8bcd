/*
 * Feeds small fixed inputs to the online rules and compares the results with exact expectations.
 * Values go through their JSON text and back, gifts and friends are parsed from raw text, and
 * versions and catalogue names are looked up directly. Bad input is met in different ways: a
 * version throws, a gift or person comes back empty, and an unknown catalogue name gives -1 or no
 * tier.
 */
#include <cmath>

#include "core/data/json_view.h"
#include "online/cloud/value_forms.h"
#include "online/cloud/version_gate.h"
#include "online/gifts/gift_catalogue.h"
#include "online/gifts/gift_request.h"
#include "online/social/social_reply.h"
#include "support/run_test.h"

namespace bingo::online {
namespace {

using OnlineRules = testing::RunTest;

TEST_F(OnlineRules, ValuesTakeTheirCloudForms) {
  EXPECT_EQ(ValueForm(std::vector<int>{3, 0, -1}), "[3,0,-1]");
  EXPECT_EQ(ValueForm(std::vector<int>{}), "[]");
  EXPECT_EQ(ValueForm(std::vector<bool>{true, false}), "[true,false]");
  // JSON has no NaN, so it is written as 0; whole floats lose their fraction, and 0.54901963 keeps
  // the digits needed to read back.
  EXPECT_EQ(ValueForm(std::vector<float>{0.5f, 1, 0.54901963f, NAN}), "[0.5,1,0.54901963,0]");
}

// A restored colour must equal the stored one exactly, or no colour shows as chosen.
TEST_F(OnlineRules, EveryColourChannelReadsBackExactly) {
  std::vector<float> channels;
  for (int r = 0; r <= 255; ++r) channels.push_back(static_cast<float>(r) / 255.0f);
  for (const float channel : channels) {
    EXPECT_EQ(core::JsonView::Parse(ValueForm(channel), "channel").As<float>(), channel)
        << ValueForm(channel);
  }
  EXPECT_EQ(core::JsonView::Parse(ValueForm(channels), "channels").As<std::vector<float>>(), channels);
}

TEST_F(OnlineRules, VersionsCompareAsDecimalNumbers) {
  EXPECT_TRUE(NeedsUpdate("1.5", "1.4"));
  // As decimals 1.5 is above 1.10; compared part by part, 10 would beat 5 and no update would be
  // asked for.
  EXPECT_TRUE(NeedsUpdate("1.5", "1.10"));
  EXPECT_FALSE(NeedsUpdate("1.4", "1.4"));
  for (const char* text : {"1.0.3", "1,5", ""}) EXPECT_THROW(NeedsUpdate(text, "1.0"), std::invalid_argument);
}

TEST_F(OnlineRules, AGiftIsStoredInItsKeyOrderAndUnusableOnesAreRefused) {
  const std::string text =
      R"({"GiftId":"k","FriendFbId":"7","FriendName":"Bao","GiftItem":"Gems","Amount":2,"Status":1})";
  // The whole text is compared, so a changed member order fails just as a lost value does.
  EXPECT_EQ(GiftRequest::FromJson(text).value().ToJson(), text);
  for (const char* bad :
       {R"({"Status":1})", R"({"GiftId":"","FriendFbId":"7"})", R"({"GiftId":"k","FriendFbId":"a/b"})",
        R"({"GiftId":5,"FriendFbId":"7"})", "[1]", "3", "{"}) {
    EXPECT_FALSE(GiftRequest::FromJson(bad)) << bad;
  }
  // 4294967297 is 2^32 + 1: cut to 32 bits it would become 1, so an out-of-range status must not
  // pass for a granted gift.
  EXPECT_NE(GiftRequest::FromJson(R"({"GiftId":"k","FriendFbId":"7","Status":4294967297})").value().Status,
            GiftStatus::Granted);
}

TEST_F(OnlineRules, TheCatalogueKnowsItsItemsAndTiersOnly) {
  const GiftCatalogue& catalogue = GiftCatalogue::Get();
  // Letter case, doubled spaces and a trailing space make no difference to the lookup.
  EXPECT_EQ(catalogue.GetPowerupId("Powerup  treasure CHEST "), 2);
  EXPECT_EQ(catalogue.GetPowerupId("Golden Ticket"), -1);
  EXPECT_TRUE(catalogue.TierOf("Lucky Candle", 2));
  EXPECT_FALSE(catalogue.TierOf("Coins", 3));
  EXPECT_FALSE(catalogue.TierOf("Gems", -1));
  EXPECT_FALSE(catalogue.TierOf("", 0));
}

TEST_F(OnlineRules, PeopleWithoutAUsableIdAreLeftOut) {
  const auto friends = FriendsOf(
      R"({"data":[{"id":7,"name":"Bao","picture":{"data":{"url":"u"}}},{"id":"../x"},{"name":"No id"},4,{"id":"8","picture":3}]})");
  // Of five entries, 7 and "8" stay: a numeric id becomes text, and a malformed picture does not
  // cost a friend their place.
  ASSERT_EQ(friends.size(), 2u);
  EXPECT_EQ(friends[0].id + friends[0].name + friends[0].pictureUrl, "7Baou");
  EXPECT_TRUE(FriendsOf("garbage").empty());
  EXPECT_FALSE(PersonOf(SocialResult{.rawResult = R"({"id":"","name":"Nobody"})"}));
  EXPECT_FALSE(PersonOf(SocialResult{}));
}

}  // namespace
}  // namespace bingo::online
