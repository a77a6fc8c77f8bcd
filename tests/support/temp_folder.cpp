/*
 * Makes a uniquely named folder under the system's temporary directory, and reads and writes whole
 * files there as raw bytes.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace bingo::testing {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "bingo-test-XXXXXX") {
  // mkdtemp replaces the six X's in place, so path_ holds the real name from here on.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Read(std::string_view name) const {
  std::ostringstream content;
  content << std::ifstream(File(name), std::ios::binary).rdbuf();
  return content.str();
}

void TempFolder::Write(std::string_view name, std::string_view content) const {
  std::ofstream(File(name), std::ios::binary) << content;
}

}  // namespace bingo::testing
