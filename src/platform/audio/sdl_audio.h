// Sound through SDL2_mixer: music is streamed from its file, short clips are decoded once and cached.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_device.h"

struct Mix_Chunk;

namespace bingo::inline platform {

class ChunkCache;

// SDL has one mixer, so there is one of these at a time.
class SdlAudio : public AudioDevice {
 public:
  // Throws std::runtime_error when there is no sound device.
  SdlAudio();
  ~SdlAudio() override;

  Voice Start(const std::string& clip, float volume, bool loop) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  void SetPaused(Voice voice, bool paused) override;
  bool IsPlaying(Voice voice) const override;

 private:
  struct Channel {
    Voice voice = 0;
    std::shared_ptr<Mix_Chunk> chunk;
  };
  struct Stream;

  bool StartStream(Voice voice, const std::string& clip, float volume, bool loop);
  bool StartChunk(Voice voice, const std::string& clip, float volume, bool loop);
  bool IsStream(Voice voice) const;
  // -1 when the voice has none.
  int ChannelOf(Voice voice) const;
  int IdleChannel();

  std::unique_ptr<ChunkCache> cache_;
  std::vector<Channel> channels_;
  std::unique_ptr<Stream> stream_;
  Voice lastVoice_ = 0;
};

// The machine's sound device, or a SilentAudio when it has none.
std::shared_ptr<AudioDevice> OpenAudioDevice();

}  // namespace bingo::inline platform
