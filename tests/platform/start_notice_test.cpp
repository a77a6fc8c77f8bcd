#include "platform/qt/start_notice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace bingo {
namespace {

// Sets or removes an environment variable while it exists.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~Variable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> before_;
};

// Else a refused start in CI or a test would open a window that no one closes.
TEST(StartNotice, ShowsNothingWithoutADisplay) {
  {
    const Variable platform("QT_QPA_PLATFORM", "offscreen");
    const Variable display("DISPLAY", ":99");
    EXPECT_FALSE(ShowStartNotice("another running copy holds the data folder /tmp/x"));
  }
  const Variable platform("QT_QPA_PLATFORM", nullptr);
  const Variable display("DISPLAY", nullptr);
  const Variable wayland("WAYLAND_DISPLAY", nullptr);
  EXPECT_FALSE(ShowStartNotice("another running copy holds the data folder /tmp/x"));
}

}  // namespace
}  // namespace bingo
