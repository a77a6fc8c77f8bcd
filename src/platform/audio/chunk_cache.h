// Decoded clips, kept within a memory budget; the one unused for longest goes first.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace bingo::inline platform {

class ChunkCache {
 public:
  explicit ChunkCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

  // Null when the clip cannot be decoded. A chunk that is dropped here lives on with whoever plays it.
  std::shared_ptr<Mix_Chunk> Get(const std::string& clip);
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Entry {
    std::string clip;
    std::shared_ptr<Mix_Chunk> chunk;
  };

  std::list<Entry> entries_;  // Latest first.
  std::size_t budget_;
  std::size_t bytes_ = 0;
};

}  // namespace bingo::inline platform
