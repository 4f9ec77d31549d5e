// A scene with one root canvas on the 720 x 1280 design screen, and frames that handle input and
// draw as the app's do. Points are given in the canvas's space (origin at the centre, y up).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/math.h"

namespace engine {
class Node;
}

namespace uitest {

class Ui : public ::testing::Test {
 public:
  // A node with a white image of that size, centred at `at` in its parent.
  static engine::Node& Box(engine::Node& parent, std::string name, engine::Vec2 size, engine::Vec2 at = {});

 protected:
  void SetUp() override;
  void TearDown() override;

  engine::Node& Canvas() const;

  static void Frame(int count = 1);
  // The screen pixel (from the top-left, y down) over a point of the canvas.
  static engine::Vec2 Screen(engine::Vec2 canvasPoint);
  static void Tap(engine::Vec2 at, int button = 0);
  // Press, move in steps of a frame each, release.
  static void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 6);
};

// The rectangle of a node in its parent's space, measured from the parent's top-left corner with
// y growing downwards, as layout groups see it.
engine::Rect Placed(const engine::Node& node);

}  // namespace uitest
