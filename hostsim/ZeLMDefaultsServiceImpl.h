/*
 * Declares the per-type defaults service. The object itself holds just the host, the type key and
 * the bolt-set count; the defaults live in the host's model, so two services set to the same type
 * on one host see each other's saves. InitForType has to come before any save, whereas queries
 * made earlier simply find nothing.
 */
#pragma once
#include <optional>
#include <string>

#include "host/ZeLMDefaultsService.h"
#include "platform/com/Variant.h"

namespace hostsim {

class Host;
struct TypeDefaults;

class ZeLMDefaultsServiceImpl : public host::ZeLMDefaultsService {
 public:
  // Keeps the address of the host, which must therefore outlive the service.
  explicit ZeLMDefaultsServiceImpl(Host& host) : host_(&host) {}

  void InitForType(const std::string& typeKey, int32_t boltSetCount,
                   const std::shared_ptr<host::ZeLMStructureService>& structure) override;
  bool HasStoredDefaults() override;
  void SaveParameterSet(const std::shared_ptr<host::ZeLMParamSet>& set) override;
  void SaveBoltDefinition(const std::shared_ptr<host::ZeLMBoltDefinition>& bolt, int16_t index, int16_t flag) override;
  void LoadBoltDefinition(const std::shared_ptr<host::ZeLMBoltDefinition>& bolt, int16_t index) override;
  void SaveDimensionSnapshot(const std::vector<double>& values) override;
  void LoadDimensionSnapshot(std::vector<double>& values, int16_t count) override;
  void RefitBoltColumns(const std::shared_ptr<host::ZeLMParamValue>& middle,
                        const std::shared_ptr<host::ZeLMParamValue>& edge1,
                        const std::shared_ptr<host::ZeLMParamValue>& edge2, double newLength, double& oldLength,
                        int16_t& precision, const std::shared_ptr<host::ZeLMParamValue>& count,
                        int16_t flag) override;
  using host::ZeLMDefaultsService::HasStoredDefaults;
  using host::ZeLMDefaultsService::InitForType;
  using host::ZeLMDefaultsService::SaveBoltDefinition;

  const std::string& typeKey() const { return typeKey_; }
  // The stored default of parameter id for this type, when a set was saved that holds it.
  std::optional<com::Variant> storedParameter(int32_t id) const;

 private:
  // The type's stored defaults, made on first save; fails when InitForType has not run.
  TypeDefaults& defaultsForSave();
  // Points at the entry in the model, not at a copy. Null means that no type is set or that
  // nothing was stored for it, so callers test it first.
  const TypeDefaults* stored() const;

  Host* host_;
  // Empty until InitForType has run, which is how the other methods recognise an unprepared
  // service.
  std::string typeKey_;
  int32_t boltSetCount_ = 0;
};

}  // namespace hostsim
