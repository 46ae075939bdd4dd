// docs/dorv-sim.md kept with the program: every verb and dialog action the script reader knows has an example in the
// document's verb list, every example there reads as a script line, and `dorv-sim run --help` names every verb and
// dialog action and points to the document. The verbs are taken from the reader's own source, so a verb added there
// without the document fails here.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/InputError.h"
#include "app/Script.h"
#include "tests/support/TempDir.h"

namespace {

const std::string kSourceDir = TQ_SOURCE_DIR;

// The quoted words matched by the first group of `pattern` in `text`.
std::set<std::string> quotedWords(const std::string& text, const std::string& pattern) {
  std::set<std::string> words;
  const std::regex re(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    words.insert((*it)[1].str());
  return words;
}

// The verbs the reader dispatches on (`verb == "pick"`), and the actions of its dialog verb.
std::set<std::string> readerVerbs() {
  return quotedWords(tqtest::readFile(kSourceDir + "/app/Script.cpp"), R"re(verb == "([a-z]+)")re");
}

std::set<std::string> readerDialogActions() {
  const std::string source = tqtest::readFile(kSourceDir + "/app/Script.cpp");
  const auto begin = source.find("void parseDialog");
  const auto end = source.find("int64_t answerCode");
  if (begin == std::string::npos || end == std::string::npos || end < begin) return {};
  return quotedWords(source.substr(begin, end - begin), R"re(c\.name == "([a-z]+)")re");
}

// The examples of the document's verb list: the items "- `example`: meaning" of the first list under the heading
// "### Verbs", each with its verb, the example's first word.
std::vector<std::pair<std::string, std::string>> documentedExamples() {
  std::vector<std::pair<std::string, std::string>> rows;
  const std::string doc = tqtest::readFile(kSourceDir + "/docs/dorv-sim.md");
  const auto heading = doc.find("\n### Verbs\n");
  const auto begin = heading == std::string::npos ? heading : doc.find("\n- ", heading);
  if (begin == std::string::npos) return rows;
  const std::string list = doc.substr(begin, doc.find("\n\n", begin) - begin);
  const std::regex item(R"re(\n- `(([a-z]+)[^`]*)`:)re");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), item); it != std::sregex_iterator(); ++it)
    rows.emplace_back((*it)[2].str(), (*it)[1].str());
  return rows;
}

const dorvsim::AliasMap kDocAliases{{"MB", 3}, {"S1", 4}, {"S2", 5}};

TEST(DorvSimDoc, TheReaderSourceStillShowsItsVerbs) {
  // Guards the two extractions below: they read the reader's source, so a rewrite of it must show here.
  const std::set<std::string> verbs = readerVerbs();
  for (const char* v :
       {"set", "pick", "select", "run", "arun", "connection", "dialog", "msgbox", "tick", "undo", "member", "dump"})
    EXPECT_TRUE(verbs.count(v)) << v;
  const std::set<std::string> actions = readerDialogActions();
  for (const char* a : {"show", "set", "check", "choose", "click", "spin", "close"}) EXPECT_TRUE(actions.count(a)) << a;
}

TEST(DorvSimDoc, EveryVerbHasAnExampleThatReads) {
  const auto rows = documentedExamples();
  ASSERT_FALSE(rows.empty()) << "no verb list in docs/dorv-sim.md";
  for (const std::string& verb : readerVerbs()) {
    bool found = false;
    for (const auto& [rowVerb, example] : rows) found = found || (rowVerb == verb && example.rfind(verb, 0) == 0);
    EXPECT_TRUE(found) << "docs/dorv-sim.md has no example of the verb \"" << verb << "\"";
  }
  for (const std::string& action : readerDialogActions()) {
    bool found = false;
    for (const auto& [rowVerb, example] : rows) found = found || example.rfind("dialog " + action, 0) == 0;
    EXPECT_TRUE(found) << "docs/dorv-sim.md has no example of \"dialog " << action << "\"";
  }
  for (const auto& [verb, example] : rows) {
    EXPECT_EQ(example.substr(0, verb.size()), verb) << "the example \"" << example << "\" is in the row of " << verb;
    try {
      const dorvsim::Script s = dorvsim::Script::parse("doc", example + "\n", kDocAliases);
      EXPECT_EQ(s.commands.size(), 1u) << example;
    } catch (const dorvsim::InputError& e) {
      ADD_FAILURE() << "the example \"" << example << "\" does not read: " << e.what();
    }
  }
}

