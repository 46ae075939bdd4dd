#include "tarnovell/geometry/profile_families.h"

#include <algorithm>
#include <cctype>

#include "host/DorvApplication.h"
#include "host/DorvCatalogue.h"
#include "platform/com/ComError.h"
#include "platform/com/RecyclingAllocator.h"
#include "platform/com/vb.h"
#include "platform/forms/ComboBox.h"

namespace tarnovell {

namespace {
bool sameText(const std::string& a, const std::string& b) { return vb::SameTextIgnoringCase(a, b); }
}  // namespace

const std::pair<std::string, int16_t>* FamilyTable::find(const std::string& name) const {
  for (const auto& e : entries_)
    if (sameText(e.first, name)) return &e;
  return nullptr;
}

bool FamilyTable::Add(const std::string& name, int16_t code) {
  if (find(name)) return false;
  entries_.emplace_back(name, code);
  return true;
}

int16_t FamilyTable::Item(const std::string& name) const {
  const auto* e = find(name);
  if (!e) throw com::ComError::invalidProcedureCall();
  return e->second;
}

bool FamilyTable::Contains(const std::string& name) const { return find(name) != nullptr; }

std::optional<int16_t> FamilyTable::Find(const std::string& name) const {
  if (const auto* e = find(name)) return e->second;
  return std::nullopt;
}

int32_t FamilyId(const std::shared_ptr<FamilyTable>& colFamily, const std::string& name) {
  if (!colFamily || colFamily->Count() == 0 || name.empty()) return kFamilyCodeSubParts;
  return colFamily->Find(name).value_or(0);
}

namespace {

// The group names as the catalogue takes them, made once rather than on every connection's set-up.
const std::string& subPartsGroup() {
  static const std::string name("Sub parts");
  return name;
}
const std::string& profileGroup() {
  static const std::string name("Profile");
  return name;
}

// Hands each name of the catalogue group that can be read to `take`, in catalogue order, until `take` answers false.
// Continues past failing catalogue calls: an unknown group gives nothing, an item that cannot be read is left out.
// `counted` hears the group's count first.
template <class Counted, class Take>
void forEachFamilyName(host::DorvApplication& dorv, const std::string& group, Counted&& counted, Take&& take) {
  com::ResumeNext rn;
  std::shared_ptr<host::DorvCatalogue> catalogue;
  rn.get(catalogue, [&] { return dorv.Catalogue(); });
  int32_t handle = 0, count = 0;
  rn.get(handle, [&] { return com::checked(catalogue)->FindGroup(group); });
  rn.get(count, [&] { return com::checked(catalogue)->ItemCount(handle); });
  counted(count);
  for (int32_t i = 0; i < count; ++i) {
    bool more = true;
    rn([&] { more = take(catalogue->ItemName(catalogue->ItemAt(handle, i))); });
    if (!more) return;
  }
}

}  // namespace

void ListFamilyGroup(host::DorvApplication& dorv, std::vector<std::string>& names, const std::string& group) {
  const auto reserve = [&](int32_t count) {
    if (count > 0) names.reserve(names.size() + static_cast<std::size_t>(count));
  };
  forEachFamilyName(dorv, group, reserve, [&](std::string&& name) {
    names.push_back(std::move(name));
    return true;
  });
}

std::optional<std::string> FirstProfileFamily(host::DorvApplication& dorv) {
  std::optional<std::string> first;
  forEachFamilyName(dorv, profileGroup(), [](int32_t) {}, [&](std::string&& name) {
    first = std::move(name);
    return false;
  });
  return first;
}

int32_t CatalogueFamilyId(host::DorvApplication& dorv, const std::string& name) {
  if (name.empty()) return kFamilyCodeSubParts;
  bool anySubPart = false, subPart = false;
  forEachFamilyName(dorv, subPartsGroup(), [](int32_t) {}, [&](std::string&& n) {
    anySubPart = true;
    subPart = vb::SameTextIgnoringCase(n, name);
    return !subPart;
  });
  if (subPart) return kFamilyCodeSubParts;
  if (anySubPart || FirstProfileFamily(dorv)) return kFamilyCodeProfile;
  return kFamilyCodeSubParts;  // both groups empty: the table is empty
}

void FillFamilies(host::DorvApplication& dorv, std::shared_ptr<FamilyTable>& colFamily,
                  std::vector<std::string>& names) {
  // Both groups are read first (the catalogue is read in the same order), so the table is sized once.
  std::vector<std::string> subParts;
  ListFamilyGroup(dorv, subParts, subPartsGroup());
  names.clear();
  ListFamilyGroup(dorv, names, profileGroup());
  // Every connection class rebuilds its table on every command: a recycled block.
  colFamily = com::makeRecycled<FamilyTable>();
  colFamily->Reserve(subParts.size() + names.size());
  for (const auto& n : subParts) colFamily->Add(n, kFamilyCodeSubParts);
  for (const auto& n : names) colFamily->Add(n, kFamilyCodeProfile);
}

int16_t FindListItem(const forms::ComboBox& list, const std::string& text) {
  const int16_t last = vb::CInt(static_cast<double>(list.ListCount()) - 1);
  for (int32_t i = 0; i <= last; ++i)
    if (list.List(i) == text) return -1;
  return 0;
}

}  // namespace tarnovell
