// The fault sweep: each command runs again and again with the host failing its k-th call, k = 1, 2, … until the
// command completes without reaching k. After every run the model is either the command's complete result, the model
// after one of its completed steps (an Apply before a failing OK), or exactly the model before it (stored defaults
// included), a command that built nothing reported its failure, no undo group
// is left open and no dialog is left showing. A type joins the sweep with its row in `kSamples`.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/BBWSampleHost.h"

namespace {

using tqtest::BBWSampleHost;
using tqtest::TypeSampleHost;

struct SweepRow {
  std::string name;
  // The sample the command runs on: its scene, the type's ProgID prefix, its stored connection.
  const char* scene = "bbw.json";
  const char* type = "Tarnovell1.TarnovellBBW";
  int32_t stored = 4;
  // Brings the host to where the command starts (not swept).
  std::function<void(BBWSampleHost&)> prepare;
  // The command as the host and the user run it (swept).
  std::function<void(BBWSampleHost&)> command;
  // What the sweep still finds in the type, when it does: the row is skipped, and says why, until it is mended.
  const char* holes = nullptr;
};

void PrintTo(const SweepRow& r, std::ostream* os) { *os << r.name; }

// A dump with the ids of model objects renumbered in ascending order: a step that was rolled back used ids that are
// never handed out again, so a command that completed after it made the same model under other ids.
std::string canonical(const std::string& dump) {
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(dump);
  std::set<int64_t> ids;
  std::function<void(const nlohmann::ordered_json&)> collect = [&](const nlohmann::ordered_json& v) {
    if (v.is_object()) {
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (it.key() == "id" && it.value().is_number_integer()) ids.insert(it.value().get<int64_t>());
        collect(it.value());
      }
    } else if (v.is_array()) {
      for (const auto& e : v) collect(e);
    }
  };
  collect(j);
  std::map<int64_t, int64_t> rank;
  for (int64_t id : ids) rank.emplace(id, static_cast<int64_t>(rank.size()) + 1);
  auto renumber = [&](nlohmann::ordered_json& v) {
    if (v.is_number_integer() && rank.count(v.get<int64_t>())) v = rank.at(v.get<int64_t>());
  };
  std::function<void(nlohmann::ordered_json&)> rewrite = [&](nlohmann::ordered_json& v) {
    if (v.is_object()) {
      for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& k = it.key();
        if (k == "id" || k == "owner" || k == "boltGroup" || k == "main") renumber(it.value());
        if ((k == "parts" || k == "members") && it.value().is_array())
          for (auto& e : it.value()) renumber(e);
        rewrite(it.value());
      }
    } else if (v.is_array()) {
      for (auto& e : v) rewrite(e);
    }
  };
  rewrite(j);
  return j.dump(1);
}

// Where two dumps part: a little of each around the first difference.
std::string firstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const std::size_t from = i > 300 ? i - 300 : 0;
  return "--- expected ---\n" + a.substr(from, 500) + "\n--- got ---\n" + b.substr(from, 500);
}

void updateStored(BBWSampleHost& t) {
  t.dialogless(t.stored, {t.mb, t.s1});
  t.run("Update");
}

