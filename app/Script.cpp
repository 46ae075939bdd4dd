/*
 * Turns script text into a list of typed commands without running any of them. Script::parse cuts
 * each line's comment, splits what is left into Words and hands them to a LineParser, which picks
 * the verb, checks its arguments and fills one ScriptCommand. Ids are resolved against the scene's
 * aliases at this stage, except `@last`, which stays a marker until the line is played. The first
 * bad line throws InputError, so a caller gets a complete script or none.
 */
#include "app/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "app/InputError.h"
#include "platform/forms/Constants.h"

namespace dorvsim {

namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char may hold for bytes above 0x7F.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// '\r' counts as blank because std::getline leaves it at the end of a line with CRLF endings.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// The words of a line, and for each where it starts, so a text with blanks can be taken as the rest of the line. The
// rest is cut only when asked for: copying it for every word made a long line cost its length squared.
struct Words {
  std::vector<std::string> words;
  // Keeps a reference to the line, not a copy, so the string must stay alive and unchanged for as
  // long as rest() may be called.
  explicit Words(const std::string& line) : line_(line) {
    std::size_t i = 0;
    while (true) {
      while (i < line.size() && isBlank(line[i])) ++i;
      if (i >= line.size()) break;
      starts_.push_back(i);
      std::size_t j = i;
      while (j < line.size() && !isBlank(line[j])) ++j;
      words.push_back(line.substr(i, j - i));
      i = j;
    }
  }
  std::size_t size() const { return words.size(); }
  // `word` must be below size(). For `set designcode AB  12`, rest(2) gives `AB  12` with its
  // inner blanks kept, which joining the words would lose.
  std::string rest(std::size_t word) const { return trim(line_.substr(starts_[word])); }

 private:
  const std::string& line_;
  std::vector<std::size_t> starts_;
};

// Holds the path and the alias map by reference, so both must outlive it. Script::parse makes one
// per line, which is how fail() knows the line number.
class LineParser {
 public:
  LineParser(const std::string& path, int line, const AliasMap& aliases)
      : path_(path), line_(line), aliases_(aliases) {}

  [[noreturn]] void fail(const std::string& problem) const {
    throw InputError(path_ + ":" + std::to_string(line_) + ": " + problem);
  }

  // True only when the whole word is a number that fits: from_chars takes a leading minus but no
  // plus or blanks, and the end check rejects `12a`. On false, `out` holds no usable result.
  bool integer(const std::string& w, int64_t& out) const {
    const char* b = w.data();
    const char* e = b + w.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
  }

  // An alias wins over a number. What is left must lie in 1..INT32_MAX, which keeps 0, -1 and
  // kLastConnection free as markers. Whether a member with that number exists is not checked here.
  int32_t id(const std::string& w) const {
    if (auto it = aliases_.find(w); it != aliases_.end()) return it->second;
    if (lower(w) == "@last") fail("@last names a connection and cannot stand for a member here");
    int64_t v = 0;
    if (!integer(w, v)) fail("unknown member id \"" + w + "\"");
    if (v <= 0 || v > INT32_MAX) fail("id " + w + " is not a positive model id");
    return static_cast<int32_t>(v);
  }

  // An id where a connection may stand: also `@last`.
  int32_t connectionId(const std::string& w) const {
    return lower(w) == "@last" && !aliases_.count(w) ? kLastConnection : id(w);
  }

  void count(const Words& w, std::size_t min, std::size_t max, const char* usage) const {
    if (w.size() < min || w.size() > max) fail(std::string("expected: ") + usage);
  }

