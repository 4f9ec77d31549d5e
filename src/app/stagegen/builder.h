// Builds a stage's pieces from an outline: the bottom layer fills the outline at the scale that holds
// the wanted number of pieces, each upper layer is laid on the one below in the outline's style, and
// the special pieces are then set where they suit the rules.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/stagegen/design.h"
#include "app/stagegen/outline.h"

namespace stagegen {

// How an upper layer's grid sits on the layer below.
enum class Lattice {
  Stack,    // piece on piece
  Brick,    // across the seams between two pieces side by side
  Shingle,  // across the seams between two rows
  Offset,   // across both: each piece on four
};

struct Specials {
  int gold = 0, bears = 0, largeBears = 0, wrapped = 0, locked = 0, stones = 0;
  bool suitcase = false;
  int suitcaseLayer = -1;  // -1: the top layer
  int bearsOnBottom = 0, largeBearsOnBottom = 0;
  int Count() const { return gold + bears + largeBears + stones + (suitcase ? 7 : 0); }
};

struct Recipe {
  const Outline* outline = nullptr;
  std::vector<int> targets;       // pieces per layer, counting a large bear as 4 and the suitcase as 6
  std::vector<Style> styles;      // per upper layer
  std::vector<Lattice> lattices;  // per upper layer
  int bottomPhase = 0;            // which rows the bottom layer's pieces start on
  bool exact = false;             // every layer must hold exactly its target
  bool inverted = false;          // an upper layer may hold more pieces than the one below
  std::vector<int> caps;          // most pieces per layer, or empty
  int totalPieces = 0;            // after the large bears and the suitcase are merged
  Specials specials;
  std::vector<std::vector<Piece>> fixed;    // given pieces by layer
  std::vector<std::vector<int>> reserved;   // rows by layer that hold only the given pieces
  std::vector<std::pair<int, int>> strays;  // bottom-layer cells marked used that belong to no piece
};

// A design, or an empty one when the recipe cannot be met.
Design Build(const Recipe& recipe, std::mt19937_64& random, std::string* failure = nullptr);

// The most pieces the outline's bottom layer holds drawn as large as the grid allows.
int Capacity(const Outline& outline);

// Sets the special pieces on a built structure of plain tiles; false when there is no room for them.
bool PlaceSpecials(Design& design, const Specials& specials, std::mt19937_64& random);

// Moves every layer together so the stage sits in the middle of the grid.
void Centre(Design& design);

}  // namespace stagegen
