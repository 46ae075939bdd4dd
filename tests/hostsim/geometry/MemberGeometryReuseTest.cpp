// A member's geometry is worked out once and kept with the member until something it depends on changes: after every
// kind of change (the record edited in any way, the units, the section catalogue, fits, undo, a rollback) the geometry
// read is the one worked out afresh from the model as it stands.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hostsim/BuiltUpMembers.h"
#include "hostsim/Host.h"
#include "hostsim/MemberFits.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/SectionTable.h"
#include "hostsim/ZeLMPartGeometryImpl.h"
#include "hostsim/ZeLMProfileGeometryImpl.h"
#include "platform/com/ComError.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/ModelFixtures.h"

namespace {

using host::Point3;
using testsupport::addMember;

// The geometry worked out from nothing kept: the record, the section found in the table, the model's units, the fits.
hostsim::MemberGeometry freshGeometry(const hostsim::Host& host, int32_t id) {
  const hostsim::Object& o = host.model().get(id);
  const hostsim::SectionRecord* s = host.sectionTable().find(o.member->section);
  if (!s) throw std::runtime_error("no section " + o.member->section);
  hostsim::MemberGeometry g = hostsim::memberGeometry(*o.member, *s, hostsim::scaleFactorFor(host.model(), *s));
  const auto span = hostsim::fittedSpan(o, g.startX, g.length);
  g.fitStart = span[0];
  g.fitEnd = span[1];
  return g;
}

void expectSame(const hostsim::MemberGeometry& got, const hostsim::MemberGeometry& want, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(got.frame.origin, want.frame.origin);
  EXPECT_EQ(got.frame.x, want.frame.x);
  EXPECT_EQ(got.frame.y, want.frame.y);
  EXPECT_EQ(got.frame.z, want.frame.z);
  EXPECT_EQ(got.length, want.length);
  EXPECT_EQ(got.startX, want.startX);
  EXPECT_EQ(got.fitStart, want.fitStart);
  EXPECT_EQ(got.fitEnd, want.fitEnd);
  EXPECT_EQ(got.section.name, want.section.name);
  EXPECT_EQ(got.section.h, want.section.h);
  EXPECT_EQ(got.section.b, want.section.b);
  EXPECT_EQ(got.section.vY, want.section.vY);
  EXPECT_EQ(got.scale, want.scale);
  EXPECT_EQ(got.offsetY, want.offsetY);
  EXPECT_EQ(got.offsetZ, want.offsetZ);
  EXPECT_EQ(got.bent, want.bent);
}

// Each test runs twice: reading the member's geometry whole (memberGeometry), and as the host's readers find it
// (designGeometryOf, which answers from the kept geometry while it holds), the fits then applied alike.
class MemberGeometryReuseTest : public ::testing::TestWithParam<bool> {
 protected:
  hostsim::Host host;
  int32_t beam_ = addMember(host, "IPE 300", {0, 0, 0}, {5000, 0, 0});

  hostsim::MemberGeometry read() { return read(beam_); }
  hostsim::MemberGeometry read(int32_t id) {
    if (!GetParam()) return hostsim::memberGeometry(host.model(), host.sectionTable(), id);
    hostsim::GeometryScratch scratch;
    hostsim::MemberGeometry g = hostsim::designGeometryOf(host.model(), host.sectionTable(), id, scratch);
    const auto span = hostsim::fittedSpan(host.model().get(id), g.startX, g.length);
    g.fitStart = span[0];
    g.fitEnd = span[1];
    return g;
  }
  void expectFresh(const std::string& what) { expectFresh(beam_, what); }
  void expectFresh(int32_t id, const std::string& what) { expectSame(read(id), freshGeometry(host, id), what); }
};

INSTANTIATE_TEST_SUITE_P(WholeAndThroughReaders, MemberGeometryReuseTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "ThroughReaders" : "Whole");
                         });

// One change of the member, made in an undo group after its geometry was read.
struct Change {
  std::string what;
  std::function<void(hostsim::Host&, int32_t)> apply;
};

