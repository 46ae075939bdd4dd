#pragma once
// The CAD application: its active drawing and preferences.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class PvexDocument;
class PvexPreferences;

class COM_INTERFACE PvexApplication : public virtual com::Object {
 public:
  virtual std::shared_ptr<PvexDocument> ActiveDocument() = 0;
  virtual std::shared_ptr<PvexPreferences> Preferences() = 0;
};

}  // namespace host
