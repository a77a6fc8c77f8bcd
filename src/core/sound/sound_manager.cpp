/*
 * Plays the game's music, effects and voices and stores the three switches for them. Music,
 * effects and three kinds of voice have a channel each, where a new clip replaces the old; clips
 * that may overlap go to the scene's OneShots. The one instance outlives scenes, so a city's
 * voices are looked up in the current scene when they are needed. Voices pass through Speak, which
 * tests their switch.
 */
#include "core/sound/sound_manager.h"

#include <array>

#include "core/sound/one_shots.h"
#include "platform/engine/engine.h"
#include "platform/services/settings_store.h"

namespace bingo::core {
namespace {

constexpr char kSoundKey[] = "_sound_";
constexpr char kMusicKey[] = "_music_";
constexpr char kVoiceKey[] = "_voice_";

constexpr float kIntroVolume = 0.5f;
constexpr float kCityVolume = 0.4f;
constexpr float kEffectsVolume = 0.6f;
constexpr int kBallsPerColumn = 15;

// Outside the game scene every list is empty.
const LevelSounds& SceneSounds() {
  static const LevelSounds kNone;
  const auto city = Scene::Find<CitySounds>();
  return city ? city->Sounds() : kNone;
}

std::string_view AnyOf(const std::vector<std::string>& clips) {
  if (clips.empty()) return {};
  return clips[Random::Range(0, static_cast<int>(clips.size()))];
}

}  // namespace

void SoundManager::Awake() {
  // The splash brings another each time it is loaded.
  if (Instance) {
    SetEnabled(false);
    return node().Destroy();
  }
  // Only the first instance gets here; a later one touches neither the settings nor the channels.
  Instance = this;
  node().KeepAcrossScenes();
  // A switch that was never stored reads as 1, so it starts on.
  soundOn = Settings().GetInt(kSoundKey, 1) == 1;
  musicOn = Settings().GetInt(kMusicKey, 1) == 1;
  voiceOn = Settings().GetInt(kVoiceKey, 1) == 1;
  musicAudioSrc.SetLoop(true);
  soundAudioSrc.SetVolume(kEffectsVolume);
}

void SoundManager::Start() {
  // Music cued before Start, such as a city's, is kept.
  if (musicAudioSrc.Clip().empty()) PlayIntroMusic();
}

void SoundManager::SetSoundOn(bool on) {
  soundOn = on;
  Settings().SetInt(kSoundKey, on);
  // A charm's loop would otherwise outlast the switch.
  if (!on) OneShots::OfScene()->StopAll();
}

void SoundManager::SetMusicOn(bool on) {
  musicOn = on;
  Settings().SetInt(kMusicKey, on);
  on ? musicAudioSrc.Play() : musicAudioSrc.Stop();
}

void SoundManager::SetVoiceOn(bool on) {
  voiceOn = on;
  Settings().SetInt(kVoiceKey, on);
}

void SoundManager::PlaySound(std::string_view clip) {
  if (!soundOn) return;
  soundAudioSrc.SetClip(clip);
  soundAudioSrc.Play();
}

void SoundManager::PlayOneShotClipAt(std::string_view clip, float volume, bool loop) {
  if (soundOn && volume > 0 && !clip.empty()) OneShots::OfScene()->Play(clip, volume, loop);
}

void SoundManager::PlayOneShotWithDelay(std::string_view clip, float volume, float delay) {
  // The switch is tested when the clip is scheduled; turning sound off later cancels it through
  // StopAll.
  if (soundOn && volume > 0 && !clip.empty()) OneShots::OfScene()->PlayAfter(clip, volume, delay);
}

void SoundManager::PlayIntroMusic() {
  // The piece goes on without a restart when it is already cued.
  if (musicAudioSrc.Clip() != introMusic) PlayMusic(introMusic, kIntroVolume);
}

void SoundManager::PlayCityMusic(const CitySounds& city) {
  PlayMusic(city.Sounds().CitybackgroundMusic, kCityVolume);
}

// The clip is cued while the music is off too, so that switching it on plays this scene's piece.
void SoundManager::PlayMusic(std::string_view clip, float volume) {
  // A fade still under way would go on changing the volume of the new clip.
  StopAllRoutines();
  musicAudioSrc.SetClip(clip);
  musicAudioSrc.SetVolume(volume);
  if (musicOn) musicAudioSrc.Play();
}

void SoundManager::FadeOutCityMusic() { StartRoutine(FadeOutMusic()); }
void SoundManager::FadeInCityMusic() { StartRoutine(FadeInMusic()); }

Routine SoundManager::FadeOutMusic() {
  // The starting volume is the loss per second: from 0.4 the fade passes 0.15 after about 0.63
  // seconds.
  const float perSecond = musicAudioSrc.Volume();
  while (musicAudioSrc.Volume() > 0.15f) {
    musicAudioSrc.SetVolume(musicAudioSrc.Volume() - perSecond * Time::Delta());
    co_await NextFrame();
  }
  // Has to stay above 0, as FadeInMusic takes its speed from the volume it finds and would never
  // rise from silence.
  musicAudioSrc.SetVolume(0.14f);
}

Routine SoundManager::FadeInMusic() {
  // From 0.14 the climb to 0.4 takes about 1.9 seconds; from a louder start, such as the intro's
  // 0.5, the loop is skipped and the volume drops straight to 0.4.
  const float perSecond = musicAudioSrc.Volume();
  while (musicAudioSrc.Volume() < kCityVolume) {
    musicAudioSrc.SetVolume(musicAudioSrc.Volume() + perSecond * Time::Delta());
    co_await NextFrame();
  }
  musicAudioSrc.SetVolume(kCityVolume);
}

void SoundManager::PlayBallSound(int suite, int number) {
  const LevelSounds& city = SceneSounds();
  const std::array columns{&city.B_Number, &city.I_Number, &city.N_Number, &city.G_Number, &city.O_Number};
  if (suite < 0 || suite >= std::ssize(columns) || number < 1) return;
  const std::vector<std::string>& calls = *columns[suite];
  // Number 47 in column 3 gives 46 % 15 = 1, the second clip of G_Number. A number below 1,
  // refused above, would give a negative index.
  const int index = (number - 1) % kBallsPerColumn;
  if (index < std::ssize(calls)) Speak(bingoNumberSrc, calls[index], 1);
}

void SoundManager::PlayLevelWelcomeSound() {
  // A clip on this channel, such as one from PlayCitySelectSound, may finish first, whereas a
  // result replaces it.
  if (!congratsAudioSrc.IsPlaying()) Speak(congratsAudioSrc, AnyOf(SceneSounds().WelcomeSounds), 1);
}

void SoundManager::PlayCitySelectSound(std::string_view clip) { Speak(congratsAudioSrc, clip, 1); }

void SoundManager::PlayBingoResultSound(bool success) {
  const LevelSounds& city = SceneSounds();
  Speak(congratsAudioSrc, AnyOf(success ? city.GameWin : city.GameLose), success ? 0.7f : 1);
}

void SoundManager::PlayIdleSound() { Speak(idleAudioSrc, AnyOf(SceneSounds().IdleSounds), 1); }

void SoundManager::Speak(AudioSource& channel, std::string_view clip, float volume) {
  // AnyOf answers an empty clip for an empty list, which ends here without cutting off what the
  // channel plays.
  if (!voiceOn || clip.empty()) return;
  channel.SetClip(clip);
  channel.SetVolume(volume);
  channel.Play();
}

void SoundManager::PauseAllSounds() {
  for (auto* channel : {&musicAudioSrc, &soundAudioSrc, &bingoNumberSrc, &congratsAudioSrc, &idleAudioSrc}) {
    channel->Pause();
  }
  // Find and not OfScene, so that pausing does not create the component.
  if (const auto shots = Scene::Find<OneShots>()) shots->Pause();
}

void SoundManager::ResumeAllSounds() {
  for (auto* channel : {&musicAudioSrc, &soundAudioSrc, &bingoNumberSrc, &congratsAudioSrc, &idleAudioSrc}) {
    channel->Resume();
  }
  if (const auto shots = Scene::Find<OneShots>()) shots->Resume();
}

}  // namespace bingo::core
