// A failure a dialog's Apply meets while checking its fields (a section the catalogue does not hold, so the layout
// check cannot read its extents) is heard: the error banner, "Canceling connection", nothing built. One case per
// dialog family: the stiffener dialogs' shared base and the Tarnovell dialogs. A host operation that fails on a
// command's way is never the only word the user gets: its report says what was not built and where first.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "hostsim/Model.h"
#include "tests/app/BBWSampleHost.h"

namespace {

struct FailingApply {
  const char* name;
  const char* scene;
  const char* type;
  std::vector<const char*> picks;  // the members the Create picks, in order
  const char* field;               // the section combo given a section the catalogue does not hold
  const char* apply;               // the dialog's Apply button
};

void PrintTo(const FailingApply& c, std::ostream* os) { *os << c.name; }

class DialogFailureHeard : public ::testing::TestWithParam<FailingApply> {};

TEST_P(DialogFailureHeard, ApplyReportsTheFailureAndBuildsNothing) {
  const FailingApply& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  const std::string before = t.dump();
  t.openCreateWith(c.picks, c.field, "L 99x9");
  ASSERT_TRUE(t.dialogOpen());
  t.click(c.apply);
  EXPECT_NE(t.transcript().find("***Error***"), std::string::npos) << t.transcript();
  EXPECT_NE(t.transcript().find("Canceling connection"), std::string::npos) << t.transcript();
  EXPECT_FALSE(t.dialogOpen()) << "a cancelled command closes its dialog";
  EXPECT_EQ(t.dump(), before);
}

INSTANTIATE_TEST_SUITE_P(
    EveryDialogFamily, DialogFailureHeard,
    ::testing::Values(
        FailingApply{"StifAngVert", "stif_ang_vert.json", "Quistorben1.ConStifAngVert", {"MB", "S3"}, "cboTypAng",
                     "BtnApply"},
        FailingApply{"StifAngFlan", "stif_ang_flan.json", "Quistorben1.ConStifAngFlan", {"MB", "S4"}, "cboTypAng",
                     "BtnApply"},
        FailingApply{"BBW", "bbw.json", "Tarnovell1.TarnovellBBW", {"MB", "S2"}, "cboTypAng", "BtnApply"},
        FailingApply{"BCW", "bcw.json", "Tarnovell1.TarnovellBCW", {"COL5", "B5"}, "cboTypAng", "BtnApply"}),
    [](const ::testing::TestParamInfo<FailingApply>& info) { return std::string(info.param.name); });

// A host operation that fails where a command builds: the report (the error banner, or the host's message box of an
// asynchronous Apply) leads with what was not built and on which connection or members, the host's own text after
// it; nothing of the failed step is left.
struct FailingHostCall {
  const char* name;
  const char* scene;
  const char* type;
  int32_t stored;
  // Brings the command to the step the host fails (not counted).
  std::function<void(tqtest::TypeSampleHost&)> prepare;
  const char* operation;  // the host operation that fails, the next time it is called
  std::function<void(tqtest::TypeSampleHost&)> step;
  // What the report names before the host's text, the ids taken from the sample's aliases.
  std::function<std::string(const tqtest::TypeSampleHost&)> words;
};

void PrintTo(const FailingHostCall& c, std::ostream* os) { *os << c.name; }

class HostFailureWorded : public ::testing::TestWithParam<FailingHostCall> {};

TEST_P(HostFailureWorded, SaysWhatWasNotBuiltAndWhereBeforeTheHostsText) {
  const FailingHostCall& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.scene), c.type);
  t.stored = c.stored;
  const std::string before = t.dump();
  c.prepare(t);
  ASSERT_FALSE(::testing::Test::HasFailure());
  t.host.failNextCallOf(c.operation);
  c.step(t);
  ASSERT_TRUE(t.host.faults().raised) << c.operation << " was not called\n" << t.transcript();
  t.host.stopFaultInjection();
  const std::string expected =
      c.words(t) + " was not built: The host could not carry out " + std::string(c.operation);
  EXPECT_TRUE(t.reported(expected)) << expected << "\n" << t.transcript() << t.out.str();
  // An Apply whose failure the host's message box reports leaves the dialog for another try; its Close ends the
  // command, and nothing of the failed step is left.
  t.closeDialog();
  EXPECT_EQ(t.host.model().undoDepth(), 0);
  if (c.stored == 0) {
    EXPECT_EQ(t.dump(), before);
  }
}

