#pragma once
#include "host/ZeLMTranslator.h"

namespace hostsim {

class Host;

// Identity while no dictionary is loaded: captions stay, the tag comes back unchanged.
class ZeLMTranslatorImpl : public host::ZeLMTranslator {
 public:
  explicit ZeLMTranslatorImpl(Host* host) : host_(host) {}
  std::string TranslateForm(const std::string& project, std::shared_ptr<com::Object> form,
                            const std::string& formName, const std::string& currentTag,
                            const std::string& prefix) override;

 private:
  Host* host_;
};

}  // namespace hostsim
