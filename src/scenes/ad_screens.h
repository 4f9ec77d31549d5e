// Scene data of what the ad network shows: the interstitial card and the video sheet, on a canvas
// over every screen.
#pragma once

class AdScreen;
namespace engine {
class Node;
}

namespace scenes {

AdScreen& AddAdScreens(engine::Node& parent);

}  // namespace scenes
