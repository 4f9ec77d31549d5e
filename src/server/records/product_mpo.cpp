/*
 * Picks a shop entry's name by language; the empty fallback is static so the returned reference
 * stays valid.
 */
#include "server/records/product_mpo.h"

namespace Orbelle::Api::ServerShared::Purchase {

const std::string& ShopMpo::GetName(int language) const {
  static const std::string kNone;
  switch (language) {
    case 0:
      return name_jp;
    case 1:
      return name_en;
    default:
      return kNone;
  }
}

}  // namespace Orbelle::Api::ServerShared::Purchase