const SweepRow kBBWRows[] = {
    // The dialog commands are swept from their open dialog on: Apply, then OK.
    {"BBWCreateApplyOk", "bbw.json", "Tarnovell1.TarnovellBBW", 4,
     [](BBWSampleHost& t) {
       t.host.queuePick(t.mb);
       t.host.queuePick(t.s2);
       t.arun("Create");
     },
     [](BBWSampleHost& t) {
       t.click("BtnApply");
       t.checkpoint();
       t.click("btnOK");
     }},
    // The stored connection holds parameters only: the Modify builds it.
    {"BBWModifyApplyOk", "bbw.json", "Tarnovell1.TarnovellBBW", 4,
     [](BBWSampleHost& t) {
       tqtest::storeOneColumnEachLeg(t.host, t.stored);
       t.host.selection = {t.stored};
       t.arun("Modify");
     },
     [](BBWSampleHost& t) {
       t.click("BtnApply");
       t.checkpoint();
       t.click("btnOK");
     }},
    {"BBWCopy", "bbw.json", "Tarnovell1.TarnovellBBW", 4, updateStored,
     [](BBWSampleHost& t) {
       t.dialogless(t.stored, {t.mb, t.s2});
       t.run("Copy");
     }},
    {"BBWMCopy", "bbw.json", "Tarnovell1.TarnovellBBW", 4, updateStored,
     [](BBWSampleHost& t) {
       t.dialogless(t.stored, {t.mb, t.s2});
       t.host.command.copies = {{t.stored, t.mb, t.s2}};
       t.run("MCopy");
     }},
    {"BBWGenerate", "bbw.json", "Tarnovell1.TarnovellBBW", 4, updateStored,
     [](BBWSampleHost& t) {
       t.dialogless(t.stored, {t.mb, t.s1});
       t.run("Generate");
     }},
    {"BBWUpdate", "bbw.json", "Tarnovell1.TarnovellBBW", 4, updateStored,
     [](BBWSampleHost& t) {
       t.dialogless(t.stored, {t.mb, t.s1});
       t.run("Update");
     }},
};

// A type's sample as the sweep runs it: every command of the type on the sample's scene. Names are scene aliases.
struct TypeSample {
  const char* name;
  const char* scene;
  const char* type;
  int32_t stored;                               // the stored connection, with its members for Update and Generate
  std::vector<std::string> storedMembers;
  std::vector<std::string> createPicks;         // the picks of a Create through the dialog; none: no dialog rows
  const char* apply;                            // the dialog's Apply and OK buttons
  const char* ok;
  std::vector<std::string> copyMembers;         // a Copy of the stored connection onto these members
  bool copyNew;                                 //   onto a record the host made for it
  std::vector<std::string> mcopyTarget;         // a multiple copy of the stored connection onto one target
  bool generate;                                // the type has a Generate
  const char* holes = nullptr;                  // what the sweep still finds in the type (its rows are skipped)
  const char* dialogHoles = nullptr;            // ... in its dialog only (the dialog rows are skipped)
  // Typed into a Create's dialog before the sweep, where the dialog's own values build nothing on the picks.
  std::vector<std::pair<const char*, std::string>> createFields = {};
};

// The types built after BBW, each on its own sample (data/samples/). Every command of each type is swept.
const TypeSample kSamples[] = {
    {"BBW2", "bbw2.json", "Tarnovell1.TarnovellBBW2", 13, {"MB", "S1", "S2"}, {"MB3", "U1", "U2"}, "btnApply",
     "btnOK", {"T1", "T2", "MB2"}, false, {"MB2", "T1", "T2"}, true},
    {"BCW", "bcw.json", "Tarnovell1.TarnovellBCW", 12, {"COL", "B1"}, {"COL5", "B5"}, "BtnApply", "btnOK",
     {"COL2", "B3"}, false, {"COL3", "B4"}, true},
    {"BCW2", "bcw2.json", "Tarnovell1.TarnovellBCW2", 50, {"C4", "B7", "B8"}, {"C2", "B3", "B4"}, "cmdApply", "cmdOK",
     {"C11", "B21", "B22"}, true, {"C7", "B13", "B14"}, true},
    {"BCF", "bcf.json", "Tarnovell1.TarnovellBCF", 10, {"COL", "B1"}, {"COL5", "B5"}, "BtnApply", "btnOK",
     {"COL2", "B3"}, false, {"COL3", "B4"}, true},
    {"BCPin", "bcpin.json", "Tarnovell1.TarnovellBCPin", 8, {"C1", "B7"}, {"C1", "B4"}, "BtnApply", "btnOK",
     {"C2", "B5"}, true, {"C2", "B6"}, true},
    // The horizontal angle's own, 100 long, reaches 11.3 over S4's web and its web bolt misses it.
    {"StifAngHor", "stif_ang_hor.json", "Quistorben1.ConStifAngHor", 6, {"MB", "S1"}, {"MB", "S4"}, "BtnApply",
     "btnOK", {"MB", "S2"}, false, {"MB", "S3"}, false, nullptr, nullptr, {{"txtLenAng", "200"}}},
    {"StifAngVert", "stif_ang_vert.json", "Quistorben1.ConStifAngVert", 6, {"MB", "S1"}, {"MB", "S3"}, "BtnApply",
     "btnOK", {"MB", "S2"}, false, {"MB", "S4"}, false},
    {"StifAngFlan", "stif_ang_flan.json", "Quistorben1.ConStifAngFlan", 6, {"MB", "S1"}, {"MB", "S4"}, "BtnApply",
     "btnOK", {"MB", "S2"}, false, {"MB", "S3"}, false},
    {"StifCleBBW", "stifclebbw.json", "Quistorben1.QuistorbenBBW", 10, {"M1", "B1"}, {"M4", "B5"}, "BtnApply",
     "btnOK", {"M2", "B3"}, false, {"M3", "B4"}, false},
    {"StifAngBFCF", "stif_ang_bfcf.json", "Quistorben1.ConStifAngBFCF", 7, {"C1", "B1"}, {"C2", "T1"}, "BtnApply",
     "btnOK", {"C1", "B2"}, false, {"C2", "T1"}, false},
};

