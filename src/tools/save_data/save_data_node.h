// One row of the save-data console: the entry's label, its value in a field, and an update button
// for an entry that may be changed.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Button;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace Develop::Tools::SaveData {

struct SaveDataSetting;

class SaveDataNode : public engine::Component {
 public:
  // The field's horizontal place in its row: room for the update button, or the whole row.
  struct TransformInfo {
    float anchoredPositionX;
    float sizeDeltaX;
  };
  static constexpr TransformInfo writableTransformInfo{-42, -100};
  static constexpr TransformInfo readOnlyTransformInfo{0, -16};

  using UpdateAction =
      std::function<void(const std::string& name, const std::string& before, const std::string& after)>;

  // Set by scene data.
  engine::Text* nameText = nullptr;
  engine::InputField* inputField = nullptr;
  engine::RectTransform* inputFieldTransform = nullptr;
  engine::Button* updateButton = nullptr;

  SaveDataSetting* saveDataSetting = nullptr;

  void Initialize(SaveDataSetting& setting, UpdateAction updateAction);
  void SetInputFieldTransform();
  // The update button: writes a changed value (into the game's own copy too, where it has one) and
  // reports it; a value the game can't take is put back, unreported.
  void ClickUpdate();

 private:
  UpdateAction updateAction_;
};

}  // namespace Develop::Tools::SaveData
