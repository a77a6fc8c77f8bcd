/*
 * Hands a clip to the audio device and keeps the voice it returns, through which later volume,
 * pause and stop calls reach that sound; 0 means no voice, which the device ignores.
 */
#include "platform/engine/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_device.h"
#include "platform/audio/clip_length.h"
#include "platform/engine/log.h"
#include "platform/services/service.h"

namespace bingo::inline platform {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(std::string_view clip) {
  // Setting the same clip again leaves it playing.
  if (clip == clip_) return;
  Stop();
  clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Service<AudioDevice>().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
  // The old voice must end first: its number is overwritten below, and a looping sound could then
  // no longer be stopped.
  Stop();
  if (clip_.empty()) return;
  if (Length() <= 0) return Log::Fault("no sound \"{}\"", clip_);
  voice_ = Service<AudioDevice>().Start(clip_, volume_, loop_);
}

void AudioSource::Stop() {
  // A source kept for the whole run may outlive the device.
  if (auto* device = TryService<AudioDevice>()) device->Stop(voice_);
  voice_ = 0;
}

void AudioSource::Pause() { Service<AudioDevice>().SetPaused(voice_, true); }
void AudioSource::Resume() { Service<AudioDevice>().SetPaused(voice_, false); }
bool AudioSource::IsPlaying() const { return Service<AudioDevice>().IsPlaying(voice_); }
double AudioSource::Length() const { return ClipLength(clip_); }

}  // namespace bingo::inline platform
