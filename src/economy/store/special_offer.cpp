/*
 * Keeps the offer in three settings: whether it is shown, when its window ends and when it was
 * last claimed. The start is not stored but worked out as twelve hours before the end.
 */
#include "economy/store/special_offer.h"

#include <algorithm>

#include "core/common/text_forms.h"
#include "platform/engine/log.h"
#include "platform/services/settings_store.h"

namespace bingo::economy::special_offer {
namespace {

constexpr char kShowKey[] = "ShowOffer";
constexpr char kEndKey[] = "SpecialOffer";
constexpr char kClaimKey[] = "LastTimeSpecialOfferBought";
constexpr double kWindowSeconds = 12 * 3600;
constexpr DateTime kNever;

// A missing or unreadable time becomes kNever, which lies before any real now, so the window
// counts as over.
DateTime Stored(const char* key) { return core::DecodeTimestamp(Settings().GetString(key)).value_or(kNever); }

void SetShown(bool shown) {
  Settings().SetInt(kShowKey, shown);
  Settings().Flush();
}

}  // namespace

bool IsOnShow(DateTime now) {
  if (IsClaimed() || now > Stored(kEndKey)) SetShown(false);
  return Settings().GetInt(kShowKey) > 0;
}

bool Offer(DateTime now) {
  if (IsClaimed()) return false;
  // An open window keeps its end, so repeated calls do not extend it.
  if (Stored(kEndKey) <= now) {
    Log::Info("Timer scheduled");
    Settings().SetString(kEndKey, core::EncodeTimestamp(now.AddSeconds(kWindowSeconds)));
    SetShown(true);
  }
  return true;
}

bool IsClaimed() {
  const DateTime claim = Stored(kClaimKey), end = Stored(kEndKey);
  Log::Info("Last time claimed {}", claim.ticks);
  // For a window ending at 20:00, a claim from 8:00 to 20:00 counts, both ends included.
  return claim != kNever && end != kNever && claim >= end.AddSeconds(-kWindowSeconds) && claim <= end;
}

void Claim(DateTime now) {
  Settings().SetString(kClaimKey, core::EncodeTimestamp(now));
  SetShown(false);
}

std::string TimeLeftText(DateTime now) {
  // Past the end this stays at 0 and the text reads 00:00:00.
  const std::int64_t left =
      std::max<std::int64_t>(0, Stored(kEndKey).ticks - now.ticks) / DateTime::kTicksPerSecond;
  return fmt::format("{:02}:{:02}:{:02}", left / 3600 % 24, left / 60 % 60, left % 60);
}

}  // namespace bingo::economy::special_offer
