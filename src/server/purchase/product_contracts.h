// What the purchase library asks of a store product and of a catalogue over some kind of product;
// both the library's own records and the game's catalogue records implement them.
#pragma once

#include <string>
#include <utility>

#include "server/network/mpo_list.h"

namespace Trevik::Purchase {

class IProductInfo {
 public:
  virtual ~IProductInfo() = default;
  virtual int get_id() const = 0;
  virtual void set_id(int value) = 0;
  virtual const std::string& get_product_id() const = 0;
  virtual void set_product_id(std::string value) = 0;
  virtual int get_product_type() const = 0;
  virtual void set_product_type(int value) = 0;
  virtual int get_volume() const = 0;
  virtual void set_volume(int value) = 0;
};

template <class T>
class IProductInfoes {
 public:
  virtual ~IProductInfoes() = default;
  virtual const Network::MpoList<T>& get_ProductInfoes() const = 0;
  virtual void set_ProductInfoes(Network::MpoList<T> value) = 0;
};

// The accessors of IProductInfo over a record's own fields of those names.
template <class R>
class ProductInfoFields : public IProductInfo {
 public:
  int get_id() const override { return Self().id; }
  void set_id(int value) override { Self().id = value; }
  const std::string& get_product_id() const override { return Self().product_id; }
  void set_product_id(std::string value) override { Self().product_id = std::move(value); }
  int get_product_type() const override { return Self().product_type; }
  void set_product_type(int value) override { Self().product_type = value; }
  int get_volume() const override { return Self().volume; }
  void set_volume(int value) override { Self().volume = value; }

 private:
  const R& Self() const { return static_cast<const R&>(*this); }
  R& Self() { return static_cast<R&>(*this); }
};

}  // namespace Trevik::Purchase
