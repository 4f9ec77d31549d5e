// Every player-facing text by key, in the current language. The table is read from the assets at
// first use and kept for the run; labels and images registered with it are set again whenever the
// language changes.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/text/text.h"
#include "frame/localization_records.h"

class LocalizationImage;

class Localization {
 public:
  // The table's file below the assets folder: a header "key", then one column per language code
  // ("ja", "en"); one row a line, columns split by tabs, "\n" in a text for a line break.
  static constexpr std::string_view kTablePath = "data/localization.tsv";
  static constexpr std::string_view kDefaultLanguage = "Japanese";

  // The run's table, read at first use.
  static Localization& Instance();

  static const std::vector<std::string>& Languages();
  static const std::vector<std::string>& Keys();
  static const std::vector<KeyValue>& Data();

  // The key's text in the current language. A key the table lacks is logged as a warning and comes
  // back as it is; so does a key whose row has no text in this language, without a warning.
  static std::string GetText(std::string_view key);

  // Switches the language and sets every registered label and image again. An index outside the
  // table's languages counts as the first language.
  static bool Initialize(int languageIndex);
  static bool Initialize(std::string_view languageName);

  // The language's position in Languages(); 0 for a name the table lacks.
  static int GetLanguageIndex(std::string_view name);
  // Position of the current language.
  int GetLanguageIndex() const;
  const std::string& MainLanguage() const { return mainLanguage_; }

  // Registers the label under the key (a label has one entry, with the key it was given last) and
  // sets it in the current or the named language. Nothing happens for an empty key.
  static void SetLocalizationText(std::string_view key, engine::Text& text);
  static void SetLocalizationText(std::string_view key, engine::Text& text, std::string_view languageName);
  // Registers the image and shows its sprite for the current language.
  static void SetLocalizationImage(LocalizationImage& image);

  // The current language's part of a text that holds every language split by tabs; "" when the text
  // is empty or has no part there.
  static std::string GetLanguageText(std::string_view text);

  // The first row with that key, in table order; none when there is no such row.
  static const KeyValue* GetKeyValue(std::string_view key, const std::vector<KeyValue>& data);

  // What the static operations do, on this table.
  bool _Initialize(std::string_view languageName);
  // Sets every registered label and image again in the current language.
  bool _Initialize();
  void _SetLocalizationText(std::string_view key, engine::Text& text);
  void _SetLocalizationText(std::string_view key, engine::Text& text, std::string_view languageName);
  // The label's one entry, which takes the key; made when the label has none.
  KeyAndTextMesh& SetKeyAndTextMesh(std::string_view key, engine::Text& text);
  std::string _GetText(std::string_view key) const;
  std::string _GetLanguageText(std::string_view text) const;
  void SetLocalizationImageList(LocalizationImage& image);

  // For tests: the registered labels and images that are still alive.
  std::size_t RegisteredTextCount() const;
  std::size_t RegisteredImageCount() const;

 private:
  Localization();
  void Load(const std::string& path);
  void DropGoneTexts();
  void DropGoneImages();

  std::string split_ = "\t";
  std::string mainLanguage_{kDefaultLanguage};
  std::vector<std::string> languages_;
  std::vector<std::string> keys_;
  std::vector<KeyValue> data_;
  // Row of each key, so that every look-up costs the same.
  std::unordered_map<std::string, std::size_t> rowOfKey_;
  std::vector<KeyAndTextMesh> keyAndTextList_;
  std::vector<engine::Ref<LocalizationImage>> localizationImageList_;
};
