// The game's one look: its palette, type sizes and spacing, shared by every screen.
#pragma once

#include "engine/core/math.h"

namespace kit::theme {

using engine::Color;

// Palette: a warm garden, cream panels and brown ink, pink and green accents.
inline constexpr Color kCream = Color::Hex(0xfff6e4);
inline constexpr Color kPanel = Color::Hex(0xfffbf3);
inline constexpr Color kPanelShade = Color::Hex(0xf3e6cf);
inline constexpr Color kBrown = Color::Hex(0x5b4132);
inline constexpr Color kBrownSoft = Color::Hex(0x9a7b63);
inline constexpr Color kPink = Color::Hex(0xef5f8e);
inline constexpr Color kPinkDark = Color::Hex(0xc2416c);
inline constexpr Color kGreen = Color::Hex(0x47b64a);
inline constexpr Color kGreenDark = Color::Hex(0x2d7f33);
inline constexpr Color kGold = Color::Hex(0xf2b33d);
inline constexpr Color kWhite = Color::White();
inline constexpr Color kShade = Color::Hex(0x2a1d15);
inline constexpr Color kBand = Color::Hex(0x2c2523);
inline constexpr Color kBadge = Color::Hex(0xe94b6f);

// Type sizes, in units.
inline constexpr float kTitle = 44;
inline constexpr float kHeading = 36;
inline constexpr float kButton = 34;
inline constexpr float kBody = 28;
inline constexpr float kSmall = 22;

// Spacing, in units.
inline constexpr float kGap = 16;
inline constexpr float kPad = 28;
// No control takes taps on less than this.
inline constexpr engine::Vec2 kMinTap{80, 80};

// Sorting orders of the layers that lie over every screen.
inline constexpr int kPopupOrder = 1;  // show-on-top dialogs count up from here
inline constexpr int kSceneOverlayOrder = 900;
inline constexpr int kBusyOverlayOrder = 950;
inline constexpr int kTapEffectOrder = 990;

}  // namespace kit::theme
