/*
 * Holds the screen's pixel size and safe area; the area follows the size until one is set
 * explicitly.
 */
#include "engine/draw/screen.h"

namespace engine::screen {
namespace {
int width = 720, height = 1280;
Rect safeArea{0, 0, 720, 1280};
bool safeAreaSet = false;
}  // namespace

int Width() { return width; }
int Height() { return height; }
void SetSize(int w, int h) {
  width = w;
  height = h;
  if (!safeAreaSet) safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
}
Rect SafeArea() { return safeArea; }
void SetSafeArea(Rect area) {
  safeArea = area;
  // From here on SetSize leaves the area alone.
  safeAreaSet = true;
}

}  // namespace engine::screen
