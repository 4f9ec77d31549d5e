// The save-data text: the values of a save-data record in key order joined by "&", always beginning
// with format version 1. The game sends it with its server calls; reading one back completes the
// contract that the server shares.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/shared/save_data_mpo.h"

namespace Orbelle::Api::ServerShared::Data {

class SaveDataFormatter {
 public:
  static constexpr int DataVersion = 1;
  static constexpr std::string_view DataSeparator = "&";

  // A field that is present but no decimal integer of its size (an empty one included).
  class FormatError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // The record's keys 1..25 after the version; its own data_ver is not used. Empty for no record.
  static std::string ConvertToString(const SaveDataMpo& mpo);
  static std::string ConvertToString(const std::optional<SaveDataMpo>& mpo);

  // A record read from a text: field i is key i; a key beyond the last field reads as 0 or the empty
  // text, fields beyond the 26th are ignored, and the empty text gives a record of zeros without
  // post texts. Throws FormatError.
  static SaveDataMpo ConvertToMpo(std::string_view data);

  // The field at index as an int, a 64-bit int or a text: 0 or empty when there is no such field.
  static int ConvertInt(const std::vector<std::string_view>& datas, std::size_t index);
  static std::int64_t ConvertLong(const std::vector<std::string_view>& datas, std::size_t index);
  static std::string ConvertString(const std::vector<std::string_view>& datas, std::size_t index);
};

}  // namespace Orbelle::Api::ServerShared::Data
