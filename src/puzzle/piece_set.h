// A set of pieces by their index in a list, in list order: the free, present and kind sets of the rules.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace Orbelle::Game {

class PieceSet {
 public:
  PieceSet() = default;
  explicit PieceSet(int size) : words_((static_cast<std::size_t>(size) + kBits - 1) / kBits) {}

  bool Contains(int i) const { return (words_[Word(i)] >> Bit(i)) & 1; }
  void Insert(int i) { words_[Word(i)] |= std::uint64_t{1} << Bit(i); }
  void Erase(int i) { words_[Word(i)] &= ~(std::uint64_t{1} << Bit(i)); }
  void Assign(int i, bool in) { in ? Insert(i) : Erase(i); }
  void Clear() {
    for (auto& w : words_) w = 0;
  }

  bool Any() const {
    for (auto w : words_)
      if (w) return true;
    return false;
  }
  int Count() const {
    int n = 0;
    for (auto w : words_) n += std::popcount(w);
    return n;
  }
  bool Intersects(const PieceSet& o) const {
    for (std::size_t k = 0; k < words_.size(); ++k)
      if (words_[k] & o.words_[k]) return true;
    return false;
  }
  int CountIn(const PieceSet& o) const {
    int n = 0;
    for (std::size_t k = 0; k < words_.size(); ++k) n += std::popcount(words_[k] & o.words_[k]);
    return n;
  }
  template <class F>
  void ForEach(F&& f) const {
    for (std::size_t k = 0; k < words_.size(); ++k) {
      for (std::uint64_t w = words_[k]; w; w &= w - 1) {
        if (!f(static_cast<int>(k * kBits) + std::countr_zero(w))) return;
      }
    }
  }
  // Calls f(index) for every member that is also in o, in list order; stops early when f returns false.
  template <class F>
  void ForEachIn(const PieceSet& o, F&& f) const {
    for (std::size_t k = 0; k < words_.size(); ++k) {
      for (std::uint64_t w = words_[k] & o.words_[k]; w; w &= w - 1) {
        if (!f(static_cast<int>(k * kBits) + std::countr_zero(w))) return;
      }
    }
  }
  // The first member that is also in o, or -1.
  int FirstIn(const PieceSet& o) const {
    for (std::size_t k = 0; k < words_.size(); ++k)
      if (std::uint64_t w = words_[k] & o.words_[k]) return static_cast<int>(k * kBits) + std::countr_zero(w);
    return -1;
  }

  bool operator==(const PieceSet&) const = default;

 private:
  static constexpr int kBits = 64;
  static std::size_t Word(int i) { return static_cast<std::size_t>(i) / kBits; }
  static int Bit(int i) { return i % kBits; }
  std::vector<std::uint64_t> words_;
};

}  // namespace Orbelle::Game
