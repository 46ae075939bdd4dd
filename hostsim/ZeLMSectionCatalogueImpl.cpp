/*
 * Holds one selected catalogue section and answers from it. Selecting by name reads the table in
 * use, and selecting by member takes the section and fitted length from the member's geometry.
 */
#include "hostsim/ZeLMSectionCatalogueImpl.h"
#include "hostsim/FaultInjection.h"

#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"

namespace hostsim {

void ZeLMSectionCatalogueImpl::failNoneSelected() { throwFail("no section is selected"); }

void ZeLMSectionCatalogueImpl::select(const SectionRecord& record) {
  if (!host_.sections || host_.sections == &SectionTable::standard()) {
    selected_ = &record;
    return;
  }
  // If the copy throws, no selection remains instead of a pointer to the section just destroyed.
  selected_ = nullptr;  // while the copy is made
  selected_ = &copy_.emplace(record);
}

namespace {

[[noreturn]] void noSectionNamed(const std::string& name) {
  throwInvalidArg("the section \"" + name + "\" is not in the catalogue");
}

}  // namespace

void ZeLMSectionCatalogueImpl::SelectByName(const std::string& name) {
  HOSTSIM_CALL();
  const SectionRecord* s = host_.sectionTable().find(name);
  if (!s) {
    // An unknown name also drops the earlier selection, so later queries fail instead of answering
    // for the old section.
    selected_ = nullptr;
    entryLength_ = 0;
    noSectionNamed(name);
  }
  select(*s);
  entryLength_ = 0;
}

void ZeLMSectionCatalogueImpl::SelectByMember(int32_t memberId) {
  HOSTSIM_CALL();
  const MemberGeometry g = memberGeometry(host_.model(), host_.sectionTable(), memberId);
  // Tested before the selection is touched, so a plate leaves the earlier one in place.
  if (g.plate) throwInvalidArg("a plate has no catalogue section");
  selected_ = nullptr;  // while the copy is made
  // The geometry is local to this call, so its section must be copied whichever table is in use.
  selected_ = &copy_.emplace(g.section);
  entryLength_ = g.fittedLength();
}

// A lookup only: the current selection stays as it is.
int16_t ZeLMSectionCatalogueImpl::SectionTypeOfName(const std::string& name) {
  HOSTSIM_CALL();
  const SectionRecord* s = host_.sectionTable().find(name);
  if (!s) noSectionNamed(name);
  return s->typeCode;
}

double ZeLMSectionCatalogueImpl::ScaleFactor() { HOSTSIM_CALL(); return scaleFactorFor(host_.model(), sel()); }

double ZeLMSectionCatalogueImpl::DimensionA() {
  HOSTSIM_CALL();
  const SectionRecord& s = sel();
  switch (s.shape()) {
    // Same rule as index 7 of ZeLMPartGeometryImpl::SectionDimension: b = 200 gives 100 here.
    case SectionShape::IShape: return s.b / 2;
    case SectionShape::Tube: return s.b / 2;
    case SectionShape::Flat: return 0.0;
    default: return s.b;
  }
}

}  // namespace hostsim
