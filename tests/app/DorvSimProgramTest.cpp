// The dorv-sim program as a user runs it: on the sample frame, and on bad inputs that must stop it before anything
// runs or is written.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

// Runs the built program through the shell and judges it by what a caller sees: exit status, both
// output streams and the files left behind. A test makes its own temporary folder and hands it to
// runDorvSim, which fills a Result; the model is then read back from that same folder. Good runs
// play the sample frame, whose model is checked against known ids, parameters, parts and welds.
// Bad inputs are rows of a table played through one parameterised body, which also checks that
// neither a model nor an early dump was written.
struct Result {
  // The value -1 stands for a run without a normal exit. WEXITSTATUS gives 0 to 255, so it can't
  // be mistaken for a status a test expects.
  int exit = -1;
  std::string out;
  std::string err;
};

// Runs the program inside the test's folder, so that relative paths (and a script's dump) land there.
Result runDorvSim(const tqtest::TempDir& dir, const std::string& args) {
  // The two redirections belong to the program, not to cd, and they are opened after the change of
  // folder, so the relative names stdout and stderr land in the test's folder.
  const std::string cmd = "cd " + dir.file("") + " && " + TQ_DORV_SIM + " " + args + " > stdout 2> stderr";
  // The call waits for the shell to end, so both files are complete when they are read below. It
  // returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512.
  const int status = std::system(cmd.c_str());
  Result r;
  // A program killed by a signal shows here as -1 or, when the shell reports it, as 128 plus the
  // signal number. Neither equals the 0 or 2 the tests look for, so a crash can't pass as a clean
  // stop.
  r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = tqtest::readFile(dir.file("stdout"));
  r.err = tqtest::readFile(dir.file("stderr"));
  return r;
}

// What the main job prints after the run: the summary of the model the sample wrote.
TEST(DorvSimProgram, SummarisesTheSampleModel) {
  // Both runs below must share this folder: the first leaves model.json in it, the second reads it
  // by the same relative name.
  tqtest::TempDir dir;
  const std::string src = TQ_SOURCE_DIR;
  // This run is preparation. It is asserted so that a failure to make the model stops the test
  // here instead of showing as a wrong summary.
  ASSERT_EQ(runDorvSim(dir, "run --scene " + src + "/data/samples/frame.json --script " + src +
                                "/data/samples/sample.txt --out model.json").exit,
            0);
  // The totals in the expected head line are the sums of its rows: parts 2 + 2 + 4 = 8, bolt
  // groups 1 + 0 + 0 = 1, welds 2 + 4 + 8 = 14. The connection ids start at 10 because the nine
  // members hold 1 to 9.
  const Result r = runDorvSim(dir, "summary model.json");
  ASSERT_EQ(r.exit, 0) << r.err;
  // The beam to beam web connection welded to the main beam (two cleats, one bolt group through them and S1's web),
  // the beam to column web one welded to both with its lower flange cleat, the beam to column flange one welded to
  // both with its four cleats.
  EXPECT_EQ(r.out,
            "The model: 9 members, 3 connections, 8 parts, 1 bolt groups, 14 welds\n"
            "  Connection  Type                    Members  Parts  Bolt groups  Welds\n"
            "  10          Tarnovell#TarnovellBBW  MB S1        2            1      2\n"
            "  31          Tarnovell#TarnovellBCW  C1 B4        2            0      4\n"
            "  56          Tarnovell#TarnovellBCF  C1 MB        4            0      8\n");
}

// The folder is new and empty, so the named model can't exist. The message must carry the name
// just as it was given on the command line.
TEST(DorvSimProgram, SummaryOfAMissingModelIsBadInput) {
  tqtest::TempDir dir;
  const Result r = runDorvSim(dir, "summary none.json");
  // The number is written out, not taken from the program's constant, so a change of the status
  // that callers see fails here.
  EXPECT_EQ(r.exit, 2);
  EXPECT_NE(r.err.find("dorv-sim: none.json: cannot read the file"), std::string::npos) << r.err;
  // A caller that captures standard output must get nothing from a failed run, not the head of an
  // empty table.
  EXPECT_EQ(r.out, "");
}

