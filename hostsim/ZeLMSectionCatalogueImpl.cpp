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
  selected_ = nullptr;  // while the copy is made
  selected_ = &copy_.emplace(record);
}

namespace {

// The section last selected by a short name on this thread, with the table it came from (by generation: a table that
// changes gets a new one): a connection's readers select the same section several times in a row, each through a
// catalogue of its own.
struct LastSelected {
  uint64_t generation = 0;  // none given
  const SectionRecord* record = nullptr;
  std::size_t size = 0;
  char name[16] = {};
};
thread_local LastSelected lastSelected;

// The section of that name in the table, looked up in its index and kept as the last selected.
[[gnu::noinline]] const SectionRecord* findAndKeep(const SectionTable& table, std::string_view name) {
  const SectionRecord* found = table.find(name);
  if (name.size() <= sizeof lastSelected.name) {
    LastSelected& last = lastSelected;
    last.generation = table.generation();
    last.record = found;
    last.size = name.size();
    name.copy(last.name, name.size());
  }
  return found;
}

// The section of that name in the table: the one last selected is at hand, with no look-up and no frame.
inline const SectionRecord* findSection(const SectionTable& table, std::string_view name) {
  const LastSelected& last = lastSelected;
  if (last.generation == table.generation() && sameSectionName(name, std::string_view(last.name, last.size)))
    return last.record;
  return findAndKeep(table, name);
}

// The refusal of a name the catalogue lacks, out of line: a selection that finds its section (every one a
// regeneration makes) then takes no frame for the message's text.
[[noreturn, gnu::noinline, gnu::cold]] void noSectionNamed(const std::string& name) {
  throwInvalidArg("the section \"" + name + "\" is not in the catalogue");
}

}  // namespace

void ZeLMSectionCatalogueImpl::SelectByName(const std::string& name) {
  HOSTSIM_CALL();
  const SectionRecord* s = findSection(host_.sectionTable(), name);
  if (!s) [[unlikely]] {
    selected_ = nullptr;
    entryLength_ = 0;
    noSectionNamed(name);
  }
  // No table of its own (the common case) is the standard one, whose records are read in place: known here
  // without a call.
  if (!host_.sections)
    selected_ = s;
  else
    select(*s);
  entryLength_ = 0;
}

void ZeLMSectionCatalogueImpl::SelectByMember(int32_t memberId) {
  HOSTSIM_CALL();
  const MemberGeometry g = memberGeometry(host_.model(), host_.sectionTable(), memberId);
  if (g.plate) throwInvalidArg("a plate has no catalogue section");
  selected_ = nullptr;  // while the copy is made
  selected_ = &copy_.emplace(g.section);
  entryLength_ = g.fittedLength();
}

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
    case SectionShape::IShape: return s.b / 2;
    case SectionShape::Tube: return s.b / 2;
    case SectionShape::Flat: return 0.0;
    default: return s.b;
  }
}

}  // namespace hostsim
