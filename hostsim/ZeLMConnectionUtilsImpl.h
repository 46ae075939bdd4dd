/*
 * Declares the host-backed utilities for connection code: rounding, coordinate system, parameter
 * exchange and stiffener plates. The object carries no state beyond a reference to its Host, so
 * each answer follows the host's model at the time of the call.
 */
#pragma once
#include "host/ZeLMConnectionUtils.h"

namespace hostsim {

class Host;

class ZeLMConnectionUtilsImpl : public host::ZeLMConnectionUtils {
 public:
  // Only a reference is kept, so the host must outlive this object.
  explicit ZeLMConnectionUtilsImpl(Host& host) : host_(host) {}
  using host::ZeLMConnectionUtils::ToModelLength;

  double Round(double value, int16_t decimals, int16_t flag) override;
  double ToModelLength(double value, int32_t reserved, int16_t flag) override;
  int16_t LengthPrecision() override;
  void CurrentUcs(std::shared_ptr<host::ZeLMCoordSystem>& ucs) override;
  // Parameter storage belongs to the parameter engine, which supplies this operation.
  com::ObjectPtr ExchangeParameters(int32_t& idc, com::ObjectPtr& set, int16_t dir) override;
  // The service is dropped, not kept: calling this, or leaving it out, changes nothing in the
  // object.
  void SetStructureService(std::shared_ptr<host::ZeLMStructureService>) override {}

  // Stiffener plates (StiffenerPlates.cpp).
  void ConnectionOrigin(int32_t mainId, int32_t secondaryId, int16_t selector, host::Point3& point,
                        int16_t selector2) override;
  void CreateStiffenerPlate(int32_t mainId, int32_t idc, int16_t sideCode, const host::Point3& origin,
                            const host::Vector3& normal, const std::string& shape, double length, double width,
                            double thickness, const std::string& material, int32_t& slotA, int32_t& slotB,
                            double chamfer, double offset, int32_t reserved) override;

 private:
  Host& host_;
};

}  // namespace hostsim
