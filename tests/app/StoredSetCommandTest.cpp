// A stored set met by a dialog-less command and a new connection's fields met by Apply, for every type whose test
// file instantiates them (see StoredSetCommand.h and NewConnectionFields.h).
#include "tests/app/NewConnectionFields.h"
#include "tests/app/StoredSetCommand.h"
#include "tests/support/ModelCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

TEST_P(StoredSetCommand, IsRefusedBeforeAnythingIsClearedOrBuilds) {
  const tqtest::StoredSetCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.sample->scene), c.sample->type);
  tqtest::buildStoredThenStore(t, *c.sample, c.values);
  if (HasFatalFailure()) return;
  const std::string before = t.dump();
  const std::string command = c.command;
  const std::vector<int32_t> onto = t.ids(c.onto.empty() ? c.sample->members : c.onto);
  t.dialogless(c.sample->stored, onto);
  if (command == "MCopy")
    t.host.command.copies = {{c.sample->stored, onto[0], onto[1], {onto.begin() + 2, onto.end()}}};
  const bool succeeded = t.run(command);
  if (c.refusal) {
    if (c.saidOnTheCommandLine)
      EXPECT_EQ(tqtest::occurrences(t.transcript(), "Incorrect data"), 1u) << t.transcript();
    else
      EXPECT_TRUE(t.reported("Incorrect data")) << t.transcript();
    EXPECT_NE(t.transcript().find(c.refusal), std::string::npos) << t.transcript();
    EXPECT_TRUE(t.dump() == before) << "the model changed";
  } else {
    EXPECT_TRUE(succeeded) << t.transcript();
    EXPECT_FALSE(t.saysIncorrectData()) << t.transcript();
    EXPECT_TRUE(t.dump() != before) << "nothing was built";
    EXPECT_GT(t.partsOf(c.sample->stored), 0u);
    // A set the command takes must build soundly: every hole in its material, every part held.
    tqtest::ObjectNames names;
    for (const char* alias : c.sample->members) names[t.id(alias)] = alias;
    for (const char* alias : c.onto) names[t.id(alias)] = alias;
    const std::vector<std::string> unsound = tqtest::unsound(tqtest::checkModel(t.host, names));
    EXPECT_TRUE(unsound.empty()) << tqtest::listed(unsound);
  }
  EXPECT_EQ(t.host.model().undoDepth(), 0);
}

TEST_P(NewConnectionFields, ApplyRefusesAndTheDialogStaysOrBuilds) {
  const tqtest::NewConnectionFieldsCase& c = GetParam();
  tqtest::TypeSampleHost t(tqtest::sampleScene(c.sample->scene), c.sample->type);
  t.expectApplyOutcome(t.ids(c.sample->freshPair), c.fields, c.refusal, c.sample->apply);
}
