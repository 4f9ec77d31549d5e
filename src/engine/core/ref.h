// Objects that may be destroyed while others still point at them, and the weak reference to them.
#pragma once

#include <memory>

namespace engine {

struct LifeBlock {
  bool alive = true;
};

// Base of nodes and components: carries the life block that every Ref to it shares.
class Object {
 public:
  Object() : life_(std::make_shared<LifeBlock>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  const std::shared_ptr<LifeBlock>& Life() const { return life_; }

 private:
  std::shared_ptr<LifeBlock> life_;
};

// A pointer that reads null once its target is destroyed. For whatever may outlive its target.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) life_ = static_cast<const Object*>(target)->Life();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return life_ && life_->alive ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() {
    life_.reset();
    target_ = nullptr;
  }

 private:
  std::shared_ptr<LifeBlock> life_;
  T* target_ = nullptr;
};

}  // namespace engine
