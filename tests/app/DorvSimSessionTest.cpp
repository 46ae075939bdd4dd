// Whole dorv-sim runs against a small test class library: the transcript, message boxes, failing commands, modal
// and modeless dialogs with posted commands, in the order they happen; and the model writer on a hand-built model.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/DorvSim.h"
#include "app/ModelJson.h"
#include "hostsim/BuiltUpMembers.h"
#include "hostsim/Host.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "tests/support/ModelFixtures.h"
#include "tests/support/TempDir.h"

namespace {

// Plays whole scripts inside the test process and compares the transcript, the error text, the
// status and the written model. Here runScript writes scene and script into the test's folder,
// runs a DorvSim with the small test library and returns what it printed. The later tests leave
// scripts aside: they fill a Host directly or through the structure service and check the JSON
// made from it, links and derived geometry included. The last one holds the two ways of writing a
// model to the same text.
const char* const kScene = R"({"units": "mm", "members": [
  {"id": "MB", "section": "IPE 400", "start": [0, 0, 0], "end": [6000, 0, 0]},
  {"id": "S1", "section": "IPE 300", "start": [3000, -5000, 50], "end": [3000, -4.3, 50]}]})";

// What one run in this process gave back; exit is the value returned by run, so no wait status has
// to be decoded.
struct RunResult {
  int exit;
  std::string out;
  std::string err;
};

// Plays `script` on `scene` in `dir`, the model written to `out` where one is named.
RunResult runScript(const tqtest::TempDir& dir, const std::string& script, const std::string& out = {},
                    const char* scene = kScene) {
  // Separate streams keep the transcript and the error text apart, so a test can ask that one of
  // them is empty.
  std::ostringstream o, e;
  // The values follow the order of the fields in Options: scene path, script path, model path,
  // libraries to load. An empty model path means that no model file is asked for.
  dorvsim::Options options{dir.write("scene.json", scene), dir.write("script.txt", script), out,
                           {TQ_SIMTEST_LIBRARY}};
  const int status = dorvsim::DorvSim(o, e).run(options);
  return {status, o.str(), e.str()};
}

// One script takes in a setting, a selection, a message box, a failing command, a modal and a
// modeless dialog and an undo, so the order between these kinds of output is checked too.
TEST(DorvSimSession, PlaysEveryKindOfCommandAndPrintsWhatHappensInOrder) {
  tqtest::TempDir dir;
  // Answers come before the command that needs them: the msgbox line precedes Echo and the first
  // two dialog lines precede Modal, since a modal dialog holds the command until it closes. The
  // modeless form stays open after arun, so its actions follow that line.
  const RunResult r = runScript(dir,
                          "set designcode EC3\n"
                          "select MB S1\n"
                          "msgbox No\n"
                          "run SimTest1.Echo\n"
                          "run SimTest1.Fail   # its failure is printed, the script goes on\n"
                          "dialog set txtLen 250\n"
                          "dialog click cmdOK\n"
                          "run SimTest1.Modal\n"
                          "arun SimTest1.Modeless\n"
                          "dialog set txtLen 300\n"
                          "dialog click cmdApply\n"
                          "dialog set txtLen 320\n"
                          "dialog click cmdOK\n"
                          "undo\n",
                          dir.file("model.json"));
  // The status is 0 although one command failed: a failing command belongs to the transcript and
  // does not make the run fail.
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The whole text is compared, so a surplus line fails as surely as a missing one. The values
  // trace back to the script: 2 selected from MB and S1, length 250 from the modal form, 300 at
  // Apply and 320 at OK from the modeless one.
  EXPECT_EQ(r.out,
            "[run SimTest1.Echo]\n"
            "> Select members: \n"
            "design code EC3, MEASUREMENT 1, 2 selected\n"
            "[msgbox SimTest1] Go on?\n"
            "[answer] No\n"
            "stopped\n"
            "[run SimTest1.Fail]\n"
            "[failed] SimTest1.Fail: 0x80004005 nothing to connect\n"
            "[run SimTest1.Modal]\n"
            "[dialog frmLength]\n"
            "[dialog frmLength closed]\n"
            "length 250\n"
            "[arun SimTest1.Modeless]\n"
            "[dialog frmLength modeless]\n"
            "apply 300\n"
            "ok 320\n"
            "[undo] nothing to undo\n");
  // The model is written at the end in spite of the failed command, with the setting from the
  // script and the aliases from the scene.
  const auto model = nlohmann::json::parse(tqtest::readFile(dir.file("model.json")));
  EXPECT_EQ(model["settings"]["designCode"], "EC3");
  EXPECT_EQ(model["members"][1]["alias"], "S1");
}

