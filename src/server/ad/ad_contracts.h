// What the advertising library asks of a table row, of a table over some kind of row, and of the
// client of its server area. The records and the controller of this folder implement them.
#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"
#include "server/network/mpo_list.h"

namespace Trevik::Ad {

namespace Mpo {
struct AdInfoesMpo;
}

class IAdInfo {
 public:
  virtual ~IAdInfo() = default;
  virtual int get_spot() const = 0;
  virtual void set_spot(int value) = 0;
  virtual int get_type() const = 0;
  virtual void set_type(int value) = 0;
  virtual int get_percent() const = 0;
  virtual void set_percent(int value) = 0;
  virtual const std::string& get_language() const = 0;
  virtual void set_language(std::string value) = 0;
  virtual int get_ver() const = 0;
  virtual void set_ver(int value) = 0;
  virtual const std::string& get_app_ver() const = 0;
  virtual void set_app_ver(std::string value) = 0;
};

template <class T>
class IAdInfoes {
 public:
  virtual ~IAdInfoes() = default;
  virtual int get_ver() const = 0;
  virtual void set_ver(int value) = 0;
  virtual const Network::MpoList<T>& get_AdInfoes() const = 0;
  virtual void set_AdInfoes(Network::MpoList<T> value) = 0;
};

class IAdController {
 public:
  virtual ~IAdController() = default;
  virtual engine::Task<std::optional<Mpo::AdInfoesMpo>> GetAdList(int ver, const std::string& app_ver,
                                                                  const std::string& language) const = 0;
};

}  // namespace Trevik::Ad
