// Plays all music, effects and voices, under the player's three switches. One lives for the whole run.
#pragma once

#include <string_view>

#include "core/sound/city_sounds.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/run_state.h"

namespace bingo::core {

// Clips are resource paths; an empty one plays nothing.
class SoundManager : public Component {
 public:
  static inline RunLocal<Ref<SoundManager>> Instance;

  static constexpr char btnSound[] = "Sounds/Effects/btnSound";
  static constexpr char daubSound[] = "Sounds/Effects/daubSound";
  static constexpr char powerupActiveSound[] = "Sounds/Effects/powerupActiveSound";
  static constexpr char failSound[] = "Sounds/Effects/failSound";
  static constexpr char continueGameStart[] = "Sounds/Effects/continueGameStart";
  static constexpr char breakDownNormal[] = "Sounds/Effects/breakDownNormal";
  static constexpr char breakDownLast[] = "Sounds/Effects/breakDownLast";
  static constexpr char levelProgressSFX[] = "Sounds/Effects/levelProgressSFX";
  static constexpr char levelUpSFX[] = "Sounds/Effects/levelUpSFX";
  static constexpr char shadowCardSFX[] = "Sounds/Effects/shadowCardSFX";
  static constexpr char wrongBingoSFX[] = "Sounds/Effects/wrongBingoSFX";
  static constexpr char ballTimerSFX[] = "Sounds/Effects/ballTimerSFX";
  static constexpr char GettingBingoSFX[] = "Sounds/Effects/GettingBingoSFX";
  static constexpr char TreasureChestSFX[] = "Sounds/Effects/TreasureChestSFX";
  static constexpr char BonusSquareSFX[] = "Sounds/Effects/BonusSquareSFX";
  static constexpr char PurseCharmSFX[] = "Sounds/Effects/PurseCharmSFX";
  static constexpr char DiceCharmSFX[] = "Sounds/Effects/DiceCharmSFX";
  static constexpr char MartiniCharmSFX[] = "Sounds/Effects/MartiniCharmSFX";
  static constexpr char CrownCharmSFX[] = "Sounds/Effects/CrownCharmSFX";
  static constexpr char UnlockItemSFX[] = "Sounds/Effects/UnlockItemSFX";
  static constexpr char introMusic[] = "Sounds/Music/introMusic";

  // --- The switches, kept in the settings store ---
  bool IsSoundOn() const { return soundOn; }
  bool IsMusicOn() const { return musicOn; }
  bool IsVoiceOn() const { return voiceOn; }
  void SetSoundOn(bool on);
  void SetMusicOn(bool on);
  void SetVoiceOn(bool on);

  // --- Effects that replace one another ---
  void PlaySound(std::string_view clip);
  void PlayClickSound() { PlaySound(btnSound); }
  void PlayDaubSound() { PlaySound(daubSound); }
  void PlayPowerupActiveSound() { PlaySound(powerupActiveSound); }
  void PlayFailSound() { PlaySound(failSound); }
  void PlayContinueStartSound() { PlaySound(continueGameStart); }
  void PlayLevelUp() { PlaySound(levelUpSFX); }
  void PlayShadowCard() { PlaySound(shadowCardSFX); }

  // --- Effects that overlap. A looping one lasts until a pause or the end of the scene. ---
  void PlayOneShotClipAt(std::string_view clip, float volume = 1, bool loop = false);
  void PlayOneShotWithDelay(std::string_view clip, float volume, float delay);
  void PlayOneShotButtonClick() { PlayOneShotClipAt(btnSound); }
  void PlayBreakDownNormal() { PlayOneShotClipAt(breakDownNormal); }
  void PlayBreakDownLast() { PlayOneShotWithDelay(breakDownLast, 1, 0.5f); }
  void PlayLevelProgress() { PlayOneShotClipAt(levelProgressSFX); }
  void BallTimer() { PlayOneShotWithDelay(ballTimerSFX, 1, 0.4f); }
  void PlayZozovadorUdazuSound() { PlayOneShotClipAt(GettingBingoSFX); }
  void PlayPurseCharmSFX() { PlayOneShotClipAt(PurseCharmSFX, 0.5f, true); }
  void PlayMartiniSFX() { PlayOneShotClipAt(MartiniCharmSFX, 1, true); }
  void PlayCrownSFX() { PlayOneShotClipAt(CrownCharmSFX, 1, true); }
  void PlayDiceSFX() { PlayOneShotClipAt(DiceCharmSFX); }
  void PlayUnlockItemSFX() { PlayOneShotClipAt(UnlockItemSFX); }

  // --- Music ---
  void PlayIntroMusic();
  void PlayCityMusic(const CitySounds& city);
  void FadeOutCityMusic();
  void FadeInCityMusic();

  // --- Voices. The suite is the ball's column, 0 for B to 4 for O. ---
  void PlayBallSound(int suite, int number);
  void PlayLevelWelcomeSound();
  void PlayCitySelectSound(std::string_view clip);
  void PlayBingoResultSound(bool success);
  void PlayIdleSound();

  void PauseAllSounds();
  void ResumeAllSounds();

  // Set by the splash; the first menu after it clears it and plans the start-up deal.
  bool isComingFromSplash = false;
  // The next menu clears it and shows the message.
  bool showDisconnectToast = false;
  static constexpr char DisconnectMessage[] = "The connection to the room was lost";

 protected:
  void Awake() override;
  void Start() override;

 private:
  void PlayMusic(std::string_view clip, float volume);
  void Speak(AudioSource& channel, std::string_view clip, float volume);
  Routine FadeOutMusic();
  Routine FadeInMusic();

  bool soundOn = true;
  bool musicOn = true;
  bool voiceOn = true;
  AudioSource musicAudioSrc;
  AudioSource soundAudioSrc;
  AudioSource bingoNumberSrc;
  AudioSource congratsAudioSrc;
  AudioSource idleAudioSrc;
};

}  // namespace bingo::core
