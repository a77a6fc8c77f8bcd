// Keeps the sound library's complaints off the terminal: a machine without a sound card is no trouble.
#pragma once

namespace bingo::inline platform {

// Sends what ALSA would print to standard error to the log instead, as information. Does nothing without
// ALSA.
void RouteAlsaMessagesToLog();

}  // namespace bingo::inline platform