// The rows of one type's sample: the dialog's Create and Modify (Apply, then OK), Copy, multiple copy, Generate and
// Update, each on the stored connection as an Update built it.
std::vector<SweepRow> rowsOf(const TypeSample& s) {
  auto update = [s](TypeSampleHost& t) {
    t.dialogless(t.stored, t.ids(s.storedMembers));
    ASSERT_TRUE(t.run("Update")) << t.transcript();
  };
  auto applyThenOk = [s](TypeSampleHost& t) {
    t.click(s.apply);
    t.checkpoint();
    t.click(s.ok);
  };
  auto row = [&s](const char* command, std::function<void(TypeSampleHost&)> prepare,
                  std::function<void(TypeSampleHost&)> run, const char* dialogHoles = nullptr) {
    return SweepRow{std::string(s.name) + command, s.scene, s.type, s.stored, std::move(prepare), std::move(run),
                    s.holes ? s.holes : dialogHoles};
  };
  std::vector<SweepRow> rows;
  if (!s.createPicks.empty()) {
    rows.push_back(row("CreateApplyOk",
                       [s](TypeSampleHost& t) {
                         for (const std::string& a : s.createPicks) t.host.queuePick(t.id(a));
                         t.arun("Create");
                         ASSERT_TRUE(t.dialogOpen()) << t.transcript();
                         t.fill(s.createFields);
                       },
                       applyThenOk, s.dialogHoles));
    rows.push_back(row("ModifyApplyOk",
                       [update](TypeSampleHost& t) {
                         update(t);
                         t.host.selection = {t.stored};
                         t.arun("Modify");
                         ASSERT_TRUE(t.dialogOpen()) << t.transcript();
                       },
                       applyThenOk, s.dialogHoles));
  }
  rows.push_back(row("Copy",
                     [s, update](TypeSampleHost& t) {
                       update(t);
                       if (!s.copyNew) return;
                       // The host makes the copy's record first: the copied connection's name and type on the members.
                       const hostsim::ConnectionRecord source = t.host.model().connection(t.stored);
                       t.copyRecord = t.host.model().createConnection(source.name, source.typeKey, source.origin);
                       t.host.model().editConnection(t.copyRecord).members = t.ids(s.copyMembers);
                       t.host.model().clearUndoHistory();
                     },
                     [s](TypeSampleHost& t) {
                       t.dialogless(t.stored, t.ids(s.copyMembers));
                       t.host.command.copyId = t.copyRecord;
                       t.run("Copy");
                     }));
  rows.push_back(row("MCopy", update, [s](TypeSampleHost& t) {
    t.host.command = {};
    t.host.command.connectionId = t.stored;
    const std::vector<int32_t> target = t.ids(s.mcopyTarget);
    t.host.command.copies = {{t.stored, target[0], target[1], {target.begin() + 2, target.end()}}};
    t.run("MCopy");
  }));
  if (s.generate)
    rows.push_back(row("Generate", update, [s](TypeSampleHost& t) {
      t.dialogless(t.stored, t.ids(s.storedMembers));
      t.run("Generate");
    }));
  rows.push_back(row("Update", update, [s](TypeSampleHost& t) {
    t.dialogless(t.stored, t.ids(s.storedMembers));
    t.run("Update");
  }));
  return rows;
}

