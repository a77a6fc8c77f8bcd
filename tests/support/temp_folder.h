// A new empty folder that is removed again, with whatever was put in it.
#pragma once

#include <string>
#include <string_view>

namespace bingo::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }
  // Empty when there is no such file.
  std::string Read(std::string_view name) const;
  void Write(std::string_view name, std::string_view content) const;

 private:
  std::string path_;
};

}  // namespace bingo::testing
