/*
 * Runs the save-data list: the first console to start survives scene changes and hooks up the
 * floating button. Opening reloads the rows from the settings and swaps the button for the list;
 * closing swaps them back. Each row reports a successful update through a callback that opens the
 * notice.
 */
#include "tools/save_data/save_data_console.h"

#include "engine/core/log.h"
#include "engine/text/text.h"
#include "tools/save_data/save_data_node.h"
#include "tools/save_data/save_data_open_button.h"
#include "tools/save_data/save_data_setting.h"

namespace Develop::Tools::SaveData {

engine::Ref<SaveDataConsole> SaveDataConsole::instance_;

void SaveDataConsole::Start() {
  // A later scene may bring its own console; it removes itself here before touching the button, so
  // the first stays in charge.
  if (instance_ && instance_.get() != this) {
    node().Destroy();
    return;
  }
  instance_ = this;
  node().DontDestroyOnLoad();
  engine::Ref<SaveDataConsole> self = this;
  if (openButton)
    openButton->Initialize([self] {
      if (self) self->Open();
    });
}

void SaveDataConsole::Open() {
  Initialize();
  if (listWindow) listWindow->SetActive(true);
  if (openButton) openButton->node().SetActive(false);
}

void SaveDataConsole::Close() {
  if (listWindow) listWindow->SetActive(false);
  if (openButton) openButton->node().SetActive(true);
}

void SaveDataConsole::Initialize() {
  if (!settingObject) {
    engine::log::Error("SaveDataSettingObjectが無い");
    return;
  }
  if (!nodeBase) return;
  engine::Node& base = nodeBase->node();
  base.SetActive(true);
  // Taken by reference because each row keeps a pointer to its setting: the vector must not
  // reallocate while rows are in use.
  auto& settings = settingObject->settings;
  engine::Ref<SaveDataConsole> self = this;
  for (std::size_t i = 0; i < settings.size(); ++i) {
    // Rows are cloned only when there are too few, so reopening reuses the old ones.
    if (nodes.size() < i + 1) nodes.push_back(engine::Node::Clone(base, *base.parent()).Get<SaveDataNode>());
    nodes[i]->Initialize(
        settings[i], [self](const std::string& name, const std::string& before, const std::string& after) {
          if (self) self->OpenNotice(name, before, after);
        });
    nodes[i]->node().SetActive(true);
  }
  // Surplus rows are hidden and kept: with five rows and three settings, rows 3 and 4 go dark.
  for (std::size_t i = settings.size(); i < nodes.size(); ++i) nodes[i]->node().SetActive(false);
  base.SetActive(false);
}

void SaveDataConsole::OpenNotice(const std::string& name, const std::string& before,
                                 const std::string& after) {
  if (noticeText) noticeText->SetText("更新しました\n\n" + name + "\n\n" + before + " → " + after);
  if (noticeWindow) noticeWindow->SetActive(true);
}

void SaveDataConsole::CloseNotice() {
  if (noticeWindow) noticeWindow->SetActive(false);
}

}  // namespace Develop::Tools::SaveData