// The document's blocks of transcript lines (``` blocks whose first line starts with "[").
std::vector<std::string> documentedTranscripts() {
  std::vector<std::string> blocks;
  const std::string doc = tqtest::readFile(kSourceDir + "/docs/dorv-sim.md");
  const std::regex block("\n```\n(\\[[^`]*?)```");
  for (auto it = std::sregex_iterator(doc.begin(), doc.end(), block); it != std::sregex_iterator(); ++it)
    blocks.push_back((*it)[1].str());
  return blocks;
}

// A sample run as the document's examples were taken from it.
std::string sampleTranscript(const std::string& scene, const std::string& script) {
  tqtest::TempDir dir;
  const std::string cmd = "cd " + dir.file("") + " && " + TQ_DORV_SIM + " run --scene " + kSourceDir +
                          "/data/samples/" + scene + " --script " + kSourceDir + "/data/samples/" + script +
                          " > stdout 2> stderr";
  const int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << tqtest::readFile(dir.file("stderr"));
  return tqtest::readFile(dir.file("stdout"));
}

// Each transcript example of the document is what a sample prints: the host's lines of a dialog-less command, and a
// form and a control as `dialog show` gives them, line by line.
TEST(DorvSimDoc, TranscriptExamplesAreWhatTheSamplesPrint) {
  const auto blocks = documentedTranscripts();
  ASSERT_GE(blocks.size(), 2u);
  const std::string runs = sampleTranscript("bbw.json", "bbw.txt") + sampleTranscript("frame.json", "bbw-check.txt");
  for (const std::string& block : blocks) {
    if (block.rfind("[run ", 0) == 0) {
      EXPECT_NE(runs.find(block), std::string::npos) << block;
      continue;
    }
    std::size_t from = 0;
    for (std::size_t end; (end = block.find('\n', from)) != std::string::npos; from = end + 1) {
      const std::string line = block.substr(from, end - from + 1);
      EXPECT_NE(runs.find(line), std::string::npos) << line;
    }
  }
}

// Each scene fragment of the document (a ```json block of one field) reads in a scene of the sample frame, and a
// field the dump shows again comes out as given.
TEST(DorvSimDoc, SceneFragmentsRead) {
  const std::string doc = tqtest::readFile(kSourceDir + "/docs/dorv-sim.md");
  const std::regex block("\n```json\n(\"[^`]*?)```");
  int fragments = 0;
  for (auto it = std::sregex_iterator(doc.begin(), doc.end(), block); it != std::sregex_iterator(); ++it) {
    ++fragments;
    const auto fragment = nlohmann::json::parse("{" + (*it)[1].str() + "}");
    auto scene = nlohmann::json::parse(tqtest::readFile(kSourceDir + "/data/samples/frame.json"));
    for (const auto& [key, value] : fragment.items()) scene[key] = value;
    tqtest::TempDir dir;
    dir.write("scene.json", scene.dump());
    dir.write("script.txt", "dump model.json\n");
    const std::string cmd = "cd " + dir.file("") + " && " + TQ_DORV_SIM +
                            " run --scene scene.json --script script.txt > stdout 2> stderr";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (*it)[1].str() << tqtest::readFile(dir.file("stderr"));
    if (fragment.contains("connections")) {
      const auto model = nlohmann::json::parse(tqtest::readFile(dir.file("model.json")));
      const auto& given = fragment["connections"][0];
      EXPECT_EQ(model["connections"][0]["dimensionSnapshot"], given["dimensionSnapshot"]) << model["connections"];
      if (given.contains("layoutVersion")) {
        EXPECT_EQ(model["connections"][0]["layoutVersion"], given["layoutVersion"]) << model["connections"];
      }
    }
  }
  EXPECT_GE(fragments, 3);
}

TEST(DorvSimDoc, RunHelpNamesEveryVerbAndDialogActionAndTheDocument) {
  const std::string cmd = std::string(TQ_DORV_SIM) + " run --help";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string help;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) help.append(buf, n);
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << help;
  EXPECT_NE(help.find("docs/dorv-sim.md"), std::string::npos) << help;
  for (const std::string& verb : readerVerbs())
    EXPECT_TRUE(std::regex_search(help, std::regex("\\b" + verb + "\\b"))) << verb << " missing in:\n" << help;
  // The dialog verb's actions are named inside its parentheses: "dialog (show, set, ...)".
  std::smatch dialog;
  ASSERT_TRUE(std::regex_search(help, dialog, std::regex(R"(dialog \(([^)]*)\))"))) << help;
  const std::string actions = dialog[1].str();
  for (const std::string& action : readerDialogActions())
    EXPECT_TRUE(std::regex_search(actions, std::regex("\\b" + action + "\\b"))) << action << " missing in:\n" << help;
}

}  // namespace