  // Verbs match in any case, while ProgIDs and control names are kept as written. Expects at least
  // one word; Script::parse skips lines without any.
  ScriptCommand parse(const Words& w) const {
    ScriptCommand c;
    c.line = line_;
    const std::string verb = lower(w.words[0]);
    if (verb == "set") {
      count(w, 3, SIZE_MAX, "set NAME VALUE");
      c.verb = Verb::Set;
      c.name = w.words[1];
      c.text = w.rest(2);
      if (lower(c.name) == "designcode") {
        c.name = "designcode";
      } else if (c.name == "MEASUREMENT") {
        int64_t v = 0;
        // No word count is needed here: `1 1` reaches integer() as one text and fails there.
        if (!integer(c.text, v) || (v != 0 && v != 1)) fail("MEASUREMENT must be 0 (inches) or 1 (millimetres)");
      } else if (w.size() != 3) {
        fail("a system variable takes one value");
      }
    } else if (verb == "pick") {
      count(w, 2, 2, "pick ID|none|esc");
      c.verb = Verb::Pick;
      const std::string a = lower(w.words[1]);
      // 0 and -1 cannot clash with a real id, since id() lets only positive ones through. The
      // words none and esc are tested first, so an alias spelled that way cannot be picked.
      c.ids = {a == "none" ? 0 : a == "esc" ? -1 : connectionId(w.words[1])};
    } else if (verb == "select") {
      c.verb = Verb::Select;
      for (std::size_t i = 1; i < w.size(); ++i) c.ids.push_back(connectionId(w.words[i]));
    } else if (verb == "run" || verb == "arun") {
      count(w, 2, 2, (verb + " PROGID").c_str());
      c.verb = verb == "run" ? Verb::Run : Verb::ARun;
      c.name = w.words[1];
    } else if (verb == "connection") {
      parseConnection(w, c);
    } else if (verb == "dialog") {
      parseDialog(w, c);
    } else if (verb == "msgbox") {
      count(w, 2, 2, "msgbox OK|Cancel|Abort|Retry|Ignore|Yes|No");
      c.verb = Verb::MsgBox;
      c.number = answerCode(w.words[1]);
    } else if (verb == "tick") {
      count(w, 1, 2, "tick [MS]");
      c.verb = Verb::Tick;
      c.number = 500;
      if (w.size() == 2 && (!integer(w.words[1], c.number) || c.number <= 0))
        fail("tick takes a positive number of milliseconds, not \"" + w.words[1] + "\"");
    } else if (verb == "undo") {
      count(w, 1, 1, "undo");
      c.verb = Verb::Undo;
    } else if (verb == "member") {
      parseMember(w, c);
    } else if (verb == "dump") {
      count(w, 1, 2, "dump [FILE]");
      c.verb = Verb::Dump;
      if (w.size() == 2) c.name = w.words[1];
    } else {
      fail("unknown verb \"" + w.words[0] + "\"");
    }
    return c;
  }

 private:
  // A member changed as a detailer changes one between commands: its section, a definition point or its rotation.
  void parseMember(const Words& w, ScriptCommand& c) const {
    const char* usage = "member ID section NAME | member ID start|end X Y Z | member ID rotation DEGREES";
    if (w.size() < 4) fail(std::string("expected: ") + usage);
    c.verb = Verb::Member;
    c.ids = {id(w.words[1])};
    c.name = lower(w.words[2]);
    if (c.name == "section") {
      c.text = w.rest(3);
      return;
    }
    // `rotation` takes one number and a point three, so `member 4 start 0 0 10` must have 3 + 3 =
    // 6 words; 0 marks an unknown property.
    const std::size_t numbers = c.name == "rotation" ? 1 : c.name == "start" || c.name == "end" ? 3 : 0;
    if (numbers == 0 || w.size() != 3 + numbers) fail(std::string("expected: ") + usage);
    for (std::size_t i = 3; i < w.size(); ++i) {
      double v = 0;
      const std::string& word = w.words[i];
      const auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
      // The isfinite test is needed because from_chars also accepts `inf` and `nan`.
      if (ec != std::errc() || p != word.data() + word.size() || !std::isfinite(v))
        fail("member " + c.name + " takes finite numbers, not \"" + word + "\"");
      c.values.push_back(v);
    }
  }