// The command played here asks for nothing, so the answers lined up before it are left over when
// the script ends.
TEST(DorvSimSession, TellsAboutScriptedAnswersNothingAskedFor) {
  tqtest::TempDir dir;
  const RunResult r = runScript(dir, "pick MB\ndialog click cmdOK\nmsgbox Yes\nrun SimTest1.Fail\n");
  // Left-over answers are told about in the transcript but do not turn the run into a failure.
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_NE(r.out.find("[note] 1 dialog action(s) found no dialog"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("[note] 1 pick answer(s) were not used"), std::string::npos) << r.out;
}

// Here the fault can't be found while the script is read, unlike those that stop a run before
// anything is played, yet it ends with the same status.
TEST(DorvSimSession, AnObjectThatIsNoCommandStopsTheRunWithoutWritingTheModel) {
  tqtest::TempDir dir;
  // The asynchronous command asked for synchronously: a script fault found only when the object is made.
  const RunResult r = runScript(dir, "run SimTest1.Modeless\n", dir.file("model.json"));
  EXPECT_EQ(r.exit, dorvsim::kExitBadInput);
  // The message must still lead back to the script line, although the fault shows up while that
  // line is being played.
  EXPECT_NE(r.err.find("script.txt:1"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("is no command"), std::string::npos) << r.err;
  // A model path was given, so the missing file shows that the run stopped before the writing at
  // its end.
  EXPECT_FALSE(dir.exists("model.json"));
}

// The scene above with stored connections: a one-sided one on MB and S1 and a two-sided one on MB, S1 and S2.
const char* const kSceneWithConnections = R"({"units": "mm", "members": [
  {"id": "MB", "section": "IPE 400", "start": [0, 0, 0], "end": [6000, 0, 0]},
  {"id": "S1", "section": "IPE 300", "start": [3000, -5000, 50], "end": [3000, -4.3, 50]},
  {"id": "S2", "section": "IPE 300", "start": [3000, 5000, 50], "end": [3000, 4.3, 50]},
  {"id": "S3", "section": "IPE 300", "start": [1000, -5000, 50], "end": [1000, -4.3, 50]},
  {"id": "S4", "section": "IPE 300", "start": [1000, 5000, 50], "end": [1000, 4.3, 50]}],
  "connections": [
    {"type": "SimTest#OneSided", "members": ["MB", "S1"]},
    {"type": "SimTest#TwoSided", "members": ["MB", "S1", "S2"]}]})";

// A show line queues up with the other actions of a modal dialog and prints the state at its turn:
// 100 before the set, 250 after it. On the modeless form it answers at once.
TEST(DorvSimSession, DialogShowPrintsControlsOfTheModalAndTheModelessDialog) {
  tqtest::TempDir dir;
  const RunResult r = runScript(dir,
                                "dialog show txtLen\n"
                                "dialog set txtLen 250\n"
                                "dialog show txtLen\n"
                                "dialog click cmdOK\n"
                                "run SimTest1.Modal\n"
                                "arun SimTest1.Modeless\n"
                                "dialog show\n"
                                "dialog show txtNone\n"
                                "dialog click cmdOK\n");
  // Asking for an unknown control is reported and the script goes on to the click after it, so the
  // run still ends with 0.
  ASSERT_EQ(r.exit, 0) << r.err;
  // The modeless form starts at 100 again, so the 250 typed into the modal one did not carry over,
  // and OK reports 100. A show without a name prints the form first and then its controls. The
  // failing line is the script's eighth; its path depends on the test's folder, which is why the
  // expected text is put together here.
  EXPECT_EQ(r.out,
            "[run SimTest1.Modal]\n"
            "[dialog frmLength]\n"
            "[show frmLength] txtLen TextBox \"100\" enabled visible back 0x80000005 fore 0x80000008\n"
            "[show frmLength] txtLen TextBox \"250\" enabled visible back 0x80000005 fore 0x80000008\n"
            "[dialog frmLength closed]\n"
            "length 250\n"
            "[arun SimTest1.Modeless]\n"
            "[dialog frmLength modeless]\n"
            "[show frmLength] frmLength UserForm \"frmLength\" left 0 top 0\n"
            "[show frmLength] txtLen TextBox \"100\" enabled visible back 0x80000005 fore 0x80000008\n"
            "[show frmLength] cmdApply CommandButton \"cmdApply\" enabled visible back 0x80000005 fore 0x80000008\n"
            "[show frmLength] cmdOK CommandButton \"cmdOK\" enabled visible back 0x80000005 fore 0x80000008\n"
            "[failed] " + dir.file("script.txt") + ":8: dialog show: form frmLength has no control txtNone\n" +
            "ok 100\n");
}

