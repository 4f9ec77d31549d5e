// The developer's save-data console: a floating button over every scene that opens a list of the
// player's stored values, each in a field with an update button that writes an edited value back to
// the preference store and says what changed. One console lives for the whole run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace Develop::Tools::SaveData {

class SaveDataNode;
class SaveDataOpenButton;
struct SaveDataSettingObject;

class SaveDataConsole : public engine::Component {
 public:
  // The live console; none before the first has started.
  static SaveDataConsole* instance() { return instance_.get(); }

  // Set by scene data.
  SaveDataOpenButton* openButton = nullptr;
  engine::Node* listWindow = nullptr;
  SaveDataNode* nodeBase = nullptr;
  std::vector<SaveDataNode*> nodes;
  engine::Node* noticeWindow = nullptr;
  engine::Text* noticeText = nullptr;
  std::shared_ptr<SaveDataSettingObject> settingObject;

  void Start() override;
  void Open();
  void Close();
  // Builds the rows, or refreshes them with the values stored now.
  void Initialize();
  void OpenNotice(const std::string& name, const std::string& before, const std::string& after);
  void CloseNotice();

 private:
  static engine::Ref<SaveDataConsole> instance_;
};

}  // namespace Develop::Tools::SaveData
