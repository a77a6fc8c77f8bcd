// Saving a record of 6 KB in the settings store, on disk. The budget is 0.5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "platform/storage/sqlite_settings_store.h"
#include "support/temp_folder.h"

namespace bingo {
namespace {

void SaveSixKilobytes(benchmark::State& state) {
  const testing::TempFolder folder;
  SqliteSettingsStore store(folder.File("settings.db"));
  std::string record(6 << 10, ' ');
  char filler = 0;
  for (auto _ : state) {
    // SQLite skips the pages that did not change.
    std::fill(record.begin(), record.end(), 'a' + (filler = (filler + 1) % 26));
    if (!store.SetString("PlayerProfileData", record)) return state.SkipWithError("the write failed");
  }
}
BENCHMARK(SaveSixKilobytes)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace bingo
