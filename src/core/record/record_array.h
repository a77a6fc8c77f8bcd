// An array of the player record, which may have been stored short or not at all.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/common/saturate.h"

namespace bingo::core {

// A read beyond the stored entries gives what a new record holds there, and a write grows the array. An index
// is an integer or an enumerator: `PowerupCount[type]`, `PowerupCount.Add(type, -1)`.
template <class T>
class RecordArray {
 public:
  using Fresh = T (*)(int index);

  // `fresh` gives a new record's entry at an index; without it that is zero or false.
  explicit RecordArray(Fresh fresh = nullptr) : fresh_(fresh) {}

  RecordArray& operator=(std::vector<T> values) {
    values_ = std::move(values);
    return *this;
  }
  RecordArray& operator=(std::initializer_list<T> values) { return *this = std::vector<T>(values); }

  template <class Index>
  T operator[](Index index) const {
    const int at = static_cast<int>(index);
    if (at >= 0 && at < size()) return values_[at];
    return fresh_ ? fresh_(at) : T{};
  }

  // A write at a negative index, such as a NONE kind, is ignored.
  template <class Index>
  void Set(Index index, T value) {
    const int at = static_cast<int>(index);
    if (at < 0 || at >= kMaxSize) return;
    Grow(at + 1);
    values_[at] = value;
  }

  template <class Index>
  void Add(Index index, int amount) requires std::is_same_v<T, int> {
    Set(index, SaturatingAdd((*this)[index], amount));
  }

  // Fills up to `count` entries as in a new record.
  void Grow(int count) {
    while (size() < count) values_.push_back((*this)[size()]);
  }

  // These see the stored entries only.
  int size() const { return static_cast<int>(values_.size()); }
  bool empty() const { return values_.empty(); }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }
  const std::vector<T>& values() const { return values_; }
  operator const std::vector<T>&() const { return values_; }

  bool operator==(const RecordArray& other) const { return values_ == other.values_; }

 private:
  // Far above any real array; keeps a wild stored index from filling the memory.
  static constexpr int kMaxSize = 4096;

  std::vector<T> values_;
  Fresh fresh_;
};

}  // namespace bingo::core
