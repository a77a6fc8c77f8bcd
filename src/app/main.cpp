/*
 * Runs the undriven game through RunProgram, whose answer is the exit status.
 */
#include "app/game.h"

int main(int argc, char** argv) {
  using namespace bingo::app;
  return RunProgram(argc, argv, {"headliner-bingo", false},
                    [](const Options& options) { return Game(options).Play(); });
}
