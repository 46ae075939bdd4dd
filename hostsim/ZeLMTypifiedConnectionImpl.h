#pragma once
#include <string>
#include <vector>

#include "host/ZeLMTypifiedConnection.h"

namespace hostsim {

// Keeps what it is given; it has no typified values of its own, so it writes nothing and shows nothing. Every
// connection class makes one per command, so it keeps no log of its calls either.
class ZeLMTypifiedConnectionImpl : public host::ZeLMTypifiedConnection {
 public:
  void Initialize(const std::string& type, const std::string& typeKey, com::ObjectPtr parameters) override;
  void Release() override;
  void ApplyToDialog(int32_t mainId, int32_t secId, std::vector<com::ObjectPtr>& controls) override;

  std::string type, typeKey;
  com::ObjectPtr parameters;
};

}  // namespace hostsim
