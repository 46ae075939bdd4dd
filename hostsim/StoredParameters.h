#pragma once
// The parameter set stored with a connection record: values by id, walked in id order.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/com/Variant.h"

namespace hostsim {

// A map from id to value kept as one vector sorted by id. A record holds some sixty values, every regeneration
// reads them all and stores them back, and every change of the record copies it into the undo journal: one block
// instead of a tree node per value makes those copies a single allocation and the lookups a search in one block.
// It answers what a std::map<int32_t, com::Variant> answers for the uses a store has (find, [], at, count, erase,
// iteration in id order, size, ==), and is made from one.
class StoredParameters {
 public:
  using key_type = int32_t;
  using mapped_type = com::Variant;
  using value_type = std::pair<int32_t, com::Variant>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;
  using size_type = std::size_t;

  StoredParameters() = default;
  // As a std::map is built from the pairs: the first of several with one id is kept.
  StoredParameters(std::initializer_list<value_type> values) {
    for (const auto& [id, v] : values) emplace(id, v);
  }
  StoredParameters(const std::map<int32_t, com::Variant>& values) : values_(values.begin(), values.end()) {}

  // From the entries of a range whose ids are distinct (a parameter set's), in any order: idOf(e) and valueOf(e)
  // give an entry's id and value. The ids are sorted, not the values: each value is copied once, into place.
  template <class Range, class IdOf, class ValueOf>
  static StoredParameters fromDistinct(const Range& entries, IdOf idOf, ValueOf valueOf) {
    std::vector<std::pair<int32_t, const com::Variant*>> order;
    order.reserve(std::size(entries));
    for (const auto& e : entries) order.emplace_back(idOf(e), &valueOf(e));
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    StoredParameters out;
    out.values_.reserve(order.size());
    for (const auto& [id, v] : order) out.values_.emplace_back(id, *v);
    return out;
  }

  iterator begin() noexcept { return values_.begin(); }
  iterator end() noexcept { return values_.end(); }
  const_iterator begin() const noexcept { return values_.begin(); }
  const_iterator end() const noexcept { return values_.end(); }
  const_iterator cbegin() const noexcept { return values_.cbegin(); }
  const_iterator cend() const noexcept { return values_.cend(); }

  bool empty() const noexcept { return values_.empty(); }
  size_type size() const noexcept { return values_.size(); }
  void clear() noexcept { values_.clear(); }

  iterator find(int32_t id) {
    auto it = lowerBound(id);
    return it != values_.end() && it->first == id ? it : values_.end();
  }
  const_iterator find(int32_t id) const {
    auto it = lowerBound(id);
    return it != values_.end() && it->first == id ? it : values_.end();
  }
  size_type count(int32_t id) const { return find(id) == end() ? 0 : 1; }
  bool contains(int32_t id) const { return find(id) != end(); }

  com::Variant& at(int32_t id) {
    auto it = find(id);
    if (it == end()) throw std::out_of_range("no stored parameter with this id");
    return it->second;
  }
  const com::Variant& at(int32_t id) const {
    auto it = find(id);
    if (it == end()) throw std::out_of_range("no stored parameter with this id");
    return it->second;
  }
  com::Variant& operator[](int32_t id) { return emplace(id, com::Variant()).first->second; }

  // Adds id with v unless id is there already (then nothing changes), as std::map::emplace.
  std::pair<iterator, bool> emplace(int32_t id, com::Variant v) {
    auto it = lowerBound(id);
    if (it != values_.end() && it->first == id) return {it, false};
    return {values_.emplace(it, id, std::move(v)), true};
  }
  std::pair<iterator, bool> insert_or_assign(int32_t id, com::Variant v) {
    auto [it, added] = emplace(id, com::Variant());
    it->second = std::move(v);
    return {it, added};
  }
  size_type erase(int32_t id) {
    auto it = find(id);
    if (it == end()) return 0;
    values_.erase(it);
    return 1;
  }
  iterator erase(const_iterator at) { return values_.erase(at); }

  bool operator==(const StoredParameters&) const = default;

 private:
  iterator lowerBound(int32_t id) {
    return std::lower_bound(values_.begin(), values_.end(), id,
                            [](const value_type& e, int32_t k) { return e.first < k; });
  }
  const_iterator lowerBound(int32_t id) const {
    return std::lower_bound(values_.begin(), values_.end(), id,
                            [](const value_type& e, int32_t k) { return e.first < k; });
  }

  std::vector<value_type> values_;
};

}  // namespace hostsim
