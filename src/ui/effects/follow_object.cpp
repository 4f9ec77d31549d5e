#include "ui/effects/follow_object.h"

void FollowObject::UpdateUiLocalPosFromTargetPos() {
  if (!targetTrans || !parentRectTrans || !uiCamera) return;
  // Through the screen, so that the target may lie on another canvas with another camera.
  engine::Vec2 world = targetTrans->rect().Position() + offset;
  engine::Canvas* targetCanvas = targetTrans->GetInParent<engine::Canvas>();
  engine::Canvas* ownCanvas = parentRectTrans->GetInParent<engine::Canvas>();
  if (!targetCanvas || !ownCanvas) return;
  engine::Vec2 screen = targetCanvas->WorldToScreen(world);
  engine::Vec2 local = parentRectTrans->rect().InverseTransformPoint(ownCanvas->ScreenToWorld(screen));
  node().rect().SetLocalPosition(local);
}
