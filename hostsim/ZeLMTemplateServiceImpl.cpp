/*
 * Logs each dialog binding on the host and keeps the latest name, so a second BindDialog replaces
 * the first in dialogName_ while both stay in the event list.
 */
#include "hostsim/ZeLMTemplateServiceImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"
#include "hostsim/ZeLMEventSwitchImpl.h"

namespace hostsim {

ZeLMTemplateServiceImpl::ZeLMTemplateServiceImpl(Host& host)
    : host_(&host), switch_(std::make_shared<ZeLMEventSwitchImpl>()) {}

// The unnamed parameters are references to the caller's own pointers and lists; none is assigned.
void ZeLMTemplateServiceImpl::BindDialog(const std::string& name, std::shared_ptr<host::ZeLMFormParamSet>&,
                                         host::BoltDefinitionList&, forms::ComboBox*&, forms::CommandButton*&,
                                         forms::CommandButton*&, std::shared_ptr<com::Object>&) {
  HOSTSIM_CALL();
  dialogName_ = name;
  host_->events.push_back("BindDialog " + name);
}

void ZeLMTemplateServiceImpl::RegisterForm(const std::shared_ptr<com::Object>& form) { HOSTSIM_CALL(); form_ = form; }

}  // namespace hostsim
