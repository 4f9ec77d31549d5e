// What each of the 500 stages must hold: layers, face tiles, special pieces and where they lie, and how
// often a random player should clear it. Worked out so that the whole set meets its design figures.
#pragma once

#include <string>
#include <vector>

#include "app/stagegen/builder.h"
#include "app/stagegen/design.h"

namespace stagegen {

inline constexpr int kStages = 500;

struct StagePlan {
  int id = 0;
  int layers = 0;
  int faces = 0;
  Specials specials;
  std::vector<int> layerPieces;  // exact pieces per layer (large bear and suitcase as one), or empty
  bool inverted = false;         // an upper layer holds more pieces than the one below it
  double targetRate = 0;
  std::string layout;                       // a stage given whole
  std::vector<std::vector<Piece>> fixed;    // pieces given by layer
  std::vector<std::vector<int>> reserved;   // rows by layer that hold only the given pieces
  std::vector<std::pair<int, int>> strays;  // bottom-layer cells marked used that belong to no piece
  int Pieces() const { return faces + specials.Count(); }
};

std::vector<StagePlan> MakePlan(unsigned seed);

// The blocks of stages and the ranges their face tiles and pieces keep to.
struct Block {
  int first, last;
  int minFaces, minPieces, maxPieces;
};
const std::vector<Block>& Blocks();

}  // namespace stagegen
