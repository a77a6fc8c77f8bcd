// Clips that play over one another. They belong to the scene and fall silent with it.
#pragma once

#include <list>
#include <string_view>

#include "platform/engine/audio_source.h"
#include "platform/engine/component.h"

namespace bingo::core {

class OneShots : public Component {
 public:
  // Made on first use.
  static Ref<OneShots> OfScene();

  // Nothing while the application is paused: the resume would drop it unheard.
  void Play(std::string_view clip, float volume, bool loop);
  void PlayAfter(std::string_view clip, float volume, float delay);
  void Pause();
  // Only delayed clips go on; the others are dropped.
  void Resume();
  void StopAll();

 private:
  struct Shot {
    AudioSource source;
    bool delayed = false;
  };

  void Add(std::string_view clip, float volume, bool loop, bool delayed);

  std::list<Shot> shots_;
  bool paused_ = false;
};

}  // namespace bingo::core
