/*
 * Ties one row to a setting it does not own, so the setting must outlive the row's use of it.
 * Initialize loads the stored value into the field and fits the row to whether it may be changed;
 * ClickUpdate carries an edit back to the store, then to the game, and undoes it if the game
 * refuses.
 */
#include "tools/save_data/save_data_node.h"

#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "engine/text/text.h"
#include "tools/save_data/save_data_setting.h"

namespace Develop::Tools::SaveData {

void SaveDataNode::Initialize(SaveDataSetting& setting, UpdateAction updateAction) {
  saveDataSetting = &setting;
  updateAction_ = std::move(updateAction);
  if (nameText) nameText->SetText(setting.name);
  // Must come before the field is filled, which shows setting.data.
  setting.LoadPrefs();
  if (inputField) {
    switch (setting.dataType) {
      case DataType::Int:
        inputField->SetContentType(engine::InputField::ContentType::IntegerNumber);
        break;
      case DataType::Float:
        inputField->SetContentType(engine::InputField::ContentType::DecimalNumber);
        break;
      case DataType::String:
        inputField->SetContentType(engine::InputField::ContentType::Standard);
        break;
    }
    inputField->SetReadOnly(setting.isReadOnly);
    inputField->SetText(setting.data);
  }
  if (updateButton) updateButton->node().SetActive(!setting.isReadOnly);
  SetInputFieldTransform();
}

void SaveDataNode::SetInputFieldTransform() {
  if (!inputFieldTransform || !saveDataSetting) return;
  // Only the horizontal values are replaced; the height and vertical place stay as the scene laid
  // them out.
  const TransformInfo& info = saveDataSetting->isReadOnly ? readOnlyTransformInfo : writableTransformInfo;
  engine::Vec2 at = inputFieldTransform->AnchoredPosition();
  engine::Vec2 size = inputFieldTransform->SizeDelta();
  inputFieldTransform->SetAnchoredPosition({info.anchoredPositionX, at.y});
  inputFieldTransform->SetSizeDelta({info.sizeDeltaX, size.y});
}

void SaveDataNode::ClickUpdate() {
  if (!saveDataSetting || !inputField || saveDataSetting->isReadOnly) return;
  const std::string& typed = inputField->GetText();
  // The comparison is by text, so "01" typed over "1" counts as a change.
  if (typed == saveDataSetting->data) return;
  // A copy, since data is overwritten next and both the undo and the report need the old value.
  std::string before = saveDataSetting->data;
  saveDataSetting->data = typed;
  saveDataSetting->SavePrefs();
  // A setting without takeUp has no such check, and the stored value stands.
  if (saveDataSetting->takeUp && !saveDataSetting->takeUp()) {
    // The game could not take it: the store keeps what the game holds, and nothing is reported.
    saveDataSetting->data = before;
    saveDataSetting->SavePrefs();
    inputField->SetText(before);
    return;
  }
  if (updateAction_) updateAction_(saveDataSetting->name, before, saveDataSetting->data);
}

}  // namespace Develop::Tools::SaveData
