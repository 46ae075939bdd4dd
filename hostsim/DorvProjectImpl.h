/*
 * Declares the project object, which answers from the host's model, prints through the host and
 * fits member ends.
 */
#pragma once
#include "host/DorvProject.h"

namespace hostsim {

class Host;

class DorvProjectImpl : public host::DorvProject {
 public:
  explicit DorvProjectImpl(Host* host) : host_(host) {}
  std::string DesignCodeName() override;
  void PrintLine(const std::string& text) override;
  // Ids map to themselves: a live id comes back unchanged, another gives -1.
  int32_t MapObjectId(int32_t id) override;
  int32_t MapConnectionId(int32_t id) override;
  using host::DorvProject::MapConnectionId;
  void FitMemberEndToPlane(const host::Point3& point, const host::Point3& normal, int32_t memberId,
                           int16_t endSelector, int32_t& result) override;

 private:
  Host* host_;
};

}  // namespace hostsim
