/*
 * Reads the server's JSON data file into the records that are sent to players. Load fetches the
 * text and hands it to Parse, which fills a fresh ServerContent section by section through the
 * small typed readers. Any fault is thrown, so a caller gets the whole content or none, and Load
 * adds the file's path to the message.
 */
#include "local_server/server_content.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "platform/files.h"

namespace local_server {
namespace {

using nlohmann::json;
namespace shared = Orbelle::Api::ServerShared;

// A missing key reads as 0, but a key that is there with another type, null and 1.0 included, is
// an error.
int Int(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) return 0;
  if (!it->is_number_integer())
    throw std::runtime_error(std::string("\"") + key + "\" is not a whole number");
  return it->get<int>();
}

// Follows the same rule as Int: a missing key gives an empty text, a value of the wrong type
// throws.
std::string Text(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) return {};
  if (!it->is_string()) throw std::runtime_error(std::string("\"") + key + "\" is not a text");
  return it->get<std::string>();
}

// Unlike Int and Text this demands the key, though the list may be empty. The result refers into
// root, which must outlive it.
const json& List(const json& root, const char* key) {
  auto it = root.find(key);
  if (it == root.end() || !it->is_array())
    throw std::runtime_error(std::string("\"") + key + "\" is not a list");
  return *it;
}

// Each entry of the list under key, read by read, as the records hold a list. A null goes out as a
// nil entry, as a server may send one.
template <class Read>
auto Rows(const json& root, const char* key, Read read) {
  Trevik::Network::MpoList<decltype(read(root))> rows;
  // Makes the list present even when it has no entries, so that an empty list does not go out as a
  // missing one.
  rows.emplace();
  for (const json& entry : List(root, key)) {
    if (entry.is_null())
      rows->emplace_back();
    else
      rows->push_back(read(entry));
  }
  return rows;
}

}  // namespace

ServerContent ServerContent::Parse(const std::string& text) {
  // With exceptions turned off, broken JSON comes back as a discarded value, which is no object
  // either, so the next line catches both cases.
  json root = json::parse(text, nullptr, false);
  if (!root.is_object()) throw std::runtime_error("the file is no JSON object");
  ServerContent content;

  content.general.generalList = Rows(root, "general", [](const json& row) {
    shared::General::GeneralDto dto;
    dto.id = Int(row, "id");
    // A row that does not say is active.
    dto.active = row.value("active", true);
    dto.int1 = Int(row, "int1");
    dto.int2 = Int(row, "int2");
    dto.string1 = Text(row, "string1");
    dto.string2 = Text(row, "string2");
    dto.string3 = Text(row, "string3");
    return dto;
  });

  // at() throws when the section is missing; Load catches that along with the errors thrown here.
  const json& ads = root.at("ad_table");
  content.adTable.ver = Int(ads, "ver");
  content.adTable.AdInfoes = Rows(ads, "entries", [](const json& entry) {
    Trevik::Ad::Mpo::AdInfoMpo info;
    info.spot = Int(entry, "spot");
    info.type = Int(entry, "type");
    info.percent = Int(entry, "percent");
    return info;
  });

  content.catalogue.ProductInfoes = Rows(root, "products", [](const json& entry) {
    shared::Purchase::ProductMpo product;
    product.id = Int(entry, "id");
    product.product_id = Text(entry, "product_id");
    product.product_type = Int(entry, "product_type");
    product.volume = Int(entry, "volume");
    product.price = Int(entry, "price");
    return product;
  });
  content.catalogue.Shops = Rows(root, "shops", [](const json& entry) {
    shared::Purchase::ShopMpo shop;
    shop.id = Int(entry, "id");
    shop.category = Int(entry, "category");
    shop.price_coin = Int(entry, "price_coin");
    shop.product_id = Text(entry, "product_id");
    shop.item_data = Text(entry, "item_data");
    shop.name_jp = Text(entry, "name_jp");
    shop.name_en = Text(entry, "name_en");
    shop.sprite_name = Text(entry, "sprite_name");
    shop.buy_limit = Int(entry, "buy_limit");
    return shop;
  });

  // The section must exist, but any of its three texts may be left out and is then empty.
  const json& welcome = root.at("welcome_present");
  content.welcome = {Text(welcome, "item_data"), Text(welcome, "description_jp"),
                     Text(welcome, "description_en")};
  return content;
}

ServerContent ServerContent::Load(const std::string& path) {
  std::optional<std::string> text = platform::files::ReadText(path);
  if (!text) throw std::runtime_error("there is no server data file at " + path);
  try {
    return Parse(*text);
  } catch (const std::exception& e) {
    throw std::runtime_error("the server data file " + path + " cannot be used: " + e.what());
  }
}

}  // namespace local_server
