/*
 * Plays each voice either as the single music stream or as a decoded chunk on a mixer channel, and
 * falls back to a silent device when no real one opens. Start picks the way and gives out the
 * number; the other calls look that number up, first in the stream, then among the channels, and
 * ignore one found in neither. An index in the channel list is also the mixer's channel number, so
 * the two must grow together.
 */
#include "platform/audio/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <stdexcept>

#include "platform/audio/alsa_messages.h"
#include "platform/audio/chunk_cache.h"
#include "platform/audio/clip_length.h"
#include "platform/audio/silent_audio.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace bingo::inline platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;  // 23 ms: a daub sounds at once.
// At 44100 frames of 4 bytes a second, this holds about 35 seconds of decoded sound.
constexpr std::size_t kCacheBytes = 6 << 20;
// Decoded, a minute of sound takes 10 MB and several frames' time.
constexpr double kStreamFromSeconds = 12;

// A volume of 0.5 becomes 64 of the mixer's 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

struct SdlAudio::Stream {
  Voice voice;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

SdlAudio::SdlAudio() : cache_(std::make_unique<ChunkCache>(kCacheBytes)) {
  // SDL would turn Ctrl+C into an event that nobody reads.
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  RouteAlsaMessagesToLog();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    // Copied before SDL shuts down, since the text belongs to SDL. The destructor does not run
    // when the constructor throws, so the shutdown has to happen here.
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error(reason);
  }
}

SdlAudio::~SdlAudio() {
  // Music and chunks are freed by the mixer's own functions, so they must go before it closes.
  stream_.reset();
  channels_.clear();
  cache_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
}

AudioDevice::Voice SdlAudio::Start(const std::string& clip, float volume, bool loop) {
  const Voice voice = ++lastVoice_;
  // The mixer streams one piece at a time; a second long clip is decoded like a short one.
  const bool stream = ClipLength(clip) >= kStreamFromSeconds && !Mix_PlayingMusic();
  // A failed start still returns its number, which then counts as not playing.
  if (!(stream ? StartStream(voice, clip, volume, loop) : StartChunk(voice, clip, volume, loop))) {
    Log::Error("Could not play {}: {}", clip, Mix_GetError());
  }
  return voice;
}

bool SdlAudio::StartStream(Voice voice, const std::string& clip, float volume, bool loop) {
  Mix_Music* const music = Mix_LoadMUS(Resources::FileOf(ResourceKind::Sound, clip).c_str());
  if (!music) return false;
  // Start comes here only while no music plays, so a stream replaced here has already ended.
  stream_.reset(new Stream{voice, {music, Mix_FreeMusic}});
  Mix_VolumeMusic(MixerVolume(volume));
  // -1 repeats without end, 0 plays once through.
  return Mix_PlayMusic(music, loop ? -1 : 0) == 0;
}

bool SdlAudio::StartChunk(Voice voice, const std::string& clip, float volume, bool loop) {
  const std::shared_ptr<Mix_Chunk> chunk = cache_->Get(clip);
  if (!chunk) return false;
  const int channel = IdleChannel();
  channels_[channel] = {voice, chunk};
  Mix_Volume(channel, MixerVolume(volume));
  return Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0) >= 0;
}

void SdlAudio::Stop(Voice voice) {
  if (IsStream(voice)) {
    Mix_HaltMusic();
    stream_.reset();
  } else if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
    channels_[channel] = {};
  }
}

void SdlAudio::SetVolume(Voice voice, float volume) {
  if (IsStream(voice)) {
    Mix_VolumeMusic(MixerVolume(volume));
  } else if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_Volume(channel, MixerVolume(volume));
  }
}

void SdlAudio::SetPaused(Voice voice, bool paused) {
  if (IsStream(voice)) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  } else if (const int channel = ChannelOf(voice); channel >= 0) {
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }
}

bool SdlAudio::IsPlaying(Voice voice) const {
  // The mixer counts paused music as playing, hence the second test.
  if (IsStream(voice)) return Mix_PlayingMusic() && !Mix_PausedMusic();
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

bool SdlAudio::IsStream(Voice voice) const { return stream_ && stream_->voice == voice; }

// Stopped channels carry voice 0, so 0 must not be looked up: it would match the first of them.
int SdlAudio::ChannelOf(Voice voice) const {
  for (int channel = 0; voice != 0 && channel < std::ssize(channels_); ++channel) {
    if (channels_[channel].voice == voice) return channel;
  }
  return -1;
}

// Grows the mixer rather than drop a sound; every source holds at most one channel.
int SdlAudio::IdleChannel() {
  const int count = static_cast<int>(channels_.size());
  for (int channel = 0; channel < count; ++channel) {
    // A paused channel still counts as playing here, so its sound is not overwritten.
    if (!Mix_Playing(channel)) return channel;
  }
  channels_.emplace_back();
  Mix_AllocateChannels(count + 1);
  return count;
}

std::shared_ptr<AudioDevice> OpenAudioDevice() {
  try {
    return std::make_shared<SdlAudio>();
  } catch (const std::runtime_error& error) {
    Log::Warning("No sound device ({}); playing without sound", error.what());
    return std::make_shared<SilentAudio>();
  }
}

}  // namespace bingo::inline platform
