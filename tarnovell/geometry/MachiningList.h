#pragma once
// The machining list of a part (group "ZELM_PART_A_MACH"): count, select, kind of the selected machining, remove,
// append. While machining i is selected, the part's machining groups ("ZELM_FITLINE_A_DEFINE", "ZELM_DRILL_A_DEFINE",
// …) show machining i.
#include <cstdint>
#include <string>

#include "common/geometry/AttributeAccess.h"

namespace tarnovell {

class MachiningList {
 public:
  // The machining group of an opened part.
  explicit MachiningList(AttributeAccess& part);

  int32_t Count();
  void Select(int32_t index);
  // Kind key of the selected machining ("ZELM_FITLINE_OBJ", "ZELM_DRILL_OBJ", "ZELM_FITOBJ_OBJ").
  std::string SelectedKind();
  void Remove(int32_t index);
  // Appends a machining of the kind, which becomes the selected one; returns its index.
  int32_t Append(const std::string& kindKey);

 private:
  AttributeGroup group_;
};

}  // namespace tarnovell