// Create through the dialog on the picks, the dialog open.
std::function<void(tqtest::TypeSampleHost&)> created(std::vector<const char*> picks) {
  return [picks](tqtest::TypeSampleHost& t) { t.openCreate(t.ids(picks)); };
}
// Modify of the stored connection, which an Update built first, the dialog open.
std::function<void(tqtest::TypeSampleHost&)> modified(std::vector<const char*> members) {
  return [members](tqtest::TypeSampleHost& t) {
    t.dialogless(t.stored, t.ids(members));
    ASSERT_TRUE(t.run("Update")) << t.transcript();
    t.host.selection = {t.stored};
    t.arun("Modify");
    ASSERT_TRUE(t.dialogOpen()) << t.transcript();
  };
}
std::function<void(tqtest::TypeSampleHost&)> click(const char* button) {
  return [button](tqtest::TypeSampleHost& t) { t.click(button); };
}
std::function<std::string(const tqtest::TypeSampleHost&)> ofMembers(std::initializer_list<const char*> aliases) {
  std::vector<const char*> a(aliases);
  return [a](const tqtest::TypeSampleHost& t) {
    std::vector<int32_t> ids;
    for (const char* m : a) ids.push_back(t.id(m));
    std::string out = "The connection of members ";
    for (std::size_t i = 0; i < ids.size(); ++i)
      out += (i == 0 ? "" : i + 1 == ids.size() ? " and " : ", ") + std::to_string(ids[i]);
    return out;
  };
}
std::function<std::string(const tqtest::TypeSampleHost&)> ofStored() {
  return [](const tqtest::TypeSampleHost& t) { return "Connection " + std::to_string(t.stored); };
}
void nothing(tqtest::TypeSampleHost&) {}

INSTANTIATE_TEST_SUITE_P(
    DialogAndDialoglessPaths, HostFailureWorded,
    ::testing::Values(
        // The one-sided types' Create: Apply, and OK.
        FailingHostCall{"BBWCreateApply", "bbw.json", "Tarnovell1.TarnovellBBW", 0, created({"MB", "S2"}),
                        "AttachMember", click("BtnApply"), ofMembers({"MB", "S2"})},
        FailingHostCall{"BCFCreateOk", "bcf.json", "Tarnovell1.TarnovellBCF", 0, created({"COL5", "B5"}),
                        "AttachMember", click("btnOK"), ofMembers({"COL5", "B5"})},
        // The accessor types' Create and the two-sided column type's.
        FailingHostCall{"BBW2CreateApply", "bbw2.json", "Tarnovell1.TarnovellBBW2", 0, created({"MB3", "U1", "U2"}),
                        "AttachMember", click("btnApply"), ofMembers({"MB3", "U1", "U2"})},
        FailingHostCall{"BCPinCreateApply", "bcpin.json", "Tarnovell1.TarnovellBCPin", 0, created({"C1", "B4"}),
                        "AttachMember", click("BtnApply"), ofMembers({"C1", "B4"})},
        FailingHostCall{"BCW2CreateApply", "bcw2.json", "Tarnovell1.TarnovellBCW2", 0, created({"C2", "B3", "B4"}),
                        "AttachMember", click("cmdApply"), ofMembers({"C2", "B3", "B4"})},
        // The stiffener types' Create.
        FailingHostCall{"StifAngVertCreateApply", "stif_ang_vert.json", "Quistorben1.ConStifAngVert", 0,
                        created({"MB", "S3"}), "AttachMember", click("BtnApply"), ofMembers({"MB", "S3"})},
        FailingHostCall{"StifAngBFCFCreateApply", "stif_ang_bfcf.json", "Quistorben1.ConStifAngBFCF", 0,
                        created({"C2", "T1"}), "AttachMember", click("BtnApply"), ofMembers({"C2", "T1"})},
        // Modify names the connection it works on.
        FailingHostCall{"BCWModifyApply", "bcw.json", "Tarnovell1.TarnovellBCW", 12, modified({"COL", "B1"}),
                        "AttachMember", click("BtnApply"), ofStored()},
        FailingHostCall{"BCPinModifyOk", "bcpin.json", "Tarnovell1.TarnovellBCPin", 8, modified({"C1", "B7"}),
                        "AttachMember", click("btnOK"), ofStored()},
        FailingHostCall{"StifCleBBWModifyApply", "stifclebbw.json", "Quistorben1.QuistorbenBBW", 10,
                        modified({"M1", "B1"}), "AttachMember", click("BtnApply"), ofStored()},
        // A dialog-less rebuild names the members of the host's command.
        FailingHostCall{"BBWUpdate", "bbw.json", "Tarnovell1.TarnovellBBW", 4, nothing, "AttachMember",
                        [](tqtest::TypeSampleHost& t) {
                          t.dialogless(t.stored, {t.id("MB"), t.id("S1")});
                          t.run("Update");
                        },
                        ofMembers({"MB", "S1"})},
        FailingHostCall{"StifAngFlanUpdate", "stif_ang_flan.json", "Quistorben1.ConStifAngFlan", 6, nothing,
                        "AttachMember",
                        [](tqtest::TypeSampleHost& t) {
                          t.dialogless(t.stored, {t.id("MB"), t.id("S1")});
                          t.run("Update");
                        },
                        ofMembers({"MB", "S1"})}),
    [](const ::testing::TestParamInfo<FailingHostCall>& info) { return std::string(info.param.name); });

}  // namespace
