#pragma once
// The profile families a connection creates its cleats and angles in: a per-connection table from family name to the
// numeric family code the host's part creation takes, built from two groups of the detailing catalogue.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {
class DorvApplication;
}
namespace forms {
class ComboBox;
}

namespace tarnovell {

// Family codes the host's part creation takes.
inline constexpr int16_t kFamilyCodeSubParts = 4;
inline constexpr int16_t kFamilyCodeProfile = 0;

// The keyed family table (`colFamily`): names compare without regard to letter case, and a second entry under a
// name already present is not added, so the first one stays.
class FamilyTable {
 public:
  // False when the name was present already (the table is unchanged).
  bool Add(const std::string& name, int16_t code);
  // Room for `n` entries, so that adding them allocates once.
  void Reserve(std::size_t n) { entries_.reserve(n); }
  // The code under the name in any letter case; a name that is not present fails (error 5).
  int16_t Item(const std::string& name) const;
  bool Contains(const std::string& name) const;
  // The code under the name in any letter case; nothing when the name is not present.
  std::optional<int16_t> Find(const std::string& name) const;
  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
  // Entries in the order they were added.
  const std::vector<std::pair<std::string, int16_t>>& Entries() const { return entries_; }

 private:
  const std::pair<std::string, int16_t>* find(const std::string& name) const;
  std::vector<std::pair<std::string, int16_t>> entries_;
};

// The family code of a name: 4 when the table is missing or empty or the name is empty, the stored code when the
// name is present (any letter case), else 0.
int32_t FamilyId(const std::shared_ptr<FamilyTable>& colFamily, const std::string& name);

// Appends the names of the catalogue group, in catalogue order, to `names`. Continues past failing catalogue calls:
// an unknown group appends nothing, an item that cannot be read is left out.
void ListFamilyGroup(host::DorvApplication& dorv, std::vector<std::string>& names, const std::string& group);

// The first name of the "Profile" group that can be read, read alone; nothing when the group gives none. The name
// FillFamilies leaves first in `names`: a family field's default, for a command that needs no table of both groups.
std::optional<std::string> FirstProfileFamily(host::DorvApplication& dorv);

// The family code FamilyId gives `name` in the table FillFamilies would build from the catalogue as it reads now,
// read without building it: only the "Sub parts" names are compared (the "Profile" group is read only when "Sub
// parts" gives none, to tell an empty table). A dialog-less generation looks up one name, where the table takes
// every name of both groups. Never fails.
int32_t CatalogueFamilyId(host::DorvApplication& dorv, const std::string& name);

// Rebuilds the table from the catalogue: the "Sub parts" families with code 4, then the "Profile" families with
// code 0 (a name already present keeps its first code). `names` ends holding the "Profile" names. Never fails.
void FillFamilies(host::DorvApplication& dorv, std::shared_ptr<FamilyTable>& colFamily,
                  std::vector<std::string>& names);

// True (−1) when an entry of the list equals the text exactly (letter case and every character), else 0.
int16_t FindListItem(const forms::ComboBox& list, const std::string& text);

}  // namespace tarnovell
