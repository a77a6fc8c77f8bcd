// Makes a file or folder refuse every write while it exists, as a read-only disk would; also to root, which
// file modes do not stop. It needs a file system that keeps the immutable flag, such as ext4.
#pragma once

#include <string>

namespace bingo::testing {

class WriteRefusal {
 public:
  explicit WriteRefusal(std::string path);
  ~WriteRefusal() { Lift(); }
  WriteRefusal(const WriteRefusal&) = delete;
  WriteRefusal& operator=(const WriteRefusal&) = delete;

  // False when the file system or the user cannot set the flag: a test then skips, saying why.
  bool holds() const { return holds_; }
  const std::string& why() const { return why_; }
  void Lift();

 private:
  std::string path_;
  bool holds_ = false;
  std::string why_;
};

}  // namespace bingo::testing