TEST_P(MemberGeometryReuseTest, EveryChangeAndItsUndoReadAsWorkedOutAfresh) {
  const std::vector<Change> changes = {
      {"moved", [](hostsim::Host& h, int32_t id) { h.model().edit(id).member->end = {4000, 1000, 0}; }},
      {"start moved", [](hostsim::Host& h, int32_t id) { h.model().edit(id).member->start = {0, 0, 250}; }},
      {"section", [](hostsim::Host& h, int32_t id) { h.model().edit(id).member->section = "HEB 300"; }},
      {"rotation", [](hostsim::Host& h, int32_t id) { h.model().edit(id).member->rotation = 0.5; }},
      {"local z", [](hostsim::Host& h, int32_t id) { h.model().edit(id).member->localZ = Point3{0, 1, 1}; }},
      {"local z turned while given",
       [](hostsim::Host& h, int32_t id) {
         auto& m = *h.model().edit(id).member;
         m.localZ = Point3{0, 1, 1};
         hostsim::memberGeometry(h.model(), h.sectionTable(), id);
         m.localZ = Point3{0, -1, 1};
       }},
      {"moved by the least step",
       [](hostsim::Host& h, int32_t id) {
         auto& end = h.model().edit(id).member->end;
         end[0] = std::nextafter(end[0], 1e9);
       }},
      {"offsets",
       [](hostsim::Host& h, int32_t id) {
         auto& m = *h.model().edit(id).member;
         m.offsetY = 12;
         m.offsetZ = -30;
       }},
      {"bulge", [](hostsim::Host& h, int32_t id) { h.model().edit(id).member->bulge = 0.2; }},
      {"record replaced",
       [](hostsim::Host& h, int32_t id) {
         hostsim::MemberRecord r;
         r.section = "HEA 200";
         r.start = {100, 100, 100};
         r.end = {100, 100, 3100};
         h.model().edit(id).member = r;
       }},
      {"fitted",
       [](hostsim::Host& h, int32_t id) {
         hostsim::EndFitRequest fit;
         fit.point = {4500, 0, 0};
         fit.normal = {1, 0, 0};
         fit.endSelector = 1;
         fit.kindKey = "ZELM_FITLINE_OBJ";
         hostsim::fitMemberEnd(h.model(), h.sectionTable(), id, 7, fit);
       }},
  };
  for (const Change& c : changes) {
    const hostsim::MemberGeometry before = read();
    host.model().beginUndoGroup();
    c.apply(host, beam_);
    host.model().endUndoGroup();
    expectFresh(c.what);
    ASSERT_TRUE(host.model().undoLastGroup()) << c.what;
    expectFresh(c.what + ", undone");
    expectSame(read(), before, c.what + ", undone as before");
    // The same change made again after the undo is seen again.
    host.model().beginUndoGroup();
    c.apply(host, beam_);
    host.model().endUndoGroup();
    expectFresh(c.what + ", made again");
    ASSERT_TRUE(host.model().undoLastGroup());
  }
}

// Each number the geometry is worked out from, changed alone through a reference handed out before the read, is
// seen, and so is its return: the check reads them two at a time, and no number may hide behind its neighbour.
TEST_P(MemberGeometryReuseTest, EachNumberChangedAloneIsSeen) {
  using Field = double& (*)(hostsim::MemberRecord&);
  const std::vector<std::pair<std::string, Field>> fields = {
      {"start x", [](hostsim::MemberRecord& m) -> double& { return m.start[0]; }},
      {"start y", [](hostsim::MemberRecord& m) -> double& { return m.start[1]; }},
      {"start z", [](hostsim::MemberRecord& m) -> double& { return m.start[2]; }},
      {"end x", [](hostsim::MemberRecord& m) -> double& { return m.end[0]; }},
      {"end y", [](hostsim::MemberRecord& m) -> double& { return m.end[1]; }},
      {"end z", [](hostsim::MemberRecord& m) -> double& { return m.end[2]; }},
      {"rotation", [](hostsim::MemberRecord& m) -> double& { return m.rotation; }},
      {"bulge", [](hostsim::MemberRecord& m) -> double& { return m.bulge; }},
      {"offset y", [](hostsim::MemberRecord& m) -> double& { return m.offsetY; }},
      {"offset z", [](hostsim::MemberRecord& m) -> double& { return m.offsetZ; }},
  };
  hostsim::MemberRecord& m = *host.model().edit(beam_).member;
  for (const auto& [what, field] : fields) {
    read();
    double& x = field(m);
    const double was = x;
    x += 0.5;
    expectFresh(what + " changed");
    x = was;
    expectFresh(what + " back");
  }
}

