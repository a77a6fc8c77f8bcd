// What an AudioSource plays through. Clips are resource paths that are known to exist.
#pragma once

#include <string>

namespace bingo::inline platform {

class AudioDevice {
 public:
  // Above 0 and never used twice. Calls with a voice that has ended, or with 0, do nothing.
  using Voice = int;

  virtual ~AudioDevice() = default;

  virtual Voice Start(const std::string& clip, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
};

}  // namespace bingo::inline platform
