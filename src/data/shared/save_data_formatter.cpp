/*
 * Writes a save-data record as text and reads it back, both driven by the member pointers that
 * SaveDataMpo::Fields lists. A field's place in that list is its key and its place in the text, so
 * reordering the list changes the format. The templates unroll the list at compile time and pick
 * the conversion by each member's type.
 */
#include "data/shared/save_data_formatter.h"

#include "engine/core/int_text.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace Orbelle::Api::ServerShared::Data {
namespace {

// Counts the version as well, so writing covers kKeys - 1 values and reading covers kKeys.
constexpr std::size_t kKeys = std::tuple_size_v<decltype(SaveDataMpo::Fields())>;

template <class Member>
struct FieldType;
// Takes the value type out of a member pointer, so that ReadValues can choose a reader.
template <class T>
struct FieldType<T SaveDataMpo::*> {
  using type = T;
};

template <class I>
I ParseField(std::string_view field, std::size_t index) {
  std::optional<I> value = engine::ParseInt<I>(field);
  // The message quotes at most 32 characters, which keeps a long damaged field out of the error
  // text.
  if (!value)
    throw SaveDataFormatter::FormatError("save data field " + std::to_string(index) + " is no integer: '" +
                                         std::string(field.substr(0, 32)) + "'");
  return *value;
}

// The result has at least one field, and empty ones are kept so that later keys hold their places:
// "1&&3" gives "1", "" and "3". The views point into data, which must outlive them.
std::vector<std::string_view> Split(std::string_view data) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    std::size_t at = data.find(SaveDataFormatter::DataSeparator, start);
    fields.push_back(data.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return fields;
    start = at + SaveDataFormatter::DataSeparator.size();
  }
}

template <std::size_t... K>
void AppendValues(std::string& text, const SaveDataMpo& mpo, std::index_sequence<K...>) {
  constexpr auto fields = SaveDataMpo::Fields();
  auto append = [&](const auto& value) {
    // The separator goes before each value because the version already stands at the front of the
    // text.
    text += SaveDataFormatter::DataSeparator;
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::optional<std::string>>)
      text += value.value_or("");
    else
      text += std::to_string(value);
  };
  // Key 0, the version, is written by the caller.
  (append(mpo.*std::get<K + 1>(fields)), ...);
}

template <std::size_t... K>
void ReadValues(SaveDataMpo& mpo, const std::vector<std::string_view>& datas, std::index_sequence<K...>) {
  constexpr auto fields = SaveDataMpo::Fields();
  // The index arrives as a type, so the member pointer is a compile-time constant and each field
  // compiles only the branch that fits it.
  auto read = [&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
    constexpr auto field = std::get<I>(fields);
    using F = typename FieldType<std::remove_cv_t<decltype(field)>>::type;
    if constexpr (std::is_same_v<F, int>)
      mpo.*field = SaveDataFormatter::ConvertInt(datas, I);
    else if constexpr (std::is_same_v<F, std::int64_t>)
      mpo.*field = SaveDataFormatter::ConvertLong(datas, I);
    else
      mpo.*field = SaveDataFormatter::ConvertString(datas, I);
  };
  (read(std::integral_constant<std::size_t, K>{}), ...);
}

}  // namespace

std::string SaveDataFormatter::ConvertToString(const SaveDataMpo& mpo) {
  std::string text = std::to_string(DataVersion);
  AppendValues(text, mpo, std::make_index_sequence<kKeys - 1>{});
  return text;
}

std::string SaveDataFormatter::ConvertToString(const std::optional<SaveDataMpo>& mpo) {
  return mpo ? ConvertToString(*mpo) : std::string();
}

SaveDataMpo SaveDataFormatter::ConvertToMpo(std::string_view data) {
  SaveDataMpo mpo;
  // Without this return, Split would hand on one empty field for key 0 instead of no fields.
  if (data.empty()) return mpo;
  ReadValues(mpo, Split(data), std::make_index_sequence<kKeys>{});
  return mpo;
}

int SaveDataFormatter::ConvertInt(const std::vector<std::string_view>& datas, std::size_t index) {
  // Only a missing field reads as 0; one that is present but empty goes to ParseField and throws.
  return index < datas.size() ? ParseField<int>(datas[index], index) : 0;
}

std::int64_t SaveDataFormatter::ConvertLong(const std::vector<std::string_view>& datas, std::size_t index) {
  return index < datas.size() ? ParseField<std::int64_t>(datas[index], index) : 0;
}

std::string SaveDataFormatter::ConvertString(const std::vector<std::string_view>& datas, std::size_t index) {
  return index < datas.size() ? std::string(datas[index]) : std::string();
}

}  // namespace Orbelle::Api::ServerShared::Data
