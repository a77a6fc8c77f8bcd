/*
 * Checks the sound device by what it really mixes. SDL is told to write its output to a file, and
 * Audible looks for anything but silence in the newest part of it. Tests change a voice and then
 * listen, or look at the cache, the signal handlers and the fallback to silence. The environment
 * steers SDL, so it must be set before a device is opened.
 */
#include "platform/audio/sdl_audio.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/audio/chunk_cache.h"
#include "platform/audio/silent_audio.h"
#include "support/run_test.h"
#include "support/temp_folder.h"

namespace bingo {
namespace {

const std::string kEffect = "Sounds/Effects/daubSound";
const std::string kMusic = "Sounds/Music/introMusic";

// SDL's disk driver writes the mix to a file, here many times faster than it would be heard.
class SdlAudioTest : public testing::RunTest {
 protected:
  SdlAudioTest() {
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", folder.File("mix.raw").c_str(), true);
    setenv("SDL_DISKAUDIODELAY", "1", true);
  }

  // Lets a further second of sound be mixed, and answers whether there was any in it.
  bool Audible() const {
    // One second is 44,100 frames of 4 bytes, or 176,400 bytes.
    constexpr std::size_t kSecond = 44100 * 4;
    // Sound mixed before the latest change may still be on its way to the file, so this much is
    // skipped before listening.
    constexpr std::size_t kInFlight = 32 << 10;
    // Needs an open device: without one the file may be missing or stop growing, and the loop
    // below would not end.
    const auto mixed = [this] { return std::filesystem::file_size(folder.File("mix.raw")); };
    const std::size_t from = mixed() + kInFlight;
    while (mixed() < from + kSecond) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Silence is all zero bytes. With 100,000 bytes mixed at the call, the search starts at
    // 132,768, once the file has reached 309,168.
    return folder.Read("mix.raw").find_first_not_of('\0', from) != std::string::npos;
  }

  testing::TempFolder folder;
};

TEST_F(SdlAudioTest, StreamsAndChunksObeyVolumePauseAndStop) {
  SdlAudio audio;
  for (const std::string& clip : {kEffect, kMusic}) {
    SCOPED_TRACE(clip);
    const auto voice = audio.Start(clip, 0, true);
    // A voice started at volume 0 plays on unheard, and can be turned up later.
    EXPECT_FALSE(Audible());
    audio.SetVolume(voice, 0.5f);
    EXPECT_TRUE(Audible());

    audio.SetPaused(voice, true);
    EXPECT_FALSE(Audible());
    EXPECT_FALSE(audio.IsPlaying(voice));
    audio.SetPaused(voice, false);
    EXPECT_TRUE(Audible());
    EXPECT_TRUE(audio.IsPlaying(voice));

    // Stopping a paused voice must not leave its successor paused.
    audio.SetPaused(voice, true);
    audio.Stop(voice);
    const auto next = audio.Start(clip, 1, true);
    EXPECT_TRUE(Audible());
    audio.Stop(next);
    EXPECT_FALSE(Audible());
    EXPECT_FALSE(audio.IsPlaying(next));
  }
}

TEST_F(SdlAudioTest, VoicesDoNotDisturbEachOther) {
  SdlAudio audio;
  const auto ended = audio.Start(kEffect, 1, false);
  // Called for the time it lets pass: the effect is over within that second.
  Audible();
  ASSERT_FALSE(audio.IsPlaying(ended));

  std::vector<AudioDevice::Voice> voices = {audio.Start(kMusic, 1, true),
                                            audio.Start("Cities/0/music", 1, true)};
  while (voices.size() < 20) voices.push_back(audio.Start(kEffect, 1, true));
  // The handle of an ended voice, or 0, must not stop one of the twenty now playing, even if one
  // has taken its place.
  audio.Stop(ended);
  audio.Stop(0);
  // A clip that cannot be played still yields a handle, one that is simply not playing.
  EXPECT_FALSE(audio.IsPlaying(audio.Start("no/such/clip", 1, false)));
  EXPECT_TRUE(log.Contains("Could not play no/such/clip"));
  for (const auto voice : voices) EXPECT_TRUE(audio.IsPlaying(voice)) << voice;
}

TEST_F(SdlAudioTest, TheCacheKeepsWhatIsUsedWithinItsBudget) {
  // SDL's mixer can load chunks only while a device is open.
  const SdlAudio audio;
  constexpr std::size_t kBudget = 1 << 20;
  ChunkCache cache(kBudget);
  // Weak pointers leave the cache as the owner, so a chunk expires as soon as the cache drops it.
  const std::weak_ptr<Mix_Chunk> often = cache.Get(kEffect);
  const std::weak_ptr<Mix_Chunk> once = cache.Get("Sounds/Calls/75");
  for (int ball = 1; ball <= 15; ++ball) {
    ASSERT_TRUE(cache.Get(fmt::format("Sounds/Calls/{}", ball)));
    // Asking for the effect after each new call keeps it recently used. Had it been dropped,
    // lock() would give null and the comparison would fail.
    ASSERT_EQ(cache.Get(kEffect), often.lock());
    ASSERT_LE(cache.Bytes(), kBudget);
  }
  EXPECT_TRUE(once.expired());
}

TEST_F(SdlAudioTest, LeavesTheSignalsAlone) {
  for (const int signal : {SIGINT, SIGTERM}) {
    const auto before = std::signal(signal, SIG_DFL);
    const SdlAudio audio;
    // std::signal returns the handler it replaces, so one call both restores the old handler and
    // shows whether opening the device changed it.
    EXPECT_EQ(std::signal(signal, before), SIG_DFL);
  }
}

TEST_F(SdlAudioTest, WithoutADeviceTheGameIsSilent) {
  EXPECT_TRUE(std::dynamic_pointer_cast<SdlAudio>(OpenAudioDevice()));
  // The folder does not exist, so the disk driver cannot create its file and opening fails.
  setenv("SDL_DISKAUDIOFILE", folder.File("missing/mix.raw").c_str(), true);
  EXPECT_TRUE(std::dynamic_pointer_cast<SilentAudio>(OpenAudioDevice()));
  EXPECT_TRUE(log.Contains("No sound device"));
}

TEST_F(SdlAudioTest, TheSoundLibrarysComplaintsGoToTheLogAndNotToTheTerminal) {
  // Runs in a child process, whose whole stderr the parent matches. The verdict is printed there
  // too, as failed expectations in the child would not count in the parent.
  const auto openMissingCard = [this] {
    setenv("SDL_AUDIODRIVER", "alsa", true);
    setenv("AUDIODEV", "no_such_card", true);
    const bool silent = static_cast<bool>(std::dynamic_pointer_cast<SilentAudio>(OpenAudioDevice()));
    std::fprintf(stderr, "%s\n", silent && log.Contains("ALSA") ? "logged" : "not logged");
    std::_Exit(0);
  };
  // The newline before "logged" tells it from "not logged", which contains the same word.
  EXPECT_EXIT(
      openMissingCard(), ::testing::ExitedWithCode(0),
      ::testing::AllOf(::testing::HasSubstr("\nlogged"), ::testing::Not(::testing::HasSubstr("ALSA lib"))));
}

}  // namespace
}  // namespace bingo
