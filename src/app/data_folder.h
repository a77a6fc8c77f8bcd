// The folder that holds the saves, held against other running copies.
#pragma once

#include <memory>
#include <string>

class QLockFile;

namespace bingo::app {

class DataFolder {
 public:
  // Empty takes the user's XDG data folder. Throws when it cannot be written or another copy holds it.
  explicit DataFolder(const std::string& path);
  ~DataFolder();

  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace bingo::app
