/*
 * Answers font queries through one static reference to the manager that awoke last, giving no
 * value when the manager or its label is missing.
 */
#include "frame/font_manager.h"

namespace {

engine::Ref<FontManager>& Registered() {
  static engine::Ref<FontManager> instance;
  return instance;
}

std::optional<engine::Text::Weight> WeightOf(const engine::Text* text) {
  if (!text) return std::nullopt;
  return text->FontWeight();
}

}  // namespace

FontManager* FontManager::Incetanse() { return Registered().get(); }

std::optional<engine::Text::Weight> FontManager::FontDefault() {
  FontManager* manager = Incetanse();
  return manager ? WeightOf(manager->fontDefault) : std::nullopt;
}

std::optional<engine::Text::Weight> FontManager::FontChange() {
  FontManager* manager = Incetanse();
  return manager ? WeightOf(manager->fontChange) : std::nullopt;
}

// A later manager replaces an earlier one, and the earlier one doesn't return when the later is
// gone.
void FontManager::Awake() { Registered() = this; }

void FontManager::ChinieseSet(engine::Text& /*text*/) {}

std::string FontManager::ChinieseSetProp(std::string text) { return text; }

engine::Task<> FontManager::ChineseTextRefresh() { co_await engine::EndOfFrame(); }