  // Reads the words left to right with two flags as state. `connection 9 members 1 2 copy new`
  // yields ids {9, 1, 2} and copyNew. Once copy has been read, neither `members` nor further
  // member ids are accepted, only copy-to.
  void parseConnection(const Words& w, ScriptCommand& c) const {
    const char* usage = "connection ID [members ID ID ...] [copy ID|new] [copy-to ID ID ...]";
    if (w.size() < 2) fail(std::string("expected: ") + usage);
    c.verb = Verb::Connection;
    c.ids = {connectionId(w.words[1])};
    bool members = false, copy = false;
    for (std::size_t i = 2; i < w.size(); ++i) {
      const std::string word = lower(w.words[i]);
      // Takes every remaining word, which ends the outer loop too; a keyword placed after it would
      // be read as a member id.
      if (word == "copy-to") {
        // The rest of the line: the members of the targets, grouped when played (by the copied connection's count).
        if (i + 1 >= w.size()) fail("copy-to needs the members of at least one target");
        while (++i < w.size()) c.copyTo.push_back(id(w.words[i]));
      } else if (word == "members" && !members && !copy) {
        members = true;
      } else if (word == "copy" && !copy) {
        if (i + 1 >= w.size()) fail("copy needs an id");
        copy = true;
        if (lower(w.words[i + 1]) == "new") {
          ++i;
          c.copyNew = true;
        } else {
          c.copyId = connectionId(w.words[++i]);
        }
      } else if (members && !copy) {
        c.ids.push_back(id(w.words[i]));
      } else {
        fail(std::string("unexpected \"") + w.words[i] + "\"; expected: " + usage);
      }
    }
  }

  void parseDialog(const Words& w, ScriptCommand& c) const {
    c.verb = Verb::Dialog;
    if (w.size() < 2) fail("expected: dialog set|check|choose|click|spin|close|show ...");
    c.name = lower(w.words[1]);
    if (c.name == "close") {
      count(w, 2, 2, "dialog close");
      return;
    }
    if (c.name == "show") {
      count(w, 2, 3, "dialog show [CONTROL]");
      if (w.size() == 3) c.control = w.words[2];
      return;
    }
    if (w.size() < 3) fail("dialog " + c.name + " needs a control name");
    c.control = w.words[2];
    if (c.name == "set") {
      c.text = w.size() > 3 ? w.rest(3) : std::string();
    } else if (c.name == "choose") {
      if (w.size() < 4) fail("expected: dialog choose CONTROL TEXT");
      c.text = w.rest(3);
    } else if (c.name == "check") {
      count(w, 4, 4, "dialog check CONTROL 0|1");
      if (w.words[3] != "0" && w.words[3] != "1") fail("dialog check takes 0 or 1, not \"" + w.words[3] + "\"");
      c.number = w.words[3] == "1";
    } else if (c.name == "click") {
      count(w, 3, 3, "dialog click CONTROL");
    } else if (c.name == "spin") {
      count(w, 4, 4, "dialog spin CONTROL up|down");
      if (w.words[3] != "up" && w.words[3] != "down") fail("dialog spin takes up or down, not \"" + w.words[3] + "\"");
      // Holds 1 for up and 0 for down. The comparison is case-sensitive, unlike that of the action
      // word.
      c.number = w.words[3] == "up";
    } else {
      fail("unknown dialog action \"" + w.words[1] + "\"");
    }
  }

  int64_t answerCode(const std::string& word) const {
    static const std::pair<const char*, int32_t> answers[] = {
        {"ok", forms::vbOK},         {"cancel", forms::vbCancel}, {"abort", forms::vbAbort}, {"retry", forms::vbRetry},
        {"ignore", forms::vbIgnore}, {"yes", forms::vbYes},       {"no", forms::vbNo}};
    for (const auto& [name, code] : answers)
      if (lower(word) == name) return code;
    fail("unknown message-box answer \"" + word + "\"");
  }

  const std::string& path_;
  int line_;
  const AliasMap& aliases_;
};

}  // namespace

Script Script::parse(const std::string& path, const std::string& text, const AliasMap& aliases) {
  Script script;
  script.path = path;
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    // Counted before blank and comment-only lines are skipped, so error messages and
    // ScriptCommand::line match the file.
    ++line;
    // A '#' at the start of a word starts a comment; inside a word (a type key "Tarnovell#…") it is text.
    for (std::size_t i = 0; i < raw.size(); ++i)
      if (raw[i] == '#' && (i == 0 || isBlank(raw[i - 1]))) {
        // Must happen before Words is built, which refers to `raw`. `set A x #y` is cut to `set A
        // x `, while `x#y` stays whole.
        raw.erase(i);
        break;
      }
    const Words words(raw);
    if (words.size() == 0) continue;
    script.commands.push_back(LineParser(path, line, aliases).parse(words));
  }
  return script;
}

Script Script::load(const std::string& path, const AliasMap& aliases) {
  return parse(path, readInputFile(path), aliases);
}

}  // namespace dorvsim
