/*
 * Moves one setting between the preference store and its text form, so that a single string can be
 * shown and edited whatever kind is stored. Loading turns a number into text, saving parses that
 * text back, and both choose the store call by dataType.
 */
#include "tools/save_data/save_data_setting.h"

#include <charconv>
#include <cstdio>

#include "engine/core/int_text.h"
#include "platform/preference_store.h"

namespace Develop::Tools::SaveData {
namespace {

template <class T>
T Parse(const std::string& text) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up: "1.5" gives 1.5, while "1.5x", " 1.5" and an empty text give
  // 0.
  return error == std::errc() && end == text.data() + text.size() ? value : T{};
}

std::string FloatText(float value) {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : "0";
}

}  // namespace

void SaveDataSetting::LoadPrefs() {
  platform::PreferenceStore& store = platform::Prefs();
  switch (dataType) {
    case DataType::String:
      data = store.GetString(key);
      break;
    case DataType::Float:
      data = FloatText(store.GetFloat(key));
      break;
    case DataType::Int:
      data = std::to_string(store.GetInt(key));
      break;
  }
}

void SaveDataSetting::SavePrefs() const {
  if (isReadOnly) return;
  platform::PreferenceStore& store = platform::Prefs();
  switch (dataType) {
    case DataType::String:
      store.SetString(key, data);
      break;
    case DataType::Float:
      store.SetFloat(key, Parse<float>(data));
      break;
    case DataType::Int:
      store.SetInt(key, engine::ParseInt<int>(data, engine::IntText::Typed).value_or(0));
      break;
  }
}

}  // namespace Develop::Tools::SaveData
