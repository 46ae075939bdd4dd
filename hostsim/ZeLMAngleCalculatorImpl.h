#pragma once
#include <cstdint>

#include "host/ZeLMAngleCalculator.h"

namespace hostsim {

class Host;

// The angle of a beam against a column, from their design frames; the three tests answer the host's switches.
class ZeLMAngleCalculatorImpl : public host::ZeLMAngleCalculator {
 public:
  explicit ZeLMAngleCalculatorImpl(Host& host) : host_(host) {}
  void Setup(const std::shared_ptr<host::ZeLMPartGeometry>& column, const std::shared_ptr<host::ZeLMPartGeometry>& beam,
             com::Variant& status) override;
  double Angle() override;
  void TestA(bool& result) override;
  void TestB(bool& result) override;
  void TestC(bool& result) override;

 private:
  Host& host_;
  int32_t column_ = 0, beam_ = 0;
};

}  // namespace hostsim
