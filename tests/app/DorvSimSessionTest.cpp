// Whole dorv-sim runs against a small test class library: the transcript, message boxes, failing commands, modal
// and modeless dialogs with posted commands, in the order they happen; and the model writer on a hand-built model.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/DorvSim.h"
#include "app/ModelJson.h"
#include "hostsim/Host.h"
#include "hostsim/ZeLMStructureServiceImpl.h"
#include "tests/app/TempDir.h"

namespace {

const char* const kScene = R"({"units": "mm", "members": [
  {"id": "MB", "section": "IPE 400", "start": [0, 0, 0], "end": [6000, 0, 0]},
  {"id": "S1", "section": "IPE 300", "start": [3000, -5000, 50], "end": [3000, -4.3, 50]}]})";

struct RunResult {
  int exit;
  std::string out;
  std::string err;
};

RunResult runScript(const TempDir& dir, const std::string& script, const std::string& out = {}) {
  std::ostringstream o, e;
  dorvsim::Options options{dir.write("scene.json", kScene), dir.write("script.txt", script), out,
                           {TQ_SIMTEST_LIBRARY}};
  const int status = dorvsim::DorvSim(o, e).run(options);
  return {status, o.str(), e.str()};
}

TEST(DorvSimSession, PlaysEveryKindOfCommandAndPrintsWhatHappensInOrder) {
  TempDir dir;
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
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(r.err, "");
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
  const auto model = nlohmann::json::parse(readFile(dir.file("model.json")));
  EXPECT_EQ(model["settings"]["designCode"], "EC3");
  EXPECT_EQ(model["members"][1]["alias"], "S1");
}

TEST(DorvSimSession, TellsAboutScriptedAnswersNothingAskedFor) {
  TempDir dir;
  const RunResult r = runScript(dir, "pick MB\ndialog click cmdOK\nmsgbox Yes\nrun SimTest1.Fail\n");
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_NE(r.out.find("[note] 1 dialog action(s) found no dialog"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("[note] 1 pick answer(s) were not used"), std::string::npos) << r.out;
}

TEST(DorvSimSession, AnObjectThatIsNoCommandStopsTheRunWithoutWritingTheModel) {
  TempDir dir;
  // The asynchronous command asked for synchronously: a script fault found only when the object is made.
  const RunResult r = runScript(dir, "run SimTest1.Modeless\n", dir.file("model.json"));
  EXPECT_EQ(r.exit, dorvsim::kExitBadInput);
  EXPECT_NE(r.err.find("script.txt:1"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("is no command"), std::string::npos) << r.err;
  EXPECT_FALSE(dir.exists("model.json"));
}

TEST(ModelJson, WritesConnectionsPartsBoltsAndWeldsWithTheirLinks) {
  hostsim::Host host;
  auto& m = host.model();
  hostsim::MemberRecord beam;
  beam.section = "IPE 400";
  beam.end = {6000, 0, 0};
  const int32_t main = m.createMember(beam);
  beam.section = "IPE 300";
  beam.start = {3000, -5000, 0};
  beam.end = {3000, -4.3, 0};
  const int32_t sec = m.createMember(beam);
  const int32_t idc = m.createConnection("C_TEST", "Tarnovell#TarnovellBBW", {3000, 0, 0});

  hostsim::Object& plate = m.create(hostsim::ObjectType::Plate);
  const int32_t plateId = plate.id;
  plate.owner = idc;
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
  bolts.bolts->parts = {plateId, sec};
  bolts.bolts->positions = {{0, 0, 0}, {0, 0, 70}};
  for (int32_t p : {plateId, sec}) {
    hostsim::Machining drill;
    drill.kindKey = "ZELM_DRILL_OBJ";
    drill.owner = idc;
    drill.arguments = {hostsim::AttrValue(boltsId), hostsim::AttrValue(18.0)};
    m.edit(p).machinings.push_back(drill);
  }

  hostsim::Object& weld = m.create(hostsim::ObjectType::Weld);
  const int32_t weldId = weld.id;
  weld.owner = idc;
  weld.weld.emplace();
  weld.weld->master = plateId;
  weld.weld->slave = main;
  weld.weld->thickness = 5;

  auto& c = m.editConnection(idc);
  c.members = {main, sec};
  c.generated = {plateId, boltsId, weldId};
  c.parameters = {{1, com::Variant(90.5)}, {2, com::Variant("M16 8.8")}, {3, com::Variant(true)}};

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
  EXPECT_EQ(bj["count"], 2);
  EXPECT_EQ(bj["diameter"], 16.0);
  EXPECT_EQ(bj["grade"], "8.8");
  EXPECT_EQ(bj["positions"][1], nlohmann::ordered_json({0.0, 0.0, 70.0}));

  const auto& wj = j["welds"][0];
  EXPECT_EQ(wj["thickness"], 5.0);
  EXPECT_EQ(wj["parts"], nlohmann::ordered_json({plateId, main}));
}

TEST(ModelJson, WritesDesignAndFittedEndsTheCutFaceAndCopeArgumentsByName) {
  hostsim::Host host;
  hostsim::ZeLMStructureServiceImpl s{host};
  auto& m = host.model();
  hostsim::MemberRecord beam;
  beam.section = "IPE 400";
  beam.end = {6000, 0, 0};
  const int32_t main = m.createMember(beam);
  beam.section = "IPE 300";
  beam.start = {3000, -5000, 0};
  beam.end = {3000, 0, 0};
  const int32_t sec = m.createMember(beam);
  const int32_t idc = s.CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {3000, 0, 0});
  s.CutSecondaryForTee(nullptr, sec, {0, 1, 0, 4.3}, idc);  // the main web face y = −4.3
  s.FitSecondaryToMain(sec, main, idc,
                       {com::Variant(int32_t{1}), com::Variant(int32_t{2}), com::Variant(10.0), com::Variant(0.0),
                        com::Variant(20.0), com::Variant(0.0), com::Variant(0.0), com::Variant(-1.0),
                        com::Variant(0.0), com::Variant(0.0), com::Variant(0.0), com::Variant(0.0), com::Variant(0.0),
                        com::Variant(int32_t{0}), com::Variant(int32_t{1}), com::Variant(0.09)});

  const auto j = dorvsim::modelToJson(host, {});
  const auto& sj = j["members"][1];
  EXPECT_EQ(sj["end"], nlohmann::ordered_json({3000.0, 0.0, 0.0})) << "the design end stays";
  EXPECT_NEAR(sj["fittedEnd"][1].get<double>(), -4.3, 1e-9);
  EXPECT_NEAR(sj["fittedLength"].get<double>(), 4995.7, 1e-9);
  ASSERT_EQ(sj["machinings"].size(), 2u);
  const auto& cut = sj["machinings"][0];
  EXPECT_EQ(cut["operation"], "CutSecondaryForTee");
  EXPECT_EQ(cut["end"], "end");
  EXPECT_EQ(cut["named"]["flag"], 1);
  // The cut face is the section box (150 wide, 300 deep) on the plane.
  ASSERT_EQ(cut["polygon"].size(), 4u);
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
  EXPECT_FALSE(sj["machinings"][1].contains("polygon")) << "a cope moves no end";
  EXPECT_EQ(j["members"][0]["fittedLength"], 6000.0);
}

}  // namespace
