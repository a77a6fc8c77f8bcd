// What the watchdog asks of the round when the connection comes back.
#pragma once

namespace bingo::online {

class RoundStatus {
 public:
  virtual bool IsGameOver() const = 0;

 protected:
  ~RoundStatus() = default;
};

}  // namespace bingo::online
