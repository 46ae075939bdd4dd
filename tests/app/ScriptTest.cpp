// What the script reader makes of well-formed lines: ids through aliases, keyword arguments, texts with blanks,
// comments.
#include <gtest/gtest.h>


#include "app/InputError.h"
#include "app/Script.h"
#include "bench/AllocationCount.h"
#include "platform/forms/Constants.h"

namespace {

using dorvsim::Script;
using dorvsim::Verb;

const dorvsim::AliasMap kAliases{{"MB", 1}, {"S1", 2}, {"S2", 3}};

TEST(Script, ReadsEachVerbWithItsArguments) {
  const Script s = Script::parse("t.txt",
                                 "# header\n"
                                 "\n"
                                 "pick S1\n"
                                 "pick none\n"
                                 "PICK esc   # Escape\n"
                                 "select MB 7\n"
                                 "connection 12 members MB S2 copy 14\n"
                                 "dialog set txtName  Cleat #2 left \n"
                                 "dialog choose cboBolt M16 8.8\n"
                                 "dialog check chkWeld 1\n"
                                 "set designcode Tarnovell#Standard\n"
                                 "msgbox yes\n"
                                 "tick\n"
                                 "dump out.json\n",
                                 kAliases);
  ASSERT_EQ(s.commands.size(), 12u);
  const auto& c = s.commands;
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[0].ids, std::vector<int32_t>{2});
  EXPECT_EQ(c[1].ids, std::vector<int32_t>{0});
  EXPECT_EQ(c[2].ids, std::vector<int32_t>{-1});
  EXPECT_EQ(c[3].ids, (std::vector<int32_t>{1, 7}));
  EXPECT_EQ(c[4].verb, Verb::Connection);
  EXPECT_EQ(c[4].ids, (std::vector<int32_t>{12, 1, 3}));
  EXPECT_EQ(c[4].copyId, 14);
  // A '#' inside a word is text; one starting a word starts a comment.
  EXPECT_EQ(c[5].control, "txtName");
  EXPECT_EQ(c[5].text, "Cleat");
  EXPECT_EQ(c[6].text, "M16 8.8");
  EXPECT_EQ(c[7].number, 1);
  EXPECT_EQ(c[8].name, "designcode");
  EXPECT_EQ(c[8].text, "Tarnovell#Standard");
  EXPECT_EQ(c[9].number, forms::vbYes);
  EXPECT_EQ(c[10].number, 500);
  EXPECT_EQ(c[11].name, "out.json");
}

TEST(Script, ReadsDialogShowLastAndCopyTo) {
  using dorvsim::kLastConnection;
  const struct {
    const char* line;
    Verb verb;
    std::string name;
    std::string control;
    std::vector<int32_t> ids;
    int32_t copyId;
    std::vector<int32_t> copyTo;
  } cases[] = {
      {"dialog show", Verb::Dialog, "show", "", {}, 0, {}},
      {"dialog SHOW txtLenAng", Verb::Dialog, "show", "txtLenAng", {}, 0, {}},
      {"connection @last", Verb::Connection, "", "", {kLastConnection}, 0, {}},
      {"connection @Last members MB S1 copy @last", Verb::Connection, "", "", {kLastConnection, 1, 2},
       kLastConnection, {}},
      // The members of every target in one list; the run cuts it by the copied connection's member count.
      {"connection 4 copy-to MB S1 MB S2", Verb::Connection, "", "", {4}, 0, {1, 2, 1, 3}},
      {"connection @last members MB S1 copy 9 COPY-TO MB S2 S1 7 8 9", Verb::Connection, "", "",
       {kLastConnection, 1, 2}, 9, {1, 3, 2, 7, 8, 9}},
      {"select @last MB", Verb::Select, "", "", {kLastConnection, 1}, 0, {}},
      {"pick @LAST", Verb::Pick, "", "", {kLastConnection}, 0, {}},
  };
  for (const auto& c : cases) {
    const Script s = Script::parse("t.txt", c.line, kAliases);
    ASSERT_EQ(s.commands.size(), 1u) << c.line;
    const auto& got = s.commands[0];
    EXPECT_EQ(got.verb, c.verb) << c.line;
    EXPECT_EQ(got.name, c.name) << c.line;
    EXPECT_EQ(got.control, c.control) << c.line;
    EXPECT_EQ(got.ids, c.ids) << c.line;
    EXPECT_EQ(got.copyId, c.copyId) << c.line;
    EXPECT_EQ(got.copyTo, c.copyTo) << c.line;
  }
}

