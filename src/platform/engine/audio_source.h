// One channel of sound: it plays one clip at a time and falls silent when destroyed.
#pragma once

#include <string>
#include <string_view>

namespace bingo::inline platform {

class AudioSource {
 public:
  AudioSource() = default;
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // A resource path. Setting another clip stops the one that plays.
  void SetClip(std::string_view clip);
  const std::string& Clip() const { return clip_; }
  // From 0 to 1; takes effect at once.
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  // Takes effect at the next Play.
  void SetLoop(bool loop) { loop_ = loop; }

  // From the start. Without a clip it does nothing; a clip that does not exist is a fault.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  // False while paused.
  bool IsPlaying() const;
  // Of the clip, in seconds.
  double Length() const;

 private:
  std::string clip_;
  float volume_ = 1;
  bool loop_ = false;
  int voice_ = 0;
};

}  // namespace bingo::inline platform
