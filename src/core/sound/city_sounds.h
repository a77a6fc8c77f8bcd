// The music and voices of the city being played.
#pragma once

#include <string>
#include <vector>

namespace bingo::core {

// Clips are resource paths.
struct LevelSounds {
  std::string CitybackgroundMusic;
  std::vector<std::string> WelcomeSounds;
  std::vector<std::string> IdleSounds;
  std::vector<std::string> GameLose;
  std::vector<std::string> GameWin;
  // The calls of each column, fifteen to a list.
  std::vector<std::string> B_Number;
  std::vector<std::string> I_Number;
  std::vector<std::string> N_Number;
  std::vector<std::string> G_Number;
  std::vector<std::string> O_Number;
};

// Implemented by a component of the game scene, where the sound manager looks for it.
class CitySounds {
 public:
  virtual const LevelSounds& Sounds() const = 0;

 protected:
  ~CitySounds() = default;
};

}  // namespace bingo::core
