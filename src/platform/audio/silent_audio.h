// A sound device that makes no sound, but keeps time and remembers what was played.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/audio/audio_device.h"

namespace bingo::inline platform {

class SilentAudio : public AudioDevice {
 public:
  Voice Start(const std::string& clip, float volume, bool loop) override;
  void Stop(Voice voice) override { voices_.erase(voice); }
  void SetVolume(Voice, float) override {}
  void SetPaused(Voice voice, bool paused) override;
  bool IsPlaying(Voice voice) const override;

  // The clips started since the last call (the latest few thousand).
  std::vector<std::string> TakeStarted();
  // The clips that would be heard now.
  std::vector<std::string> Sounding() const;

 private:
  struct Playback {
    std::string clip;
    double endsAt;
    std::optional<double> pausedAt;
  };

  std::map<Voice, Playback> voices_;
  std::vector<std::string> started_;
  Voice lastVoice_ = 0;
};

}  // namespace bingo::inline platform
