// The texts the player's state is stored and sent as: the save-data text, the post list and the goods
// text. Whatever arrives must be read without harm, and what is read must write back to a text that
// reads the same. A save-data record is then applied to the player's state and read out again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "data/goods/item.h"
#include "data/shared/save_data_formatter.h"
#include "data/user/post_data.h"
#include "data/user/user_data.h"
#include "engine/core/log.h"
#include "platform/preference_store.h"

namespace {

using Orbelle::Api::ServerShared::Data::SaveDataFormatter;
using Orbelle::Api::ServerShared::Data::SaveDataMpo;

void Posts(std::string_view text) {
  std::vector<PostData> posts = PostData::ConvertToPostData(text);
  std::string written = PostData::ConvertToSaveData(posts);
  if (PostData::ConvertToPostData(written) != posts) std::abort();
}

void Goods(std::string_view text) {
  std::vector<Item> items = Item::Create(text);
  std::string written;
  for (const Item& item : items) {
    if (!written.empty()) written += Item::kEntrySeparator;
    written += std::to_string(static_cast<int>(item.category)) + std::string(Item::kPartSeparator) +
               std::to_string(item.volume);
    item.CheckValid();
    item.GetSpriteName(true);
  }
  if (Item::Create(written) != items) std::abort();
}

void Save(std::string_view text) {
  SaveDataMpo mpo;
  try {
    mpo = SaveDataFormatter::ConvertToMpo(text);
  } catch (const SaveDataFormatter::FormatError&) {
    return;
  }
  std::string written = SaveDataFormatter::ConvertToString(mpo);
  SaveDataMpo again = SaveDataFormatter::ConvertToMpo(written);
  // The text carries neither the record's own version nor the difference between no post text and an
  // empty one.
  again.data_ver = mpo.data_ver;
  for (auto field : {&SaveDataMpo::post, &SaveDataMpo::past_post})
    if (!(mpo.*field) && again.*field == "") again.*field = std::nullopt;
  if (again != mpo) std::abort();
  UserData::SetSaveData(mpo);
  UserData::GetSaveData();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::SetEcho(false);
  auto folder = std::filesystem::temp_directory_path() / ("orbelle-fuzz-" + std::to_string(::getpid()));
  platform::OpenPrefs(folder.string());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Posts(text);
  Goods(text);
  Save(text);
  return 0;
}