std::vector<SweepRow> allRows() {
  std::vector<SweepRow> rows(std::begin(kBBWRows), std::end(kBBWRows));
  for (const TypeSample& s : kSamples)
    for (SweepRow& r : rowsOf(s)) rows.push_back(std::move(r));
  return rows;
}

std::unique_ptr<TypeSampleHost> hostFor(const SweepRow& row) {
  auto t = std::make_unique<TypeSampleHost>(tqtest::sampleScene(row.scene), row.type);
  t->stored = row.stored;
  return t;
}

class FaultSweep : public ::testing::TestWithParam<SweepRow> {};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Under the sanitizers every run is many times slower: the later types' rows fail an even spread of about 60 of the
// command's host calls there (the normal build fails every one of them); BBW's rows fail every call in both builds.
int sweepStride(const SweepRow& row, int calls) {
  if (!kSanitized || std::string(row.type) == "Tarnovell1.TarnovellBBW") return 1;
  return std::max(1, calls / 60);
}

TEST_P(FaultSweep, EveryFailingHostCallLeavesTheModelWholeOrAsItWas) {
  const SweepRow& row = GetParam();
  if (row.holes) GTEST_SKIP() << "known holes: " << row.holes;
  std::string complete;
  std::vector<std::string> between;  // the model after each completed step of a command of several
  int calls = 0;
  {
    std::unique_ptr<TypeSampleHost> host = hostFor(row);
    TypeSampleHost& t = *host;
    row.prepare(t);
    ASSERT_FALSE(::testing::Test::HasFailure()) << "the command's start";
    const std::string before = t.dump();
    t.host.failCallAt(0);  // counts only
    row.command(t);
    calls = t.host.faults().calls;
    complete = t.dump();
    between = t.checkpoints;
    ASSERT_NE(complete, before) << "the command must change the model";
    ASSERT_FALSE(t.dialogOpen());
    ASSERT_EQ(t.host.model().undoDepth(), 0);
  }
  ASSERT_GT(calls, 0);

  int failures = 0;
  const int stride = sweepStride(row, calls);
  for (int k = 1;; k += stride) {
    std::unique_ptr<TypeSampleHost> t = hostFor(row);
    row.prepare(*t);
    const std::string before = t->dump();
    const std::size_t groups = t->host.model().closedUndoGroups();
    t->host.clearTranscript();
    t->host.failCallAt(k);
    row.command(*t);
    const hostsim::Host::FaultCounts faults = t->host.faults();
    t->host.stopFaultInjection();
    if (!faults.raised) {
      EXPECT_EQ(t->dump(), complete) << "k = " << k;
      break;
    }
    const std::string at = "k = " + std::to_string(k) + ", failing " + faults.operation;
    const std::string after = t->dump();
    const bool afterAStep = std::find(between.begin(), between.end(), after) != between.end();
    const bool completeUnderOtherIds = canonical(after) == canonical(complete);
    if (after != before && after != complete && !afterAStep && !completeUnderOtherIds) {
      ADD_FAILURE() << at << ": the model is neither as before nor complete\n" << firstDifference(before, after);
      if (++failures > 5) break;
      continue;
    }
    // A failure a routine passes over by design (a list read that goes on without one entry) may still end in the
    // complete result; a command that built nothing must have said why.
    if (after == before) {
      EXPECT_TRUE(t->reported("The host could not carry out " + faults.operation) || t->anyFailureReported())
          << at << "\n" << t->transcript() << t->out.str();
    }
    EXPECT_FALSE(t->dialogOpen()) << at;
    EXPECT_EQ(t->host.model().undoDepth(), 0) << at << "\n" << t->transcript() << t->out.str();
    EXPECT_LE(t->host.model().closedUndoGroups(), groups + 1) << at;
    if (::testing::Test::HasFailure() && ++failures > 5) break;
    ASSERT_LT(k, 4 * calls + 100) << "the command never completes";
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, FaultSweep, ::testing::ValuesIn(allRows()),
                         [](const ::testing::TestParamInfo<SweepRow>& info) { return info.param.name; });

}  // namespace
