/*
 * Keeps one store for the whole run, opened on first use if nothing opened it earlier. Opening
 * again replaces the store, so references from before must not be used.
 */
#include <memory>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/preference_store.h"

namespace platform {
namespace {

std::unique_ptr<PreferenceStore>& RunStore() {
  static std::unique_ptr<PreferenceStore> store;
  return store;
}

}  // namespace

bool OpenPrefs(const std::string& folder) {
  files::MakeFolders(folder);
  RunStore() = std::make_unique<PreferenceStore>(folder + "/" + std::string(kPrefsFileName));
  return RunStore()->HasFile();
}

PreferenceStore& Prefs() {
  if (!RunStore()) OpenPrefs(device::DataFolder());
  return *RunStore();
}

}  // namespace platform