// A write through the reference that edit handed out, made after the geometry was read in between, is seen: what is
// kept is checked against the record's values, not against when the record was last handed out.
TEST_P(MemberGeometryReuseTest, WriteThroughAnEditReferenceAfterAReadIsSeen) {
  hostsim::Object& o = host.model().edit(beam_);
  read();
  o.member->end = {0, 3000, 0};
  expectFresh("end written after the read");
  EXPECT_NEAR(read().length, 3000, 1e-9);
  o.member->section = "IPE 400";
  EXPECT_EQ(read().section.name, "IPE 400");
}

// The section's name is compared in full whatever its length: one character changed anywhere in it, in place through
// the reference edit handed out (the text keeps its storage), reads the section of the new name.
TEST_P(MemberGeometryReuseTest, ANameChangedInAnyOneCharacterIsSeen) {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  auto changedAt = [](std::string name, std::size_t at) {
    name[at] = static_cast<char>(name[at] - 'A' + 'a');
    return name;
  };
  // The table is made first and not changed while the names are read, so what sees a change is the name alone.
  hostsim::SectionTable own;
  std::map<std::string, double> heights;
  auto add = [&](const std::string& name) {
    const double h = 100.0 + static_cast<double>(heights.size());
    own.add(hostsim::makeSection(name, 10, h, 100, 6, 10, 8, false));
    heights[name] = h;
  };
  for (std::size_t length = 1; length <= letters.size(); ++length) {
    add(letters.substr(0, length));
    for (std::size_t at = 0; at < length; ++at) add(changedAt(letters.substr(0, length), at));
  }
  host.sections = &own;
  std::string& name = host.model().edit(beam_).member->section;
  for (std::size_t length = 1; length <= letters.size(); ++length) {
    const std::string base = letters.substr(0, length);
    for (std::size_t at = 0; at < length; ++at) {
      SCOPED_TRACE(base + " changed at " + std::to_string(at));
      const std::string changed = changedAt(base, at);
      name = base;
      ASSERT_EQ(read().section.h, heights.at(base));
      name[at] = changed[at];
      EXPECT_EQ(read().section.h, heights.at(changed));
      name[at] = base[at];
      EXPECT_EQ(read().section.h, heights.at(base));
    }
  }
  host.sections = nullptr;
}

TEST_P(MemberGeometryReuseTest, ModelUnitsAndCatalogueChangesAreSeen) {
  read();
  host.setMeasurement(0);  // inches: a millimetre section scales by 1/25.4
  expectFresh("inch model");
  EXPECT_NEAR(read().scale, 1 / 25.4, 1e-12);
  host.setMeasurement(1);
  EXPECT_EQ(read().scale, 1.0);

  // Another table in use, with the same name for other sizes; then that table changed in place.
  hostsim::SectionTable own;
  own.add(hostsim::makeSection("IPE 300", 10, 310, 160, 8, 12, 15, false));
  host.sections = &own;
  expectFresh("own table");
  EXPECT_EQ(read().section.h, 310);
  own.add(hostsim::makeSection("IPE 300", 10, 320, 160, 8, 12, 15, false));
  expectFresh("own table changed");
  EXPECT_EQ(read().section.h, 320);
  // A table in its place at the same address, made anew.
  own = hostsim::SectionTable();
  own.add(hostsim::makeSection("IPE 300", 10, 330, 160, 8, 12, 15, false));
  EXPECT_EQ(read().section.h, 330);
  host.sections = nullptr;
  expectFresh("standard table again");
  EXPECT_EQ(read().section.h, 300);
}

