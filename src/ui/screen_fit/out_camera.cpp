/*
 * Works out the empty bands beside the game's rectangle and gives each camera one of them as a
 * viewport in fractions of the screen. Reset makes the cameras, and both it and AdjustSetting end
 * in Adjust, which sizes the bands from aspect_fit::Compute.
 */
#include "ui/screen_fit/out_camera.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/draw/screen.h"
#include "ui/screen_fit/aspect_fit.h"

namespace {
constexpr int kBandCameras = 2;
}

void OutCamera::Reset() {
  targets.clear();
  for (int i = 1; i <= kBandCameras; ++i)
    targets.push_back(&node().AddChild("Camera" + std::to_string(i)).Add<engine::Camera>());
  Adjust(targets, width, height);
}

void OutCamera::Adjust(const std::vector<engine::Camera*>& cameras, float width, float height) {
  if (cameras.empty()) {
    engine::log::Info("cameraが設定されていません。");
    return;
  }
  auto fit = aspect_fit::Compute(static_cast<float>(engine::screen::Width()),
                                 static_cast<float>(engine::screen::Height()), width, height);
  float bandWidth = 0, bandHeight = 0;
  if (fit.bands == aspect_fit::Bands::Sides) {
    // On a 1920x1080 screen 9:16 covers 607.5 / 1920 = 0.316 of the width, which leaves 0.342 for
    // each side band.
    bandWidth = (1 - fit.fraction) / 2;
    bandHeight = 1;
  } else if (fit.bands == aspect_fit::Bands::AboveAndBelow) {
    bandWidth = 1;
    bandHeight = (1 - fit.fraction) / 2;
  }
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    engine::Camera* camera = cameras[i];
    if (!camera) continue;
    if (i == 0)
      camera->SetViewport({0, 0, bandWidth, bandHeight});
    else
      camera->SetViewport({1 - bandWidth, 1 - bandHeight, bandWidth, bandHeight});
  }
}
