/*
 * Turns the safe area's pixels into anchors that are fractions of the screen.
 */
#include "ui/screen_fit/safe_area_panel.h"

#include "engine/draw/screen.h"

void SafeAreaPanel::OnEnable() { Apply(engine::screen::SafeArea()); }

void SafeAreaPanel::Reset() {
  m_rect = &rect();
  Apply(engine::screen::SafeArea());
}

void SafeAreaPanel::Apply(engine::Rect area) {
  if (!m_rect || area == m_currentArea) return;
  auto sw = static_cast<float>(engine::screen::Width()), sh = static_cast<float>(engine::screen::Height());
  // Zero offset and size leave the edges to the anchors alone: y 120 to 2400 on a 2400-high screen
  // gives 0.05 to 1.
  m_rect->SetAnchoredPosition({0, 0});
  m_rect->SetSizeDelta({0, 0});
  m_rect->SetAnchors({area.x / sw, area.y / sh}, {area.XMax() / sw, area.YMax() / sh});
  m_currentArea = area;
}