// The model's units, however the system variable comes to change: every read answers for the value as it stands.
TEST_P(MemberGeometryReuseTest, TheUnitsFollowTheSystemVariableThroughEveryPath) {
  hostsim::SystemVariables& vars = host.model().systemVariables;
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"set to inches", [&] { host.setMeasurement(0); }},
      {"written in place, millimetres", [&] { vars["MEASUREMENT"] = com::Variant(1.0); }},
      {"erased", [&] { vars.erase("MEASUREMENT"); }},
      {"added again, inches", [&] { vars["MEASUREMENT"] = com::Variant(int32_t{0}); }},
      {"text \"0\"", [&] { vars["MEASUREMENT"] = com::Variant("0"); }},
      {"text that is no number", [&] { vars["MEASUREMENT"] = com::Variant("metric"); }},
      {"emptied", [&] { vars["MEASUREMENT"] = com::Variant(); }},
      {"another variable added, then inches", [&] {
         vars["OTHER"] = com::Variant(3.0);
         vars["MEASUREMENT"] = com::Variant(0.0);
       }},
      {"all cleared", [&] { vars.clear(); }},
      {"added after a clear, millimetres", [&] { vars["MEASUREMENT"] = com::Variant(1.0); }},
      // Each kind of number the variable may hold, as 0 and as another value.
      {"short 0", [&] { vars["MEASUREMENT"] = com::Variant(int16_t{0}); }},
      {"short -1", [&] { vars["MEASUREMENT"] = com::Variant(int16_t{-1}); }},
      {"long 0", [&] { vars["MEASUREMENT"] = com::Variant(int32_t{0}); }},
      {"long 65536", [&] { vars["MEASUREMENT"] = com::Variant(int32_t{65536}); }},
      {"double -0", [&] { vars["MEASUREMENT"] = com::Variant(-0.0); }},
      {"double NaN", [&] { vars["MEASUREMENT"] = com::Variant(std::nan("")); }},
      {"double 1e-300", [&] { vars["MEASUREMENT"] = com::Variant(1e-300); }},
      {"boolean false", [&] { vars["MEASUREMENT"] = com::Variant(false); }},
      {"boolean true", [&] { vars["MEASUREMENT"] = com::Variant(true); }},
      {"null", [&] { vars["MEASUREMENT"] = com::Variant::null(); }},
  };
  // Worked out from the variable without anything kept.
  // Inches for 0, and where the value cannot be read (absent, empty, no number), as a drawing without the variable.
  auto inchNow = [&] {
    auto it = vars.find("MEASUREMENT");
    if (it == vars.end()) return true;
    try {
      return it->second.toDouble() == 0.0;
    } catch (const com::ComError&) {
      return true;
    }
  };
  for (const auto& [what, change] : steps) {
    read();
    change();
    EXPECT_EQ(hostsim::modelIsInch(host.model()), inchNow()) << what;
    expectFresh(what);
  }
  // A write through a reference to the entry, made after a read, is seen at the next read.
  com::Variant& held = vars["MEASUREMENT"];
  held = com::Variant(int16_t{1});
  EXPECT_FALSE(hostsim::modelIsInch(host.model()));
  held = com::Variant(int16_t{0});
  EXPECT_TRUE(hostsim::modelIsInch(host.model()));
  EXPECT_NEAR(read().scale, 1 / 25.4, 1e-12);
  held = com::Variant(int16_t{1});
  EXPECT_EQ(read().scale, 1.0);
}

// A member read for the first time has its geometry made for the units as the read found them: each state of the
// variable (those read in the quick way and the others), with a member no read has kept anything of.
TEST_P(MemberGeometryReuseTest, AMemberReadForTheFirstTimeTakesTheUnitsAsTheyStand) {
  hostsim::SystemVariables& vars = host.model().systemVariables;
  const std::vector<std::pair<std::string, std::function<void()>>> states = {
      {"long 0", [&] { vars["MEASUREMENT"] = com::Variant(int32_t{0}); }},
      {"long 1", [&] { vars["MEASUREMENT"] = com::Variant(int32_t{1}); }},
      {"short 0", [&] { vars["MEASUREMENT"] = com::Variant(int16_t{0}); }},
      {"short -1", [&] { vars["MEASUREMENT"] = com::Variant(int16_t{-1}); }},
      {"double 0", [&] { vars["MEASUREMENT"] = com::Variant(0.0); }},
      {"text \"0\"", [&] { vars["MEASUREMENT"] = com::Variant("0"); }},
      {"empty", [&] { vars["MEASUREMENT"] = com::Variant(); }},
      {"absent", [&] { vars.erase("MEASUREMENT"); }},
  };
  double x = 0;
  for (const auto& [what, set] : states) {
    set();
    read();  // the units' variable looked up again after the change, so the new member is read in the quick way
    const int32_t id = addMember(host, "IPE 300", {x, 0, 0}, {x + 4000, 0, 0});
    x += 1000;
    expectFresh(id, what);
    // A section the catalogue lacks fails on the first read as on any other.
    const int32_t bad = addMember(host, "NO SUCH", {x, 0, 0}, {x + 4000, 0, 0});
    EXPECT_EQ(testsupport::errorNumber([&] { read(bad); }), com::E_INVALIDARG) << what;
    host.model().edit(bad).member->section = "HEA 200";
    expectFresh(bad, what + ", section made known");
  }
}

