/*
 * Narrows a camera's viewport so that the picture keeps the aspect of width to height on the
 * current screen. Compute tells where the bands go and what fraction of the screen is left.
 */
#include "ui/screen_fit/adjust_aspect.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/draw/screen.h"
#include "ui/screen_fit/aspect_fit.h"

void AdjustAspect::AdjustSetting() {
  // The camera found on this node is kept in target, so later calls use it again.
  if (!target) target = node().Get<engine::Camera>();
  Adjust(target, width, height);
}

void AdjustAspect::Adjust(engine::Camera* camera, float width, float height) {
  if (!camera) {
    engine::log::Info("cameraが設定されていません。");
    return;
  }
  auto fit = aspect_fit::Compute(static_cast<float>(engine::screen::Width()),
                                 static_cast<float>(engine::screen::Height()), width, height);
  // Without a usable fraction the viewport stays as it was.
  if (std::isnan(fit.fraction)) return;
  switch (fit.bands) {
    case aspect_fit::Bands::Sides:
      // The rest is split evenly: a fraction of 0.75 starts at 0.125 and leaves 0.125 on the other
      // side.
      camera->SetViewport({(1 - fit.fraction) / 2, 0, fit.fraction, 1});
      break;
    case aspect_fit::Bands::AboveAndBelow:
      camera->SetViewport({0, (1 - fit.fraction) / 2, 1, fit.fraction});
      break;
    case aspect_fit::Bands::None:
      // Set explicitly, since an earlier call may have narrowed the viewport.
      camera->SetViewport({0, 0, 1, 1});
      break;
  }
}

void AdjustAspect::Adjust(engine::Node* object, float width, float height) {
  if (!object) {
    engine::log::Info("cameraが設定されていません。");
    return;
  }
  engine::Camera* camera = object->Get<engine::Camera>();
  if (!camera) {
    engine::log::Info("{} にCameraコンポーネントがありません。", object->Name());
    return;
  }
  Adjust(camera, width, height);
}