// Plays the sample once and then checks the written JSON from the members up to the three
// connections. The connections are taken by position, 0 to 2, in the order the sample made them.
TEST(DorvSimProgram, RunsTheSampleFrameAndWritesItsModel) {
  tqtest::TempDir dir;
  const std::string src = TQ_SOURCE_DIR;
  const Result r = runDorvSim(dir, "run --scene " + src + "/data/samples/frame.json --script " + src +
                                       "/data/samples/sample.txt --out " + dir.file("model.json"));
  // Ends the test with the program's own message when the run fails, before the model file is
  // parsed.
  ASSERT_EQ(r.exit, 0) << r.err;
  // Status 0 alone would let a stray complaint on the error stream go unnoticed.
  EXPECT_EQ(r.err, "");
  // The model goes to its file only: the terminal shows the transcript, not a screenful of JSON.
  EXPECT_EQ(r.out.find("\"alias\""), std::string::npos) << r.out;

  const auto model = nlohmann::json::parse(tqtest::readFile(dir.file("model.json")));
  EXPECT_EQ(model["units"], "mm");
  // MEASUREMENT 1 goes with millimetres: the bad cases below refuse 1 for a scene in inches and 0
  // for one in mm.
  EXPECT_EQ(model["settings"]["MEASUREMENT"], 1);
  EXPECT_EQ(model["settings"]["designCode"], "EC3");
  const auto& members = model["members"];
  // The count is asserted, not just expected, because the loop and the lines after it index into
  // the list.
  ASSERT_EQ(members.size(), 9u);
  // The order gives the ids: the alias at index i has id i + 1, so C1 is 1, MB is 3, S1 is 4 and
  // B4 is 7. The member lists of the connections below are written with these ids.
  const std::vector<std::string> aliases = {"C1", "C2", "MB", "S1", "S2", "S3", "B4", "B5", "B6"};
  for (std::size_t i = 0; i < aliases.size(); ++i) {
    EXPECT_EQ(members[i]["id"], i + 1);
    EXPECT_EQ(members[i]["alias"], aliases[i]);
  }
  EXPECT_EQ(members[2]["section"], "IPE 400");
  EXPECT_EQ(members[2]["start"], nlohmann::json({150.0, 0.0, 3800.0}));
  EXPECT_EQ(members[0]["family"], "Column");
  // The clip-angle connection of S1 to MB, made through its dialog and modified to be welded to the main beam.
  ASSERT_EQ(model["connections"].size(), 3u);
  const auto& connection = model["connections"][0];
  EXPECT_EQ(connection["typeKey"], "Tarnovell#TarnovellBBW");
  // Ids 3 and 4 are MB and S1. Arrays compare in order, so the main member must come before the
  // secondary one.
  EXPECT_EQ(connection["members"], nlohmann::json({3, 4}));
  // Parameter keys are ids written as text. Id 2 holds the text True and not a JSON boolean, while
  // id 6 holds a number; the comparisons tell these kinds apart.
  EXPECT_EQ(connection["parameters"]["2"], "True");
  EXPECT_EQ(connection["parameters"]["6"], 160.0);
  EXPECT_FALSE(model["parts"].empty());
  EXPECT_FALSE(model["boltGroups"].empty());
  EXPECT_FALSE(model["welds"].empty());
  // The clip-angle connection of B4 to the web of C1, made through its dialog with the lower flange cleat and
  // modified to be welded to both: the left web cleat (index 0) and the lower flange cleat (10), welded, no bolts.
  const auto& bcw = model["connections"][1];
  EXPECT_EQ(bcw["typeKey"], "Tarnovell#TarnovellBCW");
  // Ids 1 and 7 are C1 and B4, the column first.
  EXPECT_EQ(bcw["members"], nlohmann::json({1, 7}));
  EXPECT_EQ(bcw["parameters"]["4"], "True");
  EXPECT_EQ(bcw["parameters"]["6"], "L 80x8");
  EXPECT_EQ(bcw["parameters"]["51"], "True");
  // A welded connection's part and weld indexes, in the model's order; it owns no bolt group.
  const auto expectWeldedParts = [&model](const nlohmann::json& c, const std::vector<int>& parts,
                                          const std::vector<int>& weldIndexes) {
    // Both lists are filled by walking the model's own lists, so they come out in the order the
    // model holds its objects, whatever order the connection names them in.
    std::vector<int> indexes, welds;
    // A part counts when its id stands in the connection's parts list. Ids in that list which
    // belong to no entry of the model's parts match nothing here and add no index.
    for (const auto& p : model["parts"])
      for (const auto& owned : c["parts"])
        if (owned == p["id"]) indexes.push_back(p["index"].get<int>());
    // Welds are matched the other way round, by the owner id they carry, and so are the bolt
    // groups below.
    for (const auto& w : model["welds"])
      if (w["owner"] == c["id"]) welds.push_back(w["index"].get<int>());
    // Another connection may own a bolt group, as the first one does, so the owners are compared
    // instead of asking for an empty list.
    for (const auto& g : model["boltGroups"]) EXPECT_NE(g["owner"], c["id"]);
    // Vector equality checks length and order too: a missing, surplus or swapped part fails.
    EXPECT_EQ(indexes, parts);
    EXPECT_EQ(welds, weldIndexes);
  };
  // Two parts and four welds, the same counts the summary shows for connection 31. The weld
  // indexes are not sorted; 17 and 18 stand before 5 and 6 in the model.
  expectWeldedParts(bcw, {0, 10}, {17, 18, 5, 6});
  // The clip-angle connection of MB to the flange of C1, made through its dialog with all four cleats and modified to
  // be welded to both: four cleats, their welds to the column and to the beam, no bolts.
  const auto& bcf = model["connections"][2];
  EXPECT_EQ(bcf["typeKey"], "Tarnovell#TarnovellBCF");
  // Ids 1 and 3 are C1 and MB, so the main beam is the second member in this connection.
  EXPECT_EQ(bcf["members"], nlohmann::json({1, 3}));
  EXPECT_EQ(bcf["parameters"]["4"], "True");
  EXPECT_EQ(bcf["parameters"]["8"], "L 80x8");
  EXPECT_EQ(bcf["parameters"]["10"], "L 80x8");
  // Four parts and eight welds, as in the summary's row for connection 56. Weld indexes 17 and 18
  // occur in the web connection as well: an index identifies a weld within its connection, not in
  // the whole model.
  expectWeldedParts(bcf, {0, 1, 2, 3}, {11, 13, 12, 14, 15, 17, 16, 18});
}