// The name is resolved when its line is played. The scene's two connections have ids 6 and 7, so
// both uses give 7.
TEST(DorvSimSession, LastNamesTheConnectionWithTheHighestIdWhenTheLineIsPlayed) {
  tqtest::TempDir dir;
  // Members 1..5, the stored connections 6 and 7.
  const RunResult r = runScript(dir,
                                "select @last S1\n"
                                "run SimTest1.Echo\n"
                                "connection @last copy-to MB S3 S4\n"
                                "run SimTest1.CopyEcho\n",
                                {}, kSceneWithConnections);
  ASSERT_EQ(r.exit, 0) << r.err;
  // The resolved id is printed at the select line, ahead of the command that uses the selection.
  EXPECT_NE(r.out.find("[@last 7]\n[run SimTest1.Echo]"), std::string::npos) << r.out;
  // The two objects are connection 7 and S1: a connection and a member may be selected together.
  EXPECT_NE(r.out.find("2 selected"), std::string::npos) << r.out;
  // MB, S3 and S4 are ids 1, 4 and 5. Connection 7 has three members, so the three names make one
  // target; the copy is handed its first two, and the third shows up through the source's members.
  EXPECT_NE(r.out.find("copy 7 onto 1 4; source 7 members 1 4 5\n"), std::string::npos) << r.out;
}

// The size of a target is the member count of the copied connection. Four names for connection 6
// give 4 / 2 = 2 copies, six names for connection 7 give 6 / 3 = 2, and the names keep their order
// within a target.
TEST(DorvSimSession, CopyToCutsTheMembersIntoTargetsAsLargeAsTheCopiedConnection) {
  const struct {
    const char* line;
    std::vector<std::string> copies;  // what each copy is handed, in order
  } cases[] = {
      // The one-sided connection 6: two members a target.
      {"connection 6 copy-to MB S3 MB S2",
       {"copy 6 onto 1 4; source 6 members 1 4", "copy 6 onto 1 3; source 6 members 1 3"}},
      // The two-sided connection 7: three members a target, the third one too through CopySource.
      {"connection 7 members MB S1 S2 copy-to MB S3 S4 MB S4 S3",
       {"copy 7 onto 1 4; source 7 members 1 4 5", "copy 7 onto 1 5; source 7 members 1 5 4"}},
      // No copy-to: no copies.
      {"connection 6 members MB S1", {}},
  };
  // A new folder and a new run for each row, so the copies of one row can't appear in the
  // transcript of the next.
  for (const auto& c : cases) {
    tqtest::TempDir dir;
    const RunResult r = runScript(dir, std::string(c.line) + "\nrun SimTest1.CopyEcho\n", {}, kSceneWithConnections);
    ASSERT_EQ(r.exit, 0) << r.err;
    // The frame of run, end and result lines is the same for all rows; only the copy lines between
    // them differ. For the row without copies the frame alone is expected.
    std::string expected = "[run SimTest1.CopyEcho]\n";
    for (const auto& copy : c.copies) expected += copy + "\n";
    expected += "[end]\n";                             // the command's End call, as the host sees it
    expected += "[result] state 0 connection 0\n";  // the test command answers the host nothing
    // Equality, not a search, so a copy too many fails as well.
    EXPECT_EQ(r.out, expected) << c.line;
  }
}

// The first two rows name a last connection in a scene that has none. The next two give counts
// that do not divide: 3 names into targets of 2 and 4 into targets of 3. The last one asks to copy
// MB, id 1, which is a member.
TEST(DorvSimSession, ALastOrCopyToThatCannotBeMetStopsTheRunWithoutWritingTheModel) {
  const struct {
    // Chooses the scene of the row.
    bool connections;  // the scene with the stored connections, else the one without
    const char* script;
    const char* problem;
  } cases[] = {
      {false, "pick @last\n", "script.txt:1: @last: the model holds no connection yet"},
      {false, "select MB\nconnection @last\n", "script.txt:2: @last: the model holds no connection yet"},
      {true, "connection 6 copy-to MB S3 MB\n", "script.txt:1: copy-to: 3 member(s) do not make targets of 2"},
      {true, "connection 7 copy-to MB S3 MB S4\n", "copy-to: 4 member(s) do not make targets of 3"},
      {true, "connection MB copy-to MB S3\n", "script.txt:1: copy-to: 1 is no connection"},
  };
  for (const auto& c : cases) {
    tqtest::TempDir dir;
    // Both branches name a model path; without one the check for a missing model file below would
    // hold whatever the run did.
    const RunResult r = c.connections ? runScript(dir, c.script, dir.file("model.json"), kSceneWithConnections)
                                      : runScript(dir, c.script, dir.file("model.json"));
    EXPECT_EQ(r.exit, dorvsim::kExitBadInput) << c.script;
    // The rows share these assertion lines, so the script is added to the message to tell which
    // row failed.
    EXPECT_NE(r.err.find(c.problem), std::string::npos) << c.script << " -> " << r.err;
    EXPECT_FALSE(dir.exists("model.json")) << c.script;
  }
}