TEST_P(MemberGeometryReuseTest, RollbackToASavepointIsSeen) {
  hostsim::Model& m = host.model();
  m.beginUndoGroup();
  const hostsim::MemberGeometry before = read();
  const auto sp = m.savepoint();
  m.edit(beam_).member->end = {2000, 0, 0};
  EXPECT_NEAR(read().length, 2000, 1e-9);
  ASSERT_TRUE(m.rollbackTo(sp));
  expectSame(read(), before, "rolled back");
  m.endUndoGroup();
}

// How the stretch in which an edit reference may be written is begun and ended, and whether the object is closed at
// its end. While the object is open, a write through the reference is seen by the next read. Once it is closed, its
// kept geometry answers without a look at the record: a write through the old reference (which the model's
// convention rules out) goes unseen, and that is how the quick answer shows here; a change made through the model,
// the units or the section table is seen.
struct Stretch {
  std::string what;
  std::function<void(hostsim::Model&)> begin;
  std::function<void(hostsim::Model&)> end;
  bool closes = true;
};

TEST_P(MemberGeometryReuseTest, AnObjectIsOpenUntilTheStretchOfItsEditReferenceEnds) {
  hostsim::Model::Savepoint sp;
  const std::vector<Stretch> stretches = {
      {"a group", [](hostsim::Model& m) { m.beginUndoGroup(); }, [](hostsim::Model& m) { m.endUndoGroup(); }},
      {"nested groups, the inner one closed",
       [](hostsim::Model& m) {
         m.beginUndoGroup();
         m.beginUndoGroup();
       },
       [](hostsim::Model& m) { m.endUndoGroup(); }, false},
      {"the outer group of those closed", [](hostsim::Model&) {}, [](hostsim::Model& m) { m.endUndoGroup(); }},
      {"changes outside groups, ended by a group", [](hostsim::Model&) {},
       [](hostsim::Model& m) {
         m.beginUndoGroup();
         m.endUndoGroup();
       }},
      {"changes outside groups, ended by clearing the history", [](hostsim::Model&) {},
       [](hostsim::Model& m) { m.clearUndoHistory(); }},
      {"changes outside groups, undone", [](hostsim::Model&) {},
       [](hostsim::Model& m) { ASSERT_TRUE(m.undoLastGroup()); }},
      {"a group, undone", [](hostsim::Model& m) { m.beginUndoGroup(); },
       [](hostsim::Model& m) {
         m.endUndoGroup();
         ASSERT_TRUE(m.undoLastGroup());
       }},
      {"a group whose history is cleared while it is open", [](hostsim::Model& m) { m.beginUndoGroup(); },
       [](hostsim::Model& m) { m.clearUndoHistory(); }, false},
      {"that group closed", [](hostsim::Model&) {}, [](hostsim::Model& m) { m.endUndoGroup(); }},
      {"a group in which an earlier group of the member is undone",
       [this](hostsim::Model& m) {
         m.beginUndoGroup();
         m.edit(beam_).member->offsetZ = 7;
         m.endUndoGroup();
         m.beginUndoGroup();
       },
       [](hostsim::Model& m) { ASSERT_TRUE(m.undoLastGroup()); }, false},
      {"that group closed", [](hostsim::Model&) {}, [](hostsim::Model& m) { m.endUndoGroup(); }},
      {"a group rolled back to a savepoint taken before the reference",
       [&sp](hostsim::Model& m) {
         m.beginUndoGroup();
         sp = m.savepoint();
       },
       [&sp](hostsim::Model& m) { ASSERT_TRUE(m.rollbackTo(sp)); }, false},
      {"that group closed", [](hostsim::Model&) {}, [](hostsim::Model& m) { m.endUndoGroup(); }},
      {"changes outside groups, never ended", [](hostsim::Model&) {}, [](hostsim::Model&) {}, false},
  };
  hostsim::Model& m = host.model();
  m.clearUndoHistory();
  double step = 0;
  for (const Stretch& s : stretches) {
    SCOPED_TRACE(s.what);
    s.begin(m);
    // The beam edited in the stretch and a part made in it, each with the reference the model handed out.
    hostsim::Object& made = m.create(hostsim::ObjectType::ProfilePart);
    made.member = hostsim::MemberRecord{};
    made.member->section = "L 80x8";
    made.member->end = {0, 0, 200};
    const std::vector<std::pair<int32_t, hostsim::Object*>> objects = {{beam_, &m.edit(beam_)}, {made.id, &made}};
    for (const auto& [id, o] : objects) {
      EXPECT_TRUE(o->geometryStamp.open());
      read(id);
      o->member->end[0] += 10;
      expectFresh(id, "written while open");
      o->member->rotation = 0.25;
      read(id);
      o->member->rotation = 0;
      expectFresh(id, "written back while open");
    }
    s.end(m);
    for (const auto& [id, o] : objects) {
      if (!m.isLive(id)) continue;  // an undo or a rollback took the part away
      EXPECT_EQ(o->geometryStamp.open(), !s.closes);
      expectFresh(id, "after the end");
      if (!s.closes) {
        o->member->offsetY += 1;
        expectFresh(id, "written after an end that leaves the object open");
        continue;
      }
      // Nothing changed through the model: the kept geometry answers, and a write through the old reference goes
      // unseen (taken back at once).
      const hostsim::MemberGeometry kept = read(id);
      o->member->end[2] += 1000;
      expectSame(read(id), kept, "unchanged through the model");
      o->member->end[2] -= 1000;
      // Changed through the model, by the units, by the section table: each is seen.
      m.beginUndoGroup();
      m.edit(id).member->end[1] = (step += 5);
      m.endUndoGroup();
      expectFresh(id, "changed in a later group");
      host.setMeasurement(0);
      expectFresh(id, "inch model");
      host.setMeasurement(1);
      expectFresh(id, "millimetre model");
      hostsim::SectionTable own;
      own.add(hostsim::makeSection(o->member->section, 10, 123, 100, 6, 10, 8, false));
      host.sections = &own;
      EXPECT_EQ(read(id).section.h, 123);
      host.sections = nullptr;
      expectFresh(id, "standard table again");
    }
  }
}