// A valid scene of one member. A case that uses it can fail only through its script or its
// arguments, so the message found is about the fault the case names.
const char* const kGoodScene =
    R"({"units": "mm", "members": [{"id": "MB", "section": "IPE 300", "start": [0, 0, 0], "end": [6000, 0, 0]}]})";
// Every bad script first dumps the model to a file: it must not appear, as the whole script is checked first.
const char* const kDumpFirst = "dump early.json\n";

// One row of the bad input table: the two files to write, the arguments to run with and the pieces
// of text the error must hold.
struct BadCase {
  // It also becomes the name of the generated test, so it must be unique in the table and made of
  // letters, digits and underscores.
  const char* name;
  std::string scene;               // written as scene.json
  std::string script;              // written as script.txt
  // It replaces the whole argument list, not a part of it, so a row that sets it must repeat the
  // usual options it still wants.
  std::string args;                // in place of the usual arguments when given
  std::vector<std::string> expect; // in the message: the file, the place, the problem
};

// GoogleTest finds this overload through the namespace of BadCase when it prints a parameter.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// The fixture holds no state; it just ties the test body to the rows below.
class DorvSimBadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(DorvSimBadInput, StopsWithStatusTwoNamingFilePlaceAndProblemAndWritesNothing) {
  const BadCase& c = GetParam();
  tqtest::TempDir dir;
  // Both files are written even for rows whose arguments name another file, so in those rows the
  // name on the command line is the sole fault.
  dir.write("scene.json", c.scene);
  dir.write("script.txt", c.script);
  std::string args = c.args.empty() ? "run --scene scene.json --script script.txt --out model.json" : c.args;
  const Result r = runDorvSim(dir, args);
  EXPECT_EQ(r.exit, 2);
  // The pieces are searched for one by one, so the wording between them may change. A place inside
  // the scene is given as a path through the JSON, such as /members/0/start/1 for the second
  // coordinate of the first member's start.
  for (const auto& e : c.expect) EXPECT_NE(r.err.find(e), std::string::npos) << "missing \"" << e << "\" in: " << r.err;
  EXPECT_FALSE(dir.exists("model.json"));
  // This file would come from the script's first line, so it shows whether any command was played
  // before the input was refused; model.json shows whether the end of the run was reached.
  EXPECT_FALSE(dir.exists("early.json"));
  EXPECT_EQ(r.out, "") << "nothing may run before the inputs are checked";
}

