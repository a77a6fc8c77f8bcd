/*
 * Moves a clip to the front on each use, so that the far end holds what to drop when the budget is
 * exceeded.
 */
#include "platform/audio/chunk_cache.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "platform/engine/resources.h"

namespace bingo::inline platform {

std::shared_ptr<Mix_Chunk> ChunkCache::Get(const std::string& clip) {
  const auto found =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.clip == clip; });
  if (found != entries_.end()) {
    entries_.splice(entries_.begin(), entries_, found);
    return found->chunk;
  }

  const std::shared_ptr<Mix_Chunk> chunk(Mix_LoadWAV(Resources::FileOf(ResourceKind::Sound, clip).c_str()),
                                         Mix_FreeChunk);
  // A chunk above the whole budget would push out every entry, itself included.
  if (!chunk || chunk->alen > budget_) return chunk;
  entries_.push_front({clip, chunk});
  // With 6 allowed, 5 held and 3 added, dropping a last entry of 2 is enough.
  for (bytes_ += chunk->alen; bytes_ > budget_; entries_.pop_back()) bytes_ -= entries_.back().chunk->alen;
  return chunk;
}

}  // namespace bingo::inline platform