// A member changed between commands is one undo step of its own; one that cannot be changed stops the run.
TEST(DorvSimSession, MemberChangesAMemberAsOneUndoStep) {
  tqtest::TempDir dir;
  // The dump catches the state after all three changes, the model file the state after the undo.
  // Comparing the two shows just what one undo takes back.
  const RunResult r = runScript(dir,
                                "member S1 section IPE 270\n"
                                "member S1 end 3000 -4.3 120\n"
                                "member S1 rotation 180\n"
                                "dump " + dir.file("changed.json") + "\n"
                                "undo\n",
                                dir.file("model.json"));
  ASSERT_EQ(r.exit, 0) << r.err;
  // Index 1 is S1 in the scene's order. The lambda returns by value, so the member is copied out
  // of the parsed document before that temporary is destroyed.
  const auto read = [&](const char* name) {
    std::ifstream in(dir.file(name));
    return nlohmann::json::parse(in)["members"][1];
  };
  const nlohmann::json changed = read("changed.json"), undone = read("model.json");
  EXPECT_EQ(changed["section"], "IPE 270");
  // Whole numbers in the parsed text still equal the doubles in the model, because the JSON
  // library compares numbers by value.
  EXPECT_EQ(changed["end"], nlohmann::json::parse("[3000, -4.3, 120]"));
  EXPECT_DOUBLE_EQ(changed["rotation"].get<double>(), 180);
  // The undo takes back the rotation alone.
  EXPECT_EQ(undone["section"], "IPE 270");
  // The section and the end were steps of their own, made before the rotation, so they outlast the
  // undo.
  EXPECT_EQ(undone["end"], nlohmann::json::parse("[3000, -4.3, 120]"));
  // The default covers both ways of writing an unrotated member: a rotation of 0 and no such field
  // at all.
  EXPECT_EQ(undone.value("rotation", 0.0), 0.0);

  // The second row moves the end onto S1's own start at 3000, -5000, 50, which leaves no length.
  // The third names id 3, while the scene's members have ids 1 and 2.
  const struct {
    const char* script;
    const char* problem;
  } refused[] = {
      {"member S1 section IPE 271\n", "script.txt:1: member: unknown section \"IPE 271\""},
      {"member S1 end 3000 -5000 50\n", "script.txt:1: member: the member would be shorter"},
      {"member 3 rotation 5\n", "script.txt:1: member: 3 is no member with a section"},
  };
  for (const auto& c : refused) {
    // A folder of its own is needed: the first run left a model.json in the outer one, which would
    // make the check below fail.
    tqtest::TempDir d;
    const RunResult bad = runScript(d, c.script, d.file("model.json"));
    EXPECT_EQ(bad.exit, dorvsim::kExitBadInput) << c.script;
    EXPECT_NE(bad.err.find(c.problem), std::string::npos) << c.script << " -> " << bad.err;
    EXPECT_FALSE(d.exists("model.json")) << c.script;
  }
}

