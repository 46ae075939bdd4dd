/*
 * Answers a translation request by logging the project and form name on the host and returning the
 * caller's own tag; the form and prefix play no part.
 */
#include "hostsim/ZeLMTranslatorImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"

namespace hostsim {

std::string ZeLMTranslatorImpl::TranslateForm(const std::string& project, std::shared_ptr<com::Object> /*form*/,
                                              const std::string& formName, const std::string& currentTag,
                                              const std::string& /*prefix*/) {
  HOSTSIM_CALL();
  host_->events.push_back("TranslateForm " + project + " " + formName);
  return currentTag;
}

}  // namespace hostsim
