#include "hostsim/ZeLMObjectDataImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"
#include "hostsim/SectionTable.h"
#include "hostsim/ZeLMAttributeSetImpl.h"

namespace hostsim {

void ZeLMObjectDataImpl::Open(int32_t id) {
  HOSTSIM_CALL();
  host_->model().get(id);  // an unknown id fails and leaves the binding as it was
  temp_.reset();
  id_ = id;
}

void ZeLMObjectDataImpl::Begin() {
  HOSTSIM_CALL();
  auto t = std::make_shared<hostsim::Object>();
  switch (kind_) {
    case 1: t->type = ObjectType::ProfilePart; t->member = MemberRecord{}; break;
    case 3: t->type = ObjectType::Plate; t->plate = PlateRecord{}; break;
    case 5: t->type = ObjectType::Connection; t->connection = ConnectionRecord{}; break;
    case 7: t->type = ObjectType::Weld; t->weld = WeldRecord{}; break;
    default: throwInvalidArg("no temporary object of kind " + std::to_string(kind_));
  }
  t->className = defaultClassName(t->type);
  temp_ = std::move(t);
  id_ = 0;
}

AttrTarget ZeLMObjectDataImpl::bound() const {
  if (!temp_ && id_ == 0) throwFail("the accessor is bound to no object");
  return AttrTarget{host_, id_, temp_};
}

std::shared_ptr<host::ZeLMAttributeSet> ZeLMObjectDataImpl::Attributes() {
  HOSTSIM_CALL();
  return std::make_shared<ZeLMAttributeSetImpl>(bound());
}

// Representation 0 holds "ZELM_REP_A_DEFINE"; it is served from the same store as the ordinary set.
std::shared_ptr<host::ZeLMAttributeSet> ZeLMObjectDataImpl::RepAttributes(int32_t representation) {
  HOSTSIM_CALL();
  if (representation != 0) throwInvalidArg("no representation " + std::to_string(representation));
  return Attributes();
}

void ZeLMObjectDataImpl::Commit() {
  HOSTSIM_CALL();
  const AttrTarget t = bound();
  // Writes reach the model as they are made; committing a temporary profile evaluates its section.
  if (t.temp && t.temp->member && !t.temp->member->section.empty() &&
      !host_->sectionTable().find(t.temp->member->section))
    throwInvalidArg("unknown section \"" + t.temp->member->section + "\"");
}

void ZeLMObjectDataImpl::Discard() { HOSTSIM_CALL(); temp_.reset(); }

void ZeLMObjectDataImpl::Close() {
  HOSTSIM_CALL();
  temp_.reset();
  id_ = 0;
}

}  // namespace hostsim