// Builds a connection object by object, without the structure service, so that every link in the
// JSON can be traced to an id set here.
TEST(ModelJson, WritesConnectionsPartsBoltsAndWeldsWithTheirLinks) {
  hostsim::Host host;
  auto& m = host.model();
  const int32_t main = testsupport::addMember(host, "IPE 400", {0, 0, 0}, {6000, 0, 0});
  const int32_t sec = testsupport::addMember(host, "IPE 300", {3000, -5000, 0}, {3000, -4.3, 0});
  const int32_t idc = m.createConnection("C_TEST", "Tarnovell#TarnovellBBW", {3000, 0, 0});

  hostsim::Object& plate = m.create(hostsim::ObjectType::Plate);
  // The id is kept apart because the bolt group, the weld and the connection refer to the plate by
  // id.
  const int32_t plateId = plate.id;
  plate.owner = idc;
  // The plate's own data is optional and must be created before its fields are set through the
  // arrow; the bolt and weld data below work the same way.
  plate.plate.emplace();
  plate.plate->length = 200;
  plate.plate->width = 90;
  plate.plate->thickness = 10;

  hostsim::Object& bolts = m.create(hostsim::ObjectType::BoltGroup);
  const int32_t boltsId = bolts.id;
  bolts.owner = idc;
  bolts.bolts.emplace();
  bolts.bolts->definition = "M16 8.8";
  bolts.bolts->diameter = 16;
  bolts.bolts->grade = "8.8";
  // The bolts join the plate and the secondary member but not the main one, so holes are expected
  // in those two.
  bolts.bolts->parts = {plateId, sec};
  bolts.bolts->positions = {{0, 0, 0}, {0, 0, 70}};
  // A hole is recorded on the drilled object itself, so both joined objects get a machining of
  // their own.
  for (int32_t p : {plateId, sec}) {
    hostsim::Machining drill;
    drill.kindKey = "ZELM_DRILL_OBJ";
    drill.owner = idc;
    // The first argument links the hole to its bolt group, the second is the hole's diameter. It
    // is 18 and the bolt's is 16, so a writer that took the bolt's diameter for the hole would
    // fail below.
    drill.arguments = {hostsim::AttrValue(boltsId), hostsim::AttrValue(18.0)};
    m.edit(p).machinings.push_back(drill);
  }

  hostsim::Object& weld = m.create(hostsim::ObjectType::Weld);
  const int32_t weldId = weld.id;
  weld.owner = idc;
  weld.weld.emplace();
  // Master and slave fix the order in the JSON: the weld's parts are expected as the plate and
  // then the main member.
  weld.weld->master = plateId;
  weld.weld->slave = main;
  weld.weld->thickness = 5;

  auto& c = m.editConnection(idc);
  c.members = {main, sec};
  // All generated objects are listed, bolts and weld included, so the connection's parts field has
  // three ids while the model's parts list has one entry.
  c.generated = {plateId, boltsId, weldId};
  // A number, a text and a boolean: each must keep its kind in the JSON, under its id written as
  // text.
  c.parameters = {{1, com::Variant(90.5)}, {2, com::Variant("M16 8.8")}, {3, com::Variant(true)}};

  // Only the main member gets an alias; it is matched to the member by id.
  const auto j = dorvsim::modelToJson(host, {{"MB", main}});
  ASSERT_EQ(j["connections"].size(), 1u);
  const auto& cj = j["connections"][0];
  EXPECT_EQ(cj["typeKey"], "Tarnovell#TarnovellBBW");
  EXPECT_EQ(cj["members"], nlohmann::ordered_json({main, sec}));
  EXPECT_EQ(cj["parts"], nlohmann::ordered_json({plateId, boltsId, weldId}));
  EXPECT_EQ(cj["parameters"]["1"], 90.5);
  EXPECT_EQ(cj["parameters"]["2"], "M16 8.8");
  EXPECT_EQ(cj["parameters"]["3"], true);

  ASSERT_EQ(j["parts"].size(), 1u);
  const auto& pj = j["parts"][0];
  EXPECT_EQ(pj["kind"], "plate");
  EXPECT_EQ(pj["owner"], idc);
  EXPECT_EQ(pj["width"], 90.0);
  EXPECT_EQ(pj["thickness"], 10.0);
  ASSERT_EQ(pj["holes"].size(), 1u);
  EXPECT_EQ(pj["holes"][0]["boltGroup"], boltsId);
  EXPECT_EQ(pj["holes"][0]["diameter"], 18.0);
  EXPECT_EQ(j["members"][1]["holes"].size(), 1u) << "the secondary member is drilled too";
  EXPECT_EQ(j["members"][0]["alias"], "MB");

  const auto& bj = j["boltGroups"][0];
  // No count was set above; it follows from the two positions.
  EXPECT_EQ(bj["count"], 2);
  EXPECT_EQ(bj["diameter"], 16.0);
  EXPECT_EQ(bj["grade"], "8.8");
  EXPECT_EQ(bj["positions"][1], nlohmann::ordered_json({0.0, 0.0, 70.0}));

  const auto& wj = j["welds"][0];
  EXPECT_EQ(wj["thickness"], 5.0);
  EXPECT_EQ(wj["parts"], nlohmann::ordered_json({plateId, main}));
}

