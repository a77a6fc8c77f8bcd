/*
 * Works out from real time when each clip would end: Start notes the moment, a pause pushes it
 * back, and IsPlaying compares it with the clock.
 */
#include "platform/audio/silent_audio.h"

#include <cmath>
#include <utility>

#include "platform/audio/clip_length.h"
#include "platform/engine/clock.h"

namespace bingo::inline platform {

AudioDevice::Voice SilentAudio::Start(const std::string& clip, float, bool loop) {
  constexpr std::size_t kRemembered = 4096;
  // At 4096 names the older 2048 go, so the list stays bounded when nobody takes it.
  if (started_.size() == kRemembered) started_.erase(started_.begin(), started_.begin() + kRemembered / 2);
  started_.push_back(clip);
  voices_[++lastVoice_] = {clip, loop ? INFINITY : Time::RealNow() + ClipLength(clip), {}};
  return lastVoice_;
}

void SilentAudio::SetPaused(Voice voice, bool paused) {
  const auto found = voices_.find(voice);
  // A second pause must not overwrite the time of the first.
  if (found == voices_.end() || found->second.pausedAt.has_value() == paused) return;
  Playback& playback = found->second;
  if (paused) {
    playback.pausedAt = Time::RealNow();
  } else {
    // A clip due to end at 14, paused at 12 and resumed at 20, now ends at 22; a loop's infinite
    // end stays infinite.
    playback.endsAt += Time::RealNow() - *playback.pausedAt;
    playback.pausedAt.reset();
  }
}

bool SilentAudio::IsPlaying(Voice voice) const {
  const auto found = voices_.find(voice);
  return found != voices_.end() && !found->second.pausedAt && Time::RealNow() < found->second.endsAt;
}

std::vector<std::string> SilentAudio::TakeStarted() { return std::exchange(started_, {}); }

std::vector<std::string> SilentAudio::Sounding() const {
  std::vector<std::string> clips;
  for (const auto& [voice, playback] : voices_) {
    if (IsPlaying(voice)) clips.push_back(playback.clip);
  }
  return clips;
}

}  // namespace bingo::inline platform