// The member's text is pasted in unparsed, so a number such as 1e400 reaches the program exactly
// as written. The member is the scene's only one, which is why these rows expect paths under
// /members/0.
std::string sceneWithMember(const std::string& member) {
  return R"({"units": "mm", "members": [)" + member + "]}";
}

// Some rows rest on arithmetic. Flanges of 11 twice make 22, more than the depth of 20. From 1e308
// to -1e308 is 2e308, past the largest double of about 1.8e308; 1e200 squared is 1e400. Keys "7"
// and "007" are both id 7. 18446744073709551615 is 2^64 - 1, which turns into -1 when forced into
// a signed 64-bit number, and that scene has a member called "-1" which must not be picked by it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DorvSimBadInput,
    ::testing::Values(
        BadCase{"UnknownSection",
                sceneWithMember(R"({"section": "IPE 999", "start": [0, 0, 0], "end": [1, 0, 0]})"), kDumpFirst, "",
                {"scene.json", "/members/0/section", "unknown section \"IPE 999\""}},
        BadCase{"MissingField", sceneWithMember(R"({"section": "IPE 300", "start": [0, 0, 0]})"), kDumpFirst, "",
                {"scene.json", "/members/0", "missing field \"end\""}},
        BadCase{"MissingUnits", R"({"members": []})", kDumpFirst, "", {"scene.json", "missing field \"units\""}},
        BadCase{"MalformedJson", R"({"units": "mm", "members": [)", kDumpFirst, "", {"scene.json", "malformed JSON"}},
        BadCase{"NonNumericCoordinate",
                sceneWithMember(R"({"section": "IPE 300", "start": [0, "x", 0], "end": [1, 0, 0]})"), kDumpFirst, "",
                {"scene.json", "/members/0/start/1", "not a number"}},
        BadCase{"UnitsContradictMeasurement",
                R"({"units": "in", "settings": {"MEASUREMENT": 1}, "members": []})", kDumpFirst, "",
                {"scene.json", "/settings/MEASUREMENT", "contradicts units"}},
        BadCase{"UnreadableScene", kGoodScene, kDumpFirst,
                "run --scene missing.json --script script.txt --out model.json", {"missing.json", "cannot read"}},
        BadCase{"UnknownVerb", kGoodScene, std::string(kDumpFirst) + "jump MB\n", "",
                {"script.txt:2", "unknown verb \"jump\""}},
        BadCase{"UnknownMemberId", kGoodScene, std::string(kDumpFirst) + "# comment\n\nselect MB XX\n", "",
                {"script.txt:4", "unknown member id \"XX\""}},
        BadCase{"MissingArgument", kGoodScene, std::string(kDumpFirst) + "pick\n", "",
                {"script.txt:2", "expected: pick"}},
        BadCase{"NonNumericTick", kGoodScene, std::string(kDumpFirst) + "tick soon\n", "",
                {"script.txt:2", "\"soon\""}},
        BadCase{"UnreadableScript", kGoodScene, "", "run --scene scene.json --script nothere.txt --out model.json",
                {"nothere.txt", "cannot read"}},
        BadCase{"UnknownProgId", kGoodScene, std::string(kDumpFirst) + "run Tarnovell1.NoSuchCommand\n", "",
                {"script.txt:2", "unknown ProgID \"Tarnovell1.NoSuchCommand\""}},
        BadCase{"UnloadableLibrary", kGoodScene, kDumpFirst,
                "run --scene scene.json --script script.txt --out model.json --lib scene.json",
                {"scene.json", "cannot load the library"}},
        BadCase{"MissingOption", kGoodScene, kDumpFirst, "run --scene scene.json --out model.json", {"--script"}},
        BadCase{"MemberIdBeyondAnyNumber",
                R"({"units": "mm", "members": [{"id": "MB", "section": "IPE 300", "start": [0, 0, 0],
                    "end": [6000, 0, 0]}], "connections": [{"type": "Tarnovell#ConAngBBW",
                    "members": ["99999999999999999999999"]}]})",
                kDumpFirst, "", {"scene.json", "/connections/0/members/0", "no member"}},
        BadCase{"NumberBeyondDoubleRange",
                sceneWithMember(R"({"section": "IPE 300", "start": [1e400, 0, 0], "end": [1, 0, 0]})"), kDumpFirst,
                "", {"scene.json", "1e400"}},
        BadCase{"ScriptIsADirectory", kGoodScene, kDumpFirst, "run --scene scene.json --script . --out model.json",
                {"is a directory"}},
        BadCase{"MeasurementContradictsTheScene", kGoodScene, std::string(kDumpFirst) + "set MEASUREMENT 0\n", "",
                {"script.txt:2", "MEASUREMENT 0 contradicts the scene's units (mm)"}},
        BadCase{"SynchronousCommandRunAsynchronously", kGoodScene,
                std::string(kDumpFirst) + "arun Tarnovell1.TarnovellBBWUpdate\n", "",
                {"script.txt:2", "is no asynchronous command"}},
        BadCase{"BuiltUpMemberWithASection",
                sceneWithMember(R"({"section": "IPE 300", "start": [0, 0, 0], "end": [1, 0, 0],
                    "builtUp": {"kind": "beam", "h": 300, "b": 150, "tw": 7, "tf": 11}})"),
                kDumpFirst, "", {"scene.json", "/members/0/section", "no section"}},
        BadCase{"BuiltUpMemberOfAnUnknownKind",
                sceneWithMember(R"({"start": [0, 0, 0], "end": [1, 0, 0],
                    "builtUp": {"kind": "brace", "h": 300, "b": 150, "tw": 7, "tf": 11}})"),
                kDumpFirst, "", {"scene.json", "/members/0/builtUp/kind", "\"column\" or \"beam\""}},
        BadCase{"BuiltUpMemberWhoseFlangesFillItsDepth",
                sceneWithMember(R"({"start": [0, 0, 0], "end": [1, 0, 0],
                    "builtUp": {"kind": "column", "h": 20, "b": 150, "tw": 7, "tf": 11}})"),
                kDumpFirst, "", {"scene.json", "/members/0/builtUp", "no room for its web"}},
        BadCase{"SolverAnswersForOneMember",
                R"({"units": "mm", "members": [{"id": "MB", "section": "IPE 300", "start": [0, 0, 0],
                    "end": [6000, 0, 0]}], "solvers": [{"members": ["MB"], "mode": 2, "values": {}}]})",
                kDumpFirst, "", {"scene.json", "/solvers/0/members", "the main and the secondary member"}},
        BadCase{"SpanBeyondDoubleRange",
                sceneWithMember(R"({"section": "IPE 300", "start": [1e308, 0, 0], "end": [-1e308, 0, 0]})"),
                kDumpFirst, "", {"scene.json", "/members/0/end", "not finite in double arithmetic"}},
        BadCase{"SpanWhoseSquareOverflows",
                sceneWithMember(R"({"section": "IPE 300", "start": [0, 0, 0], "end": [1e200, 1e200, 0]})"),
                kDumpFirst, "", {"scene.json", "/members/0/end", "not finite in double arithmetic"}},
        BadCase{"LocalZWhoseLengthOverflows",
                sceneWithMember(R"({"section": "IPE 300", "start": [0, 0, 0], "end": [1, 0, 0],
                    "localZ": [0, 1e308, 1e308]})"),
                kDumpFirst, "", {"scene.json", "/members/0/localZ", "not finite in double arithmetic"}},
        BadCase{"MemberShorterThanTheTolerance",
                sceneWithMember(R"({"section": "IPE 300", "start": [0, 0, 0], "end": [1e-9, 0, 0]})"), kDumpFirst,
                "", {"scene.json", "/members/0/end", "shorter than the model's length tolerance"}},
        BadCase{"NumericMemberIdBeyondTheSignedRange",
                sceneWithMember(R"({"id": 18446744073709551615, "section": "IPE 300", "start": [0, 0, 0],
                    "end": [1, 0, 0]})"),
                kDumpFirst, "", {"scene.json", "/members/0/id", "18446744073709551615"}},
        BadCase{"NegativeMemberId",
                sceneWithMember(R"({"id": -1, "section": "IPE 300", "start": [0, 0, 0], "end": [1, 0, 0]})"),
                kDumpFirst, "", {"scene.json", "/members/0/id", "numeric id -1"}},
        BadCase{"ConnectionMemberBeyondAnyMemberCount",
                R"({"units": "mm", "members": [{"id": "-1", "section": "IPE 300", "start": [0, 0, 0],
                    "end": [6000, 0, 0]}, {"section": "IPE 300", "start": [0, 0, 0], "end": [0, 6000, 0]}],
                    "connections": [{"type": "Tarnovell#TarnovellBBW", "members": [18446744073709551615, 2]}]})",
                kDumpFirst, "", {"scene.json", "/connections/0/members/0", "no member \"18446744073709551615\"",
                                 "the scene has 2 members"}},
        BadCase{"ParameterKeyedZero",
                R"({"units": "mm", "members": [{"id": "MB", "section": "IPE 300", "start": [0, 0, 0],
                    "end": [6000, 0, 0]}], "connections": [{"type": "Tarnovell#TarnovellBBW", "members": ["MB"],
                    "parameters": {"0": 1}}]})",
                kDumpFirst, "", {"scene.json", "/connections/0/parameters/0", "a parameter id is a positive number"}},
        BadCase{"ParameterKeyGivenTwice",
                R"({"units": "mm", "members": [{"id": "MB", "section": "IPE 300", "start": [0, 0, 0],
                    "end": [6000, 0, 0]}], "connections": [{"type": "Tarnovell#TarnovellBBW", "members": ["MB"],
                    "parameters": {"7": "L 80x8", "007": "L 90x9"}}]})",
                kDumpFirst, "", {"scene.json", "/connections/0/parameters/", "parameter id 7 is given twice"}},
        BadCase{"SolverValueNoPoint",
                R"({"units": "mm", "members": [{"id": "MB", "section": "IPE 300", "start": [0, 0, 0],
                    "end": [6000, 0, 0]}], "solvers": [{"members": ["MB", "MB"], "mode": 2,
                    "values": {"ConnectionPoint": "here"}}]})",
                kDumpFirst, "", {"scene.json", "/solvers/0/values/ConnectionPoint"}},
        BadCase{"SolverCleatSizeAnswerNoBoolean",
                R"({"units": "mm", "members": [{"id": "MB", "section": "IPE 300", "start": [0, 0, 0],
                    "end": [6000, 0, 0]}], "solvers": [{"members": ["MB", "MB"], "mode": 2,
                    "cleatSizeFits": "no"}]})",
                kDumpFirst, "", {"scene.json", "/solvers/0/cleatSizeFits", "true or false"}},
        BadCase{"SnapshotEntryNoNumber",
                R"({"units": "mm", "members": [{"id": "MB", "section": "IPE 300", "start": [0, 0, 0],
                    "end": [6000, 0, 0]}], "connections": [{"type": "Tarnovell#TarnovellBBW", "members": ["MB"],
                    "dimensionSnapshot": [400, "300"]}]})",
                kDumpFirst, "", {"scene.json", "/connections/0/dimensionSnapshot/1", "not a number"}},
        BadCase{"LayoutVersionNoWholeNumber",
                R"({"units": "mm", "members": [{"id": "MB", "section": "IPE 300", "start": [0, 0, 0],
                    "end": [6000, 0, 0]}], "connections": [{"type": "Tarnovell#TarnovellBCPin", "members": ["MB"],
                    "layoutVersion": 1.5}]})",
                kDumpFirst, "", {"scene.json", "/connections/0/layoutVersion", "a whole number from 0"}},
        BadCase{"CatalogueKindUnknown", R"({"units": "mm", "catalogue": {"without": ["angles"]}, "members": []})",
                kDumpFirst, "", {"scene.json", "/catalogue/without/0", "no section kind \"angles\""}},
        // A member whose section the restricted catalogue leaves out could not be measured.
        BadCase{"MemberSectionLeftOutOfTheCatalogue",
                R"({"units": "mm", "catalogue": {"without": ["angle"]}, "members": [{"section": "L 80x8",
                    "start": [0, 0, 0], "end": [1000, 0, 0]}]})",
                kDumpFirst, "", {"scene.json", "/members/0/section", "unknown section \"L 80x8\""}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
