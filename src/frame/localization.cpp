/*
 * Loads a tab-separated table of texts once, serves them by key in the current language, and
 * updates the registered labels and images when the language changes. Instance() builds the table
 * on first use from the asset folder, so a different folder must be set before that. Labels and
 * images are held as references and dropped once they are gone. The language is kept by name and
 * looked up as a column index when needed; an unknown name gives column 0.
 */
#include "frame/localization.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "frame/asset_folder.h"
#include "frame/localization_image.h"
#include "platform/files.h"

namespace {

// The table's column codes and the language names the game uses for them.
struct LanguageCode {
  std::string_view code;
  std::string_view name;
};
constexpr LanguageCode kLanguageCodes[] = {{"ja", "Japanese"}, {"en", "English"}};

// A code not listed above serves as its own name, so a column "fr" becomes the language "fr".
std::string LanguageName(std::string_view code) {
  for (const LanguageCode& known : kLanguageCodes)
    if (known.code == code) return std::string(known.name);
  return std::string(code);
}

// Empty fields are kept so that the columns stay aligned: a key, two tabs and a text give three
// fields, the middle one empty. There is always at least one field, which lets Load read the first
// unchecked. The views point into the line.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    std::size_t tab = line.find('\t', start);
    fields.push_back(
        line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// "\n" stands for a line break and "\\" for a backslash; any other backslash stays.
std::string Unescape(std::string_view field) {
  std::string text;
  text.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 1 < field.size() && (field[i + 1] == 'n' || field[i + 1] == '\\')) {
      text += field[i + 1] == 'n' ? '\n' : '\\';
      // Both characters are consumed, so two backslashes followed by an n give a backslash and an
      // n, not a line break.
      ++i;
    } else {
      text += field[i];
    }
  }
  return text;
}

}  // namespace

Localization& Localization::Instance() {
  static Localization table;
  return table;
}

Localization::Localization() { Load(frame::AssetFolder() + "/" + std::string(kTablePath)); }

void Localization::Load(const std::string& path) {
  // The views below point into this string, so it must live until the rows have been copied. A
  // failed read leaves it empty, and loading goes on without rows.
  std::string content = platform::files::ReadText(path).value_or("");
  if (content.empty()) engine::log::Error("Localization: the table {} can't be read", path);

  std::string_view rest = content;
  bool header = true;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // Files with Windows line ends would otherwise leave a carriage return in the last field.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    std::vector<std::string_view> fields = SplitTabs(line);
    if (header) {
      header = false;
      // The first header field stands over the keys and is skipped. Language i - 1 thus belongs to
      // field i, just as the values are stored below.
      for (std::size_t i = 1; i < fields.size(); ++i) languages_.push_back(LanguageName(fields[i]));
      continue;
    }
    KeyValue row{std::string(fields[0]), {}};
    for (std::size_t i = 1; i < fields.size(); ++i) row.values.push_back(Unescape(fields[i]));
    keys_.push_back(row.key);
    // Must come before the push, while the size is still this row's index and the key has not been
    // moved away. An index stays right when data_ grows and relocates its rows.
    rowOfKey_.emplace(row.key, data_.size());
    data_.push_back(std::move(row));
  }
  // Keeps the list from being empty when the table can't be read; Initialize falls back to index 0
  // and needs an entry there.
  if (languages_.empty())
    for (const LanguageCode& known : kLanguageCodes) languages_.emplace_back(known.name);
}

const std::vector<std::string>& Localization::Languages() { return Instance().languages_; }

const std::vector<std::string>& Localization::Keys() { return Instance().keys_; }

const std::vector<KeyValue>& Localization::Data() { return Instance().data_; }

// A linear search; when a key is repeated, its first row wins.
const KeyValue* Localization::GetKeyValue(std::string_view key, const std::vector<KeyValue>& data) {
  for (const KeyValue& row : data)
    if (row.key == key) return &row;
  return nullptr;
}

std::string Localization::GetText(std::string_view key) { return Instance()._GetText(key); }

// Always gives something to show: an unknown key is logged and returned as it is, and a known key
// without a value in this language is returned without a warning.
std::string Localization::_GetText(std::string_view key) const {
  auto found = rowOfKey_.find(std::string(key));
  const KeyValue* row = found == rowOfKey_.end() ? nullptr : &data_[found->second];
  if (!row) {
    engine::log::Warning("Localization UndefinedKey : {}", key);
    return std::string(key);
  }
  const std::string* value = row->Value(GetLanguageIndex());
  return value ? *value : std::string(key);
}

// An unknown name can't be told from the first language, as both give 0.
int Localization::GetLanguageIndex(std::string_view name) {
  const std::vector<std::string>& languages = Instance().languages_;
  auto found = std::find(languages.begin(), languages.end(), name);
  return found == languages.end() ? 0 : static_cast<int>(found - languages.begin());
}

