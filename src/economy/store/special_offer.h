// The store's special offer: one rewarded advertisement within a window of twelve hours. Kept in the settings
// store.
#pragma once

#include <string>

#include "platform/engine/date_time.h"

namespace bingo::economy::special_offer {

// Whether a window is open and unclaimed. One that is not is put away.
bool IsOnShow(DateTime now);
// Opens a window unless one is open or the last one was claimed. Answers whether there is an offer.
bool Offer(DateTime now);
bool IsClaimed();
void Claim(DateTime now);
// "11:59:59"
std::string TimeLeftText(DateTime now);

}  // namespace bingo::economy::special_offer
