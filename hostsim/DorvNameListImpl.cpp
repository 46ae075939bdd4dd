#include "hostsim/DorvNameListImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/SectionTable.h"

namespace hostsim {

namespace {
// The pool lists the drawing's own sections first (the inch sections in an inch drawing, the metric ones in a metric
// drawing), each kind in the catalogue's order. Why: a dialog proposes the first section of its list, and in an inch
// drawing that was a metric angle whose narrow leg put the bolts across the beam's end.
const SectionRecord& entry(const Host& host, int32_t index) {
  const auto& all = host.sectionTable().sections();
  if (index < 0 || index >= static_cast<int32_t>(all.size()))
    throwInvalidArg("no section list entry " + std::to_string(index));
  const bool inch = modelIsInch(host.model());
  int32_t own = 0;
  for (const SectionRecord& s : all) own += s.inch == inch ? 1 : 0;
  const bool ownKind = index < own;
  int32_t k = ownKind ? index : index - own;
  for (const SectionRecord& s : all)
    if ((s.inch == inch) == ownKind && k-- == 0) return s;
  return all[static_cast<std::size_t>(index)];
}
}  // namespace

int32_t DorvNameListImpl::Count() { HOSTSIM_CALL(); return static_cast<int32_t>(host_->sectionTable().sections().size()); }
std::string DorvNameListImpl::Name(int32_t index) { HOSTSIM_CALL(); return entry(*host_, index).name; }
int16_t DorvNameListImpl::SectionTypeCode(int32_t index) { HOSTSIM_CALL(); return entry(*host_, index).typeCode; }

}  // namespace hostsim
