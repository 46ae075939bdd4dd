#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "host/ZeLMParamSet.h"
#include "hostsim/ZeLMParamValueImpl.h"

namespace hostsim {

// A parameter set: values under their ids in registration (or binding) order. The dialog-bound set builds on it.
class ZeLMParamSetImpl : public virtual host::ZeLMParamSet {
 public:
  using Entry = std::pair<int32_t, std::shared_ptr<ZeLMParamValueImpl>>;

  void Register(const std::shared_ptr<host::ZeLMParamValue>& value, const com::Variant& defaultValue,
                const std::string& unit, int32_t id) override;
  void TransferValues(int16_t direction) override;
  void PrepareCopy(int16_t) override {}
  using host::ZeLMParamSet::TransferValues;

  const std::vector<Entry>& entries() const { return entries_; }
  // The value registered under id, or null.
  std::shared_ptr<ZeLMParamValueImpl> find(int32_t id) const;

  // Our own value object behind an interface pointer; a foreign or null one fails with E_INVALIDARG.
  static std::shared_ptr<ZeLMParamValueImpl> own(const std::shared_ptr<host::ZeLMParamValue>& value);

 protected:
  // Adds the entry, or puts it in place of an earlier one with the same id.
  void add(int32_t id, std::shared_ptr<ZeLMParamValueImpl> value);

 private:
  // The position in entries_ of each id below kDirectIds (−1: none), so that a registration finds an earlier entry
  // of its id without a scan: a set registers some sixty values. Other ids are found by a scan.
  static constexpr int32_t kDirectIds = 4096;
  // What a connection type's set usually holds: room made at once rather than grown value by value.
  static constexpr std::size_t kTypicalSize = 64;
  static constexpr std::size_t kTypicalIds = 128;
  std::vector<int32_t> positions_;
  std::ptrdiff_t position(int32_t id) const;

  std::vector<Entry> entries_;
};

// A parameter set behind an interface pointer as ours; a foreign or null one fails with E_INVALIDARG.
std::shared_ptr<ZeLMParamSetImpl> ownParamSet(const std::shared_ptr<host::ZeLMParamSet>& set);

}  // namespace hostsim