// Machinings change through the narrower accessor without opening the object: a fit put on a closed member moves its
// fitted end at once (fits are read afresh), its design geometry stays the one kept, and the accessor reaches nothing
// else of the object.
TEST_P(MemberGeometryReuseTest, MachiningsChangeWithoutOpeningTheObject) {
  hostsim::Model& m = host.model();
  m.clearUndoHistory();
  const hostsim::MemberGeometry before = read();
  m.beginUndoGroup();
  const hostsim::Model::MachiningsEdit e = m.editMachinings(beam_);
  auto& [machinings, active] = e;  // all it reaches: no record, no field a geometry is worked out from
  hostsim::Machining fit;
  fit.kindKey = "ZELM_FITLINE_OBJ";
  fit.fit = hostsim::EndFit{};
  fit.fit->end = 1;
  fit.fit->at = 4200;
  machinings.push_back(fit);
  active = 0;
  EXPECT_FALSE(m.get(beam_).geometryStamp.open());
  expectFresh("fitted while the group is open");
  EXPECT_EQ(read().fitEnd, 4200);
  EXPECT_EQ(read().frame.x, before.frame.x);
  m.endUndoGroup();
  expectFresh("fitted");
  ASSERT_TRUE(m.undoLastGroup());
  expectFresh("fit undone");
  EXPECT_EQ(read().fitEnd, before.fitEnd);
  EXPECT_TRUE(m.get(beam_).machinings.empty());
}