int Localization::GetLanguageIndex() const {
  auto found = std::find(languages_.begin(), languages_.end(), mainLanguage_);
  return found == languages_.end() ? 0 : static_cast<int>(found - languages_.begin());
}

bool Localization::Initialize(int languageIndex) {
  const std::vector<std::string>& languages = Languages();
  if (languageIndex < 0 || static_cast<std::size_t>(languageIndex) >= languages.size()) languageIndex = 0;
  return Instance()._Initialize(languages[static_cast<std::size_t>(languageIndex)]);
}

bool Localization::Initialize(std::string_view languageName) { return Instance()._Initialize(languageName); }

bool Localization::_Initialize() { return _Initialize(std::string(mainLanguage_)); }

bool Localization::_Initialize(std::string_view languageName) {
  // Stored even when the table has no such language; the index is then 0 and the first column is
  // shown.
  mainLanguage_ = std::string(languageName);
  // The gone labels are dropped before the loop uses them, and the images likewise below.
  DropGoneTexts();
  int index = GetLanguageIndex();
  for (KeyAndTextMesh& entry : keyAndTextList_) entry.Set(data_, index);
  DropGoneImages();
  for (const engine::Ref<LocalizationImage>& image : localizationImageList_)
    image->SetLocalizationImageSprite(index);
  return true;
}

void Localization::DropGoneTexts() {
  std::erase_if(keyAndTextList_, [](const KeyAndTextMesh& entry) { return !entry.text; });
}

void Localization::DropGoneImages() {
  std::erase_if(localizationImageList_, [](const engine::Ref<LocalizationImage>& image) { return !image; });
}

void Localization::SetLocalizationText(std::string_view key, engine::Text& text) {
  Instance()._SetLocalizationText(key, text);
}

void Localization::SetLocalizationText(std::string_view key, engine::Text& text,
                                       std::string_view languageName) {
  Instance()._SetLocalizationText(key, text, languageName);
}

void Localization::_SetLocalizationText(std::string_view key, engine::Text& text) {
  _SetLocalizationText(key, text, std::string(mainLanguage_));
}

// The given language holds for this one setting only. The entry remembers the key but not the
// language, so the next _Initialize puts the label into the main one.
void Localization::_SetLocalizationText(std::string_view key, engine::Text& text,
                                        std::string_view languageName) {
  // An empty key leaves the label's text alone and doesn't register it.
  if (key.empty()) return;
  SetKeyAndTextMesh(key, text).Set(data_, GetLanguageIndex(languageName));
}

// Each label has one entry: setting it again replaces its key, so a language change doesn't write
// an old text over the new one. Use the returned reference at once, since the next registration
// may move the entries.
KeyAndTextMesh& Localization::SetKeyAndTextMesh(std::string_view key, engine::Text& text) {
  DropGoneTexts();
  auto entry = std::find_if(keyAndTextList_.begin(), keyAndTextList_.end(),
                            [&](const KeyAndTextMesh& e) { return e.text.get() == &text; });
  if (entry == keyAndTextList_.end())
    return keyAndTextList_.emplace_back(KeyAndTextMesh{std::string(key), engine::Ref<engine::Text>(text)});
  entry->key = std::string(key);
  return *entry;
}

void Localization::SetLocalizationImage(LocalizationImage& image) {
  Instance().SetLocalizationImageList(image);
}

// An image is listed once, but its sprite is set again on every call.
void Localization::SetLocalizationImageList(LocalizationImage& image) {
  DropGoneImages();
  if (std::find(localizationImageList_.begin(), localizationImageList_.end(), &image) ==
      localizationImageList_.end())
    localizationImageList_.emplace_back(image);
  image.SetLocalizationImageSprite(GetLanguageIndex());
}

std::string Localization::GetLanguageText(std::string_view text) { return Instance()._GetLanguageText(text); }

// Picks the current language's part from a text that holds one part per language, with split_
// between them. With two parts, index 1 skips one separator and returns the second; index 2 finds
// no further separator and returns an empty text.
std::string Localization::_GetLanguageText(std::string_view text) const {
  if (text.empty()) return {};
  int index = GetLanguageIndex();
  std::size_t start = 0;
  for (int part = 0; part < index; ++part) {
    std::size_t split = text.find(split_, start);
    if (split == std::string_view::npos) return {};
    start = split + split_.size();
  }
  // The last part has no separator after it and runs to the end of the text.
  std::size_t end = text.find(split_, start);
  return std::string(
      text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

// Counts only living labels, since gone ones stay listed until the next registration or language
// change.
std::size_t Localization::RegisteredTextCount() const {
  return static_cast<std::size_t>(std::count_if(keyAndTextList_.begin(), keyAndTextList_.end(),
                                                [](const auto& e) { return bool(e.text); }));
}

std::size_t Localization::RegisteredImageCount() const {
  return static_cast<std::size_t>(std::count_if(localizationImageList_.begin(), localizationImageList_.end(),
                                                [](const auto& image) { return bool(image); }));
}
