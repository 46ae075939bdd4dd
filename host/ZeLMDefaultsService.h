#pragma once
// Stored defaults of one connection type, keyed by the type key given to InitForType: the parameter set, one bolt
// definition per bolt group and the dimension snapshot. Kept for the host's life.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/ZeLMParamValue.h"
#include "platform/com/Object.h"

namespace host {

class ZeLMBoltDefinition;
class ZeLMParamSet;
class ZeLMStructureService;

class COM_INTERFACE ZeLMDefaultsService : public virtual com::Object {
 public:
  virtual void InitForType(const std::string& typeKey, int32_t boltSetCount,
                           const std::shared_ptr<ZeLMStructureService>& structure) = 0;
  // True once a parameter set was saved for the type.
  virtual bool HasStoredDefaults() = 0;
  // Stores the set's values as they are (no validation).
  virtual void SaveParameterSet(const std::shared_ptr<ZeLMParamSet>& set) = 0;
  virtual void SaveBoltDefinition(const std::shared_ptr<ZeLMBoltDefinition>& bolt, int16_t index, int16_t flag) = 0;
  // Nothing stored for the index: the definition stays as it is.
  virtual void LoadBoltDefinition(const std::shared_ptr<ZeLMBoltDefinition>& bolt, int16_t index) = 0;
  virtual void SaveDimensionSnapshot(const std::vector<double>& values) = 0;
  // Fills elements 0..count−1 from the stored snapshot (missing elements 0); nothing stored: values unchanged.
  virtual void LoadDimensionSnapshot(std::vector<double>& values, int16_t count) = 0;
  // Lays the group (first edge, spacing list, second edge) again over a cleat now newLength long, by the rule the
  // dialogs lay a line by (common::FitBoltGroup): its spacings centred while they leave both edges wide enough, else
  // the default group of two, whose count it writes into `count`. The first edge is rounded half to even at
  // `precision` decimals (0 on entry: the drawing's length precision, written back) and the second takes the rest.
  // The rule needs no previous length: oldLength is left as it is, so a caller that refits several groups of one
  // cleat hands each the same one.
  virtual void RefitBoltColumns(const std::shared_ptr<ZeLMParamValue>& middle,
                                const std::shared_ptr<ZeLMParamValue>& edge1,
                                const std::shared_ptr<ZeLMParamValue>& edge2, double newLength, double& oldLength,
                                int16_t& precision, const std::shared_ptr<ZeLMParamValue>& count, int16_t flag) = 0;

  void InitForType(const std::string& typeKey, int32_t boltSetCount,
                   const std::shared_ptr<ZeLMStructureService>& structure, int16_t& /*unused*/) {
    InitForType(typeKey, boltSetCount, structure);
  }
  bool HasStoredDefaults(bool& out) {
    const bool r = HasStoredDefaults();
    out = r;
    return r;
  }
  void SaveBoltDefinition(const std::shared_ptr<ZeLMBoltDefinition>& bolt, int16_t index) {
    SaveBoltDefinition(bolt, index, 0);
  }
  void NDSRecalcBoltSpacingInProp(const std::shared_ptr<ZeLMParamValue>& middle,
                                  const std::shared_ptr<ZeLMParamValue>& edge1,
                                  const std::shared_ptr<ZeLMParamValue>& edge2, double newLength, double& oldLength,
                                  int16_t& precision, const std::shared_ptr<ZeLMParamValue>& count) {
    RefitBoltColumns(middle, edge1, edge2, newLength, oldLength, precision, count, 0);
  }
};

}  // namespace host
