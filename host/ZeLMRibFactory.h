#pragma once
// The host's rib service: a rib described by its settings and handed to the factory, which makes the rib plates.
#include <cstdint>
#include <memory>
#include <string>

#include "host/Types.h"
#include "platform/com/Object.h"
#include "platform/com/Variant.h"

namespace host {

class ZeLMStructureService;

class COM_INTERFACE ZeLMRib : public virtual com::Object {
 public:
  // One setting of the rib, by name ("MasterId", "Material", …; the unnamed constants as "#<order>").
  virtual void Setting(const std::string& name, const com::Variant& value) = 0;

  void MasterId(int32_t id) { Setting("MasterId", com::Variant(id)); }
  void Material(const std::string& m) { Setting("Material", com::Variant(m)); }
  void Offset(double v) { Setting("Offset", com::Variant(v)); }
  void BothSides(bool v) { Setting("BothSides", com::Variant(v)); }
  void OneFlangeCode(int32_t v) { Setting("OneFlangeCode", com::Variant(v)); }
  void Length(double v) { Setting("Length", com::Variant(v)); }
  void BothFlanges(bool v) { Setting("BothFlanges", com::Variant(v)); }
  void Width(double v) { Setting("Width", com::Variant(v)); }
  void Thickness(double v) { Setting("Thickness", com::Variant(v)); }
  void Chamfer(double v) { Setting("Chamfer", com::Variant(v)); }
  void ConnectionId(int32_t v) { Setting("ConnectionId", com::Variant(v)); }
  void WeldType(int32_t v) { Setting("WeldType", com::Variant(v)); }
  void WeldThickness(double v) { Setting("WeldThickness", com::Variant(v)); }
};

class COM_INTERFACE ZeLMRibFactory : public virtual com::Object {
 public:
  virtual std::shared_ptr<ZeLMRib> NewRib(std::shared_ptr<ZeLMStructureService>& structure) = 0;
  // Makes the rib plates the rib describes; their ids in the two out arguments.
  virtual void CreateRib(std::shared_ptr<ZeLMRib> rib, int32_t masterId, int32_t& rightRib, int32_t& leftRib) = 0;
};

}  // namespace host
