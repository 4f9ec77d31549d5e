// The device's screen: its pixel size and safe area, and the design space laid on it.
#pragma once

#include "engine/core/math.h"

namespace engine::screen {

inline constexpr Vec2 kDesignSize{720, 1280};

int Width();
int Height();
void SetSize(int width, int height);
// In pixels from the bottom-left, like the platform reports it.
Rect SafeArea();
void SetSafeArea(Rect area);

}  // namespace engine::screen
