#pragma once
#include <string>
#include <vector>

#include "host/ZeLMTypifiedConnection.h"

namespace hostsim {

// Keeps what it is given and records its calls; it has no typified values of its own, so it writes nothing.
class ZeLMTypifiedConnectionImpl : public host::ZeLMTypifiedConnection {
 public:
  void Initialize(const std::string& type, const std::string& typeKey, com::ObjectPtr parameters) override;
  void Release() override;
  void ApplyToDialog(int32_t mainId, int32_t secId, std::vector<com::ObjectPtr>& controls) override;

  std::string type, typeKey;
  com::ObjectPtr parameters;
  std::vector<std::string> calls;
};

}  // namespace hostsim
