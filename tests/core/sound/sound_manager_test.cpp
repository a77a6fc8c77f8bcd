/*
 * Drives the sound manager in a scene with a small made-up city and compares the clips the audio
 * fake has started with those still sounding. Begin must run first, since it opens the scene, adds
 * the city and picks up the manager. TakeStarted also empties its record, so a bare call to it
 * marks the point from which the next expectation counts.
 */
#include "core/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "core/components.h"
#include "platform/services/settings_store.h"
#include "support/engine_test.h"

namespace bingo::core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

constexpr char kManager[] = R"(Item { objectName: "SoundManager"; Script { type: "SoundManager" } })";

struct City : Component, CitySounds {
  City() {
    sounds.CitybackgroundMusic = "Cities/2/music";
    sounds.WelcomeSounds = {"Cities/2/voice/welcome0"};
    sounds.GameWin = {"Cities/2/voice/win0"};
    int ball = 0;
    for (auto* column :
         {&sounds.B_Number, &sounds.I_Number, &sounds.N_Number, &sounds.G_Number, &sounds.O_Number}) {
      while (column->size() < 15) column->push_back(fmt::format("Sounds/Calls/{}", ++ball));
    }
  }
  const LevelSounds& Sounds() const override { return sounds; }
  LevelSounds sounds;
};

class SoundTest : public testing::EngineTest {
 protected:
  // A stored setting that the manager should meet at its start has to be written before this call.
  void Begin(const std::string& scene = kManager) {
    RegisterComponents(registry);
    city = Open(scene).AddComponent<City>();
    Wait();
    sound = SoundManager::Instance;
  }

  Ref<City> city;
  Ref<SoundManager> sound;
};

TEST_F(SoundTest, OneManagerStartsTheIntroOnce) {
  Begin(std::string(kManager) + kManager);
  // Two managers are in the scene and the intro is asked for once more, yet a single start may be
  // recorded.
  sound->PlayIntroMusic();
  EXPECT_THAT(audio->TakeStarted(), ElementsAre(SoundManager::introMusic));
}

TEST_F(SoundTest, EachSwitchSilencesOnlyItsOwnSounds) {
  Settings().SetInt("_music_", 2);
  Begin();
  EXPECT_THAT(audio->Sounding(), IsEmpty());

  // These two are started while sound is still on, so switching it off must also stop what is
  // already running.
  sound->PlayCrownSFX();
  sound->BallTimer();
  sound->SetSoundOn(false);
  EXPECT_THAT(audio->Sounding(), IsEmpty());
  audio->TakeStarted();
  sound->PlayClickSound();
  sound->PlayDiceSFX();
  sound->PlayBreakDownLast();
  sound->PlayBallSound(0, 1);
  Wait(1);
  // The click, dice and breakdown effects are held back, while the ball call counts as a voice and
  // still starts.
  EXPECT_THAT(audio->TakeStarted(), ElementsAre("Sounds/Calls/1"));

  sound->SetSoundOn(true);
  sound->SetVoiceOn(false);
  sound->PlayBallSound(0, 1);
  sound->PlayBingoResultSound(true);
  sound->PlayDaubSound();
  // The ball call and the win voice are both held back now. The daub follows the sound switch,
  // which is on again.
  EXPECT_THAT(audio->TakeStarted(), ElementsAre(SoundManager::daubSound));
}

TEST_F(SoundTest, MusicSwitchedOnPlaysThePieceOfThePresentScene) {
  Begin();
  sound->SetMusicOn(false);
  // The piece is asked for while music is off. It stays silent but is remembered, so switching on
  // plays the city's music and not the intro.
  sound->PlayCityMusic(*city);
  EXPECT_THAT(audio->Sounding(), IsEmpty());
  sound->SetMusicOn(true);
  EXPECT_THAT(audio->Sounding(), ElementsAre("Cities/2/music"));
}

TEST_F(SoundTest, VoicesComeFromTheCityAndAnEmptyListIsSilent) {
  Begin();
  audio->TakeStarted();
  sound->PlayBallSound(1, 16);
  sound->PlayBallSound(4, 75);
  // Column 5 and ball 76 lie just past the last valid pair, 4 and 75, and must be ignored without
  // a clip.
  sound->PlayBallSound(5, 76);
  sound->PlayIdleSound();
  sound->PlayLevelWelcomeSound();
  // A second welcome in a row adds no start, so welcome0 appears once below.
  sound->PlayLevelWelcomeSound();
  sound->PlayBingoResultSound(false);
  sound->PlayBingoResultSound(true);
  EXPECT_THAT(audio->TakeStarted(), ElementsAre("Sounds/Calls/16", "Sounds/Calls/75",
                                                "Cities/2/voice/welcome0", "Cities/2/voice/win0"));
}

TEST_F(SoundTest, OneShotsDoNotOutliveAPauseButChannelsAndDelayedClipsDo) {
  Begin();
  sound->PlayPurseCharmSFX();
  sound->PlayUnlockItemSFX();
  sound->PlayOneShotWithDelay(SoundManager::levelUpSFX, 1, 0.1f);
  Wait(0.2);
  // The four are the intro, the two one-shots and the delayed clip, whose 0.1 seconds have passed
  // by now.
  EXPECT_EQ(audio->Sounding().size(), 4u);

  sound->PauseAllSounds();
  Wait(10);
  EXPECT_THAT(audio->Sounding(), IsEmpty());
  sound->ResumeAllSounds();
  EXPECT_THAT(audio->Sounding(), UnorderedElementsAre(SoundManager::introMusic, SoundManager::levelUpSFX));
}

}  // namespace
}  // namespace bingo::core