// A folded plate is written as a bent plate: its profile fields as before, then its heel line and both legs.
TEST(DorvSimModel, WritesAFoldedPlateAsABentPlateWithItsHeelLineAndLegs) {
  hostsim::Host host;
  hostsim::ZeLMStructureServiceImpl s(host);
  // The angle is given in radians: atan(1) is a quarter of pi, so twice that is a right angle, and
  // the JSON is expected to say 90 degrees. No thickness or width is passed as a number; the 8 and
  // 90 checked below are those in the section name.
  const int32_t id = s.CreateFoldedAngle("BFL 8x90", {3122.8, 8.25, 45}, {0, 1, 0}, {-1, 0, 0}, 120, 120, 12,
                                         std::atan(1.0) * 2, 0, "S235", "", 3);
  const auto j = dorvsim::modelToJson(host, {});
  ASSERT_EQ(j["parts"].size(), 1u);
  const auto& pj = j["parts"][0];
  EXPECT_EQ(pj["id"], id);
  EXPECT_EQ(pj["kind"], "bentPlate");
  EXPECT_EQ(pj["section"], "BFL 8x90");
  EXPECT_EQ(pj["extra"]["L1"], 120.0);
  EXPECT_EQ(pj["path"].size(), 3u);
  // An ASSERT inside the lambda leaves the lambda only, so a point of the wrong size is reported
  // and the remaining checks still run.
  auto expectPoint = [](const nlohmann::ordered_json& p, host::Point3 want) {
    ASSERT_EQ(p.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(p[k].get<double>(), want[k], 1e-9) << p.dump();
  };
  // The heel lies one leg back from the given point, 3122.8 - 120 = 3002.8, and half a thickness
  // below it, 8.25 - 4 = 4.25. Along z the width of 90 is centred on 45, which gives 0 and 90.
  expectPoint(pj["bendLine"][0], {3002.8, 4.25, 0});
  expectPoint(pj["bendLine"][1], {3002.8, 4.25, 90});
  EXPECT_EQ(pj["thickness"], 8.0);
  EXPECT_EQ(pj["width"], 90.0);
  EXPECT_EQ(pj["radius"], 12.0);
  EXPECT_NEAR(pj["openingAngle"].get<double>(), 90, 1e-9);
  ASSERT_EQ(pj["legs"].size(), 2u);
  EXPECT_EQ(pj["legs"][0]["length"], 120.0);
  expectPoint(pj["legs"][0]["direction"], {1, 0, 0});
  expectPoint(pj["legs"][0]["normal"], {0, 1, 0});
  // The free edge is the heel moved by the leg's length along its direction: 3002.8 + 120 = 3122.8
  // here, and 4.25 + 120 = 124.25 for the second leg.
  expectPoint(pj["legs"][0]["freeEdge"][0], {3122.8, 4.25, 0});
  expectPoint(pj["legs"][1]["direction"], {0, 1, 0});
  expectPoint(pj["legs"][1]["freeEdge"][1], {3002.8, 124.25, 90});
}

// The numbers handed to the creators must come back under their own names, so a mix-up of argument
// positions shows as a wrong field.
TEST(ModelJson, WritesTheIndexListIdCodeAndFlagTheLibraryGaveTheCreators) {
  hostsim::Host host;
  hostsim::ZeLMStructureServiceImpl s{host};
  const int32_t main = testsupport::addMember(host, "HEB 300", {0, 0, 0}, {0, 4000, 0});
  const int32_t sec = testsupport::addMember(host, "IPE 300", {150, 2000, 0}, {5000, 2000, 0});
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  const int32_t cleat = s.CreateProfilePart("L 80x8", {150, 2000, 0}, {0, 0, 1}, {0, 1, 0}, 200, 0, "S235", 3);
  // The 3 after the connection id is expected back as the code, the closing 6 as the list id.
  const int32_t bolts = s.CreateBoltGroup(nullptr, {sec, cleat}, {70}, {0.0}, 0, 0, {160, 2000, 0}, {1, 0, 0},
                                          {0, 1, 0}, idc, 3, 0, 0, 18, 6);
  // The two last arguments are the flag, -1, and the index, 7. A flag below zero must survive as
  // it is and not be taken for a missing one.
  const int32_t weld = s.CreateWeld(main, sec, 1, 5, idc, -1, 7);
  // A positive id shows that a weld was made, before the JSON is searched for it.
  ASSERT_GT(weld, 0);

  const auto j = dorvsim::modelToJson(host);
  ASSERT_EQ(j["parts"].size(), 1u);
  EXPECT_EQ(j["parts"][0]["id"], cleat);
  EXPECT_EQ(j["parts"][0]["index"], 3);
  EXPECT_FALSE(j["members"][0].contains("index")) << "a member is made by no indexed creator";
  ASSERT_EQ(j["boltGroups"].size(), 1u);
  EXPECT_EQ(j["boltGroups"][0]["id"], bolts);
  EXPECT_EQ(j["boltGroups"][0]["listId"], 6);
  EXPECT_EQ(j["boltGroups"][0]["code"], 3);
  ASSERT_EQ(j["welds"].size(), 1u);
  EXPECT_EQ(j["welds"][0]["flag"], -1);
  EXPECT_EQ(j["welds"][0]["index"], 7);
  EXPECT_EQ(j["welds"][0]["parts"], nlohmann::ordered_json({main, sec}));
}

// Two operations on the same member end, a plane cut and then a cope, show which one decides the
// fitted end and that both stay on record.
TEST(ModelJson, WritesDesignAndFittedEndsTheCutFaceAndCopeArgumentsByName) {
  hostsim::Host host;
  hostsim::ZeLMStructureServiceImpl s{host};
  const int32_t main = testsupport::addMember(host, "IPE 400", {0, 0, 0}, {6000, 0, 0});
  const int32_t sec = testsupport::addMember(host, "IPE 300", {3000, -5000, 0}, {3000, 0, 0});
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {3000, 0, 0});
  // The four numbers are the plane's normal and its constant: 0x + 1y + 0z + 4.3 = 0, hence y =
  // -4.3.
  s.CutSecondaryForTee(nullptr, sec, {0, 1, 0, 4.3}, idc);  // the main web face y = −4.3
  // The list holds the arguments after sec, main and the connection. The first two come out as
  // fitType and mode, the next five as the gaps. The last is the nineteenth argument when those
  // three are counted, hence the name arg19 below.
  s.FitSecondaryToMain(sec, main, idc,
                       {com::Variant(int32_t{1}), com::Variant(int32_t{2}), com::Variant(10.0), com::Variant(0.0),
                        com::Variant(20.0), com::Variant(0.0), com::Variant(0.0), com::Variant(-1.0),
                        com::Variant(0.0), com::Variant(0.0), com::Variant(0.0), com::Variant(0.0), com::Variant(0.0),
                        com::Variant(int32_t{0}), com::Variant(int32_t{1}), com::Variant(0.09)});

  const auto j = dorvsim::modelToJson(host, {});
  const auto& sj = j["members"][1];
  EXPECT_EQ(sj["end"], nlohmann::ordered_json({3000.0, 0.0, 0.0})) << "the design end stays";
  // The cope to the main member, made after the cut, stands: the web face less the web's gap, the third, 20.
  EXPECT_NEAR(sj["fittedEnd"][1].get<double>(), -24.3, 1e-9);
  // The start stays at y = -5000, so the length is 5000 - 24.3 = 4975.7.
  EXPECT_NEAR(sj["fittedLength"].get<double>(), 4975.7, 1e-9);
  // The cut is kept in the list although the later cope decides where the member ends; the order
  // is that of the calls.
  ASSERT_EQ(sj["machinings"].size(), 2u);
  const auto& cut = sj["machinings"][0];
  EXPECT_EQ(cut["operation"], "CutSecondaryForTee");
  EXPECT_EQ(cut["end"], "end");
  EXPECT_EQ(cut["named"]["flag"], 1);
  // The cut face is the section box (150 wide, 300 deep) on the plane.
  ASSERT_EQ(cut["polygon"].size(), 4u);
  // The absolute distances check the corners without fixing their order: x is 3000 plus or minus
  // half the width of 150, z is plus or minus half the depth of 300.
  for (const auto& p : cut["polygon"]) {
    EXPECT_NEAR(p[1].get<double>(), -4.3, 1e-9);
    EXPECT_NEAR(std::fabs(p[0].get<double>() - 3000), 75, 1e-9);
    EXPECT_NEAR(std::fabs(p[2].get<double>()), 150, 1e-9);
  }
  const auto& cope = sj["machinings"][1]["named"];
  EXPECT_EQ(cope["main"], main);
  EXPECT_EQ(cope["fitType"], 1);
  EXPECT_EQ(cope["mode"], 2);
  EXPECT_EQ(cope["gaps"], nlohmann::ordered_json({10.0, 0.0, 20.0, 0.0, 0.0}));
  EXPECT_EQ(cope["objectIndex"], 1);
  EXPECT_EQ(cope["arg19"], 0.09);
  EXPECT_EQ(sj["machinings"][1]["end"], "end") << "the fit moves the end the secondary runs onto the main with";
  ASSERT_EQ(sj["machinings"][1]["polygon"].size(), 4u);
  for (const auto& p : sj["machinings"][1]["polygon"]) EXPECT_NEAR(p[1].get<double>(), -24.3, 1e-9);
  // The IPE 300 stays clear of the IPE 400's flanges: nothing to cope.
  EXPECT_FALSE(sj["machinings"][1].contains("copes"));
  // A member that was not machined has a fitted length too, equal to its full length.
  EXPECT_EQ(j["members"][0]["fittedLength"], 6000.0);
}