TEST_P(MemberGeometryReuseTest, AFailedReadKeepsNothingAndTheReaderFollowsChanges) {
  // A section the catalogue lacks fails each time, also after a good read; the good record reads again after.
  read();
  host.model().edit(beam_).member->section = "NO SUCH";
  EXPECT_ANY_THROW(read());
  EXPECT_ANY_THROW(read());
  host.model().edit(beam_).member->section = "IPE 300";
  expectFresh("section back");
  // A zero-length axis fails, also when the geometry was read before.
  host.model().edit(beam_).member->end = {0, 0, 0};
  EXPECT_ANY_THROW(read());
  host.model().edit(beam_).member->end = {5000, 0, 0};

  // A profile reader loaded once answers from the member as it stands at each call.
  hostsim::ZeLMProfileGeometryImpl prof(host);
  prof.Load(beam_, 0);
  EXPECT_NEAR(prof.Length(), 5000, 1e-9);
  host.model().edit(beam_).member->end = {3000, 0, 0};
  EXPECT_NEAR(prof.Length(), 3000, 1e-9);
  const Point3 end = prof.EndPoint();
  EXPECT_EQ(end, (Point3{3000, 0, 0}));
}

// One reader loaded in turn with members, plates and a member built from plates answers each time for the object it
// holds now: the geometry it worked out for a plate or built-up member before is not what it reads for the next.
TEST(MemberGeometryReuse, OneReaderAnswersForEachObjectItIsLoadedWith) {
  hostsim::Host host;
  hostsim::Model& m = host.model();
  const int32_t beam = addMember(host, "IPE 300", {0, 0, 0}, {5000, 0, 0});
  const int32_t post = addMember(host, "HEA 200", {0, 0, 0}, {0, 0, 3000});
  auto plate = [&](Point3 origin, double length, double width) {
    hostsim::Object& o = m.create(hostsim::ObjectType::Plate);
    o.plate = hostsim::PlateRecord{};
    o.plate->origin = origin;
    o.plate->length = length;
    o.plate->width = width;
    o.plate->thickness = 10;
    return o.id;
  };
  const int32_t small = plate({100, 0, 0}, 200, 100), large = plate({0, 500, 0}, 900, 400);
  const int32_t column = hostsim::createBuiltUpMember(m, testsupport::weldedColumnRecord());
  hostsim::ZeLMPartGeometryImpl part(host);
  hostsim::ZeLMProfileGeometryImpl profile(host);
  for (int32_t id : {small, beam, large, column, small, post, large, large, beam}) {
    SCOPED_TRACE(id);
    const hostsim::MemberGeometry want = hostsim::memberGeometry(m, host.sectionTable(), id);
    part.BindId(id, 0);
    profile.Load(id, 0);
    EXPECT_EQ(part.AxisStart(), want.start());
    EXPECT_EQ(part.AxisEnd(), want.end());
    EXPECT_EQ(part.ExtentMax(), want.extentMax());
    EXPECT_EQ(part.SectionHeight(), want.section.h);
    EXPECT_EQ(profile.StartPoint(), want.start());
    EXPECT_EQ(profile.MaxPoint(), want.maxPoint());
    EXPECT_EQ(profile.VPlane(3), want.vPlane(3));
    EXPECT_EQ(profile.Length(), want.fittedLength());
  }
  // An id that is no member or part fails and leaves the reader with what it held.
  profile.Load(large, 0);
  EXPECT_THROW(profile.Load(m.lastId() + 1, 0), com::ComError);
  EXPECT_EQ(profile.MemberId(), large);
  EXPECT_EQ(profile.Length(), 900);
}

TEST(MemberGeometryReuse, ACopiedObjectCarriesNoneOfTheOriginalsKeptGeometry) {
  hostsim::Host host;
  const int32_t a = addMember(host, "IPE 300", {0, 0, 0}, {5000, 0, 0});
  hostsim::memberGeometry(host.model(), host.sectionTable(), a);
  EXPECT_TRUE(host.model().get(a).geometryMemo.p);
  const hostsim::Object copy = host.model().get(a);
  EXPECT_FALSE(copy.geometryMemo.p);
  // Nor its stamp: a copy, made or assigned, is open, whatever the original is.
  host.model().clearUndoHistory();
  ASSERT_FALSE(host.model().get(a).geometryStamp.open());
  EXPECT_TRUE(hostsim::Object(host.model().get(a)).geometryStamp.open());
  hostsim::Object assigned;
  assigned = host.model().get(a);
  EXPECT_TRUE(assigned.geometryStamp.open());
}

}  // namespace