TEST(Script, CopyNewAsksForTheCopysRecordWhenPlayed) {
  const Script s = Script::parse("t.txt", "connection 4 members MB S1 copy NEW\nconnection 4 copy 9\n", kAliases);
  ASSERT_EQ(s.commands.size(), 2u);
  EXPECT_TRUE(s.commands[0].copyNew);
  EXPECT_EQ(s.commands[0].copyId, 0);
  EXPECT_EQ(s.commands[0].ids, (std::vector<int32_t>{4, 1, 2}));
  EXPECT_FALSE(s.commands[1].copyNew);
  EXPECT_EQ(s.commands[1].copyId, 9);
}

TEST(Script, ReadsAMemberChange) {
  const Script s = Script::parse("t.txt",
                                 "member S1 section IPE 270\n"
                                 "MEMBER S1 End 3000 -4.3 -120.5\n"
                                 "member 2 rotation -180\n",
                                 kAliases);
  ASSERT_EQ(s.commands.size(), 3u);
  const auto& c = s.commands;
  EXPECT_EQ(c[0].verb, Verb::Member);
  EXPECT_EQ(c[0].ids, std::vector<int32_t>{2});
  EXPECT_EQ(c[0].name, "section");
  EXPECT_EQ(c[0].text, "IPE 270");
  EXPECT_EQ(c[1].name, "end");
  EXPECT_EQ(c[1].values, (std::vector<double>{3000, -4.3, -120.5}));
  EXPECT_EQ(c[2].ids, std::vector<int32_t>{2});
  EXPECT_EQ(c[2].values, std::vector<double>{-180});
}

TEST(Script, RefusesMalformedLinesWithTheirLineNumbers) {
  const struct {
    const char* line;
    const char* problem;
  } cases[] = {
      {"pick 0", "not a positive model id"},
      {"connection MB copy", "copy needs an id"},
      {"connection MB S1", "unexpected \"S1\""},
      {"dialog check chkWeld yes", "0 or 1"},
      {"dialog wiggle txtA", "unknown dialog action"},
      {"set MEASUREMENT 2", "MEASUREMENT must be 0"},
      {"msgbox maybe", "unknown message-box answer"},
      {"run", "expected: run PROGID"},
      {"undo now", "expected: undo"},
      {"dialog show txtA txtB", "expected: dialog show [CONTROL]"},
      {"connection 4 copy-to", "copy-to needs the members of at least one target"},
      // copy-to takes the rest of the line: nothing may follow its members.
      {"connection 4 copy-to MB S1 copy 5", "unknown member id \"copy\""},
      {"connection 4 copy-to MB @last", "@last names a connection and cannot stand for a member here"},
      {"connection 4 members MB @last", "@last names a connection"},
      {"connection @lastone", "unknown member id \"@lastone\""},
      {"member S1 section", "expected: member ID section NAME"},
      {"member S1 start 1 2", "expected: member ID section NAME"},
      {"member S1 length 1", "expected: member ID section NAME"},
      {"member S1 end 1 2 x", "member end takes finite numbers, not \"x\""},
      {"member S1 rotation inf", "member rotation takes finite numbers"},
      {"member @last rotation 5", "@last names a connection"},
  };
  for (const auto& c : cases) {
    try {
      Script::parse("t.txt", std::string("undo\n") + c.line + "\n", kAliases);
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const dorvsim::InputError& e) {
      const std::string msg = e.what();
      EXPECT_EQ(msg.rfind("t.txt:2: ", 0), 0u) << msg;
      EXPECT_NE(msg.find(c.problem), std::string::npos) << c.line << " -> " << msg;
    }
  }
}

}  // namespace

// A dialog text or a selection can make a very long line; reading it must cost its length, not its length squared.
// The cost is counted as the heap bytes the reading asks for, not timed: copying the rest of the line for every word
// asks for thousands of times the line's length, which no load on the machine changes.
TEST(Script, ReadsALineOfFortyFiveThousandWordsInLinearCost) {
  std::string select = "select";
  for (int i = 0; i < 45000; ++i) select += " MB";
  std::string text = "dialog set txtGap";
  for (int i = 0; i < 45000; ++i) text += " 1";
  const std::string input = select + "\n" + text + "\n";
  const std::size_t before = bench::allocatedBytes();
  const Script s = Script::parse("t.txt", input, kAliases);
  const std::size_t asked = bench::allocatedBytes() - before;
  ASSERT_EQ(s.commands.size(), 2u);
  EXPECT_EQ(s.commands[0].ids.size(), 45000u);
  EXPECT_EQ(s.commands[1].text.size(), 2u * 45000 - 1);
  // The words, their starts and the ids, in vectors that double as they grow, ask for some 50 bytes per character of
  // the input; a copy of the rest of the line for every word asks for some 45,000.
  EXPECT_LT(asked, 1000 * input.size()) << asked << " bytes for " << input.size();
}