// The model written as it goes must be the very text the whole document dumps: an empty model (empty lists) and one
// with every kind of object, texts to escape, numbers JSON has no form for and nested values.
TEST(ModelJson, WritesAsItGoesTheTextOfTheWholeDocument) {
  // Runs the streaming writer into a string, so the two ways of writing can be compared character
  // by character.
  auto written = [](const hostsim::Host& host, const dorvsim::AliasMap& aliases) {
    std::ostringstream out;
    dorvsim::writeModel(out, host, aliases);
    return out.str();
  };
  hostsim::Host empty;
  // An indent of 2 and one closing line break are part of the agreed text.
  EXPECT_EQ(written(empty, {}), dorvsim::modelToJson(empty, {}).dump(2) + "\n");

  hostsim::Host host;
  hostsim::ZeLMStructureServiceImpl s{host};
  auto& m = host.model();
  // A quote, a tab and a line break need escapes, while the last two bytes are one UTF-8 letter
  // that has to stay whole.
  m.designCode = "EC3 \"tab\"\there\nsecond line \xc3\xa4";
  m.systemVariables["WELDSIZE"] = com::Variant(6.0);
  // The record is used twice: the second member takes over whatever is not set again before its
  // own createMember call.
  hostsim::MemberRecord beam;
  beam.section = "HEB 300";
  beam.end = {0, 4000, 0};
  const int32_t main = m.createMember(beam);
  m.edit(main).family = "Col\\umn\x01";
  beam.section = "IPE 300";
  beam.start = {150, 2000, 0};
  // JSON has no form for NaN or infinity, and the library's dump writes null for them. The
  // streaming writer has to do the same, both in a point and in the extra values.
  beam.end = {5000, 2000, std::numeric_limits<double>::quiet_NaN()};
  beam.extra["partIndex"] = std::numeric_limits<double>::infinity();
  const int32_t sec = m.createMember(beam);
  hostsim::BuiltUpRecord b;
  b.end = {0, 0, 4000};
  b.h = 300, b.b = 300, b.tw = 11, b.tf = 19;
  // The built-up member comes in two steps, its record here and its plates after the connection is
  // made, so the plates' ids do not follow directly on the member's.
  const int32_t column = hostsim::createBuiltUpMemberRecord(m, b);
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  hostsim::createBuiltUpMemberPlates(m, column);
  const int32_t cleat = s.CreateProfilePart("L 80x8", {150, 2000, 0}, {0, 0, 1}, {0, 1, 0}, 200, 0, "S235", 3);
  s.CreateBoltGroup(nullptr, {sec, cleat}, {70}, {0.0}, 0, 0, {160, 2000, 0}, {1, 0, 0}, {0, 1, 0}, idc, 3, 0, 0, 18,
                    6);
  s.CreateWeld(main, sec, 1, 5, idc, -1, 7);
  auto& c = m.editConnection(idc);
  c.members = {main, sec};
  // The fourth parameter is an empty variant, which must come out alike in both texts.
  c.parameters = {{1, com::Variant(90.5)}, {2, com::Variant("M16 8.8")}, {3, com::Variant(true)}, {4, com::Variant()}};
  c.dimensionSnapshot = {com::Variant(1.5), com::Variant("x")};
  auto& d = m.typeDefaults["Tarnovell#TarnovellBBW"];
  d.saved = true;
  d.parameters = {{7, com::Variant("L 80x8")}};
  // This is the nested case: a map of values under an index, inside the defaults of one connection
  // type.
  d.boltDefinitions[0]["Diameter"] = com::Variant(20.0);
  // An empty list inside a filled object, next to the wholly empty model checked at the start.
  d.dimensionSnapshot = std::vector<com::Variant>{};
  host.drawingEntities = 2;
  // The quote in the first alias tests the escaping of a text that comes from outside the model.
  const dorvsim::AliasMap aliases{{"C\"1", main}, {"WC", column}};

  const std::string text = written(host, aliases);
  // Comparing text, not parsed values, makes key order, indentation, escapes and number formats
  // count as well.
  EXPECT_EQ(text, dorvsim::modelToJson(host, aliases).dump(2) + "\n");
  // Both writers could leave out the same field and still agree, so this one is looked for by
  // itself.
  EXPECT_NE(text.find("\"drawingEntities\": 2"), std::string::npos);
}

}  // namespace
