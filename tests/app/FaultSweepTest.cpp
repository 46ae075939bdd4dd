// The fault sweep: each command runs again and again with the host failing its k-th call, k = 1, 2, … until the
// command completes without reaching k. After every run the model is either the command's complete result, the model
// after one of its completed steps (an Apply before a failing OK), or exactly the model before it (stored defaults
// included), a command that built nothing reported its failure, no undo group
// is left open and no dialog is left showing. A type joins the sweep with its rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/BBWSampleHost.h"

namespace {

using tqtest::BBWSampleHost;

struct SweepRow {
  const char* name;
  // Brings the host to where the command starts (not swept).
  std::function<void(BBWSampleHost&)> prepare;
  // The command as the host and the user run it (swept).
  std::function<void(BBWSampleHost&)> command;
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

const SweepRow kRows[] = {
    // The dialog commands are swept from their open dialog on: Apply, then OK.
    {"BBWCreateApplyOk",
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
    {"BBWModifyApplyOk",
     [](BBWSampleHost& t) {
       t.host.selection = {t.stored};
       t.arun("Modify");
     },
     [](BBWSampleHost& t) {
       t.click("BtnApply");
       t.checkpoint();
       t.click("btnOK");
     }},
    {"BBWCopy", updateStored,
     [](BBWSampleHost& t) {
       t.dialogless(t.stored, {t.mb, t.s2});
       t.run("Copy");
     }},
    {"BBWMCopy", updateStored,
     [](BBWSampleHost& t) {
       t.dialogless(t.stored, {t.mb, t.s2});
       t.host.command.copies = {{t.stored, t.mb, t.s2}};
       t.run("MCopy");
     }},
    {"BBWGenerate", updateStored,
     [](BBWSampleHost& t) {
       t.dialogless(t.stored, {t.mb, t.s1});
       t.run("Generate");
     }},
    {"BBWUpdate", updateStored,
     [](BBWSampleHost& t) {
       t.dialogless(t.stored, {t.mb, t.s1});
       t.run("Update");
     }},
};

class FaultSweep : public ::testing::TestWithParam<SweepRow> {};

TEST_P(FaultSweep, EveryFailingHostCallLeavesTheModelWholeOrAsItWas) {
  const SweepRow& row = GetParam();
  std::string complete;
  std::vector<std::string> between;  // the model after each completed step of a command of several
  int calls = 0;
  {
    BBWSampleHost t;
    row.prepare(t);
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
  for (int k = 1;; ++k) {
    auto t = std::make_unique<BBWSampleHost>();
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
    if (after == before)
      EXPECT_TRUE(t->reported("The host could not carry out " + faults.operation) || t->anyFailureReported())
          << at << "\n" << t->transcript() << t->out.str();
    EXPECT_FALSE(t->dialogOpen()) << at;
    EXPECT_EQ(t->host.model().undoDepth(), 0) << at << "\n" << t->transcript() << t->out.str();
    EXPECT_LE(t->host.model().closedUndoGroups(), groups + 1) << at;
    if (::testing::Test::HasFailure() && ++failures > 5) break;
    ASSERT_LT(k, 4 * calls + 100) << "the command never completes";
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, FaultSweep, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<SweepRow>& info) { return std::string(info.param.name); });

}  // namespace
