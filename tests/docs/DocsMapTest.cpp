// The documents a newcomer follows (the README, the map, the host's conventions, dorv-sim's formats, the benchmarks,
// the departures) kept with the tree: every path and file they name exists, every `common::Name` is in the shared code, and every home the map's
// index of shared homes gives a name holds that name. Read as text, nothing is built or played.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = TQ_SOURCE_DIR;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The tree's files and folders, relative to its root, without the build folders and the repository's own.
struct Tree {
  std::vector<std::string> files, folders;
  std::set<std::string> topLevel;
};

bool skippedFolder(const std::string& name) { return name == ".git" || name.rfind("build", 0) == 0; }

const Tree& tree() {
  static const Tree t = [] {
    Tree t;
    for (auto it = fs::recursive_directory_iterator(kSourceDir); it != fs::recursive_directory_iterator(); ++it) {
      const std::string rel = it->path().lexically_relative(kSourceDir).generic_string();
      if (it.depth() == 0) {
        if (skippedFolder(it->path().filename().string())) {
          it.disable_recursion_pending();
          continue;
        }
        t.topLevel.insert(rel);
      }
      (it->is_directory() ? t.folders : t.files).push_back(rel);
    }
    return t;
  }();
  return t;
}

std::vector<std::string> documents() {
  std::vector<std::string> docs{"README.md", "bench/README.md", "docs/architecture.md", "docs/host-conventions.md",
                                "docs/dorv-sim.md"};
  std::vector<std::string> departures;
  for (const auto& entry : fs::directory_iterator(kSourceDir / "docs/departures"))
    if (entry.path().extension() == ".md") departures.push_back("docs/departures/" + entry.path().filename().string());
  std::sort(departures.begin(), departures.end());
  docs.insert(docs.end(), departures.begin(), departures.end());
  return docs;
}

// A name as a pattern: an ellipsis or a placeholder (`<Type>`) stands for any part of it, a final `.*` for any suffix.
std::string asPattern(std::string name) {
  for (const std::string ellipsis : {"\xE2\x80\xA6", "..."})
    for (std::size_t at; (at = name.find(ellipsis)) != std::string::npos;) name.replace(at, ellipsis.size(), "*");
  name = std::regex_replace(name, std::regex("<[^>]*>"), "*");
  while (!name.empty() && name.back() == '/') name.pop_back();
  return name;
}

bool matches(const std::string& pattern, const std::string& path) {
  return fnmatch(pattern.c_str(), path.c_str(), 0) == 0;
}

bool pathExists(const std::string& pattern) {
  const Tree& t = tree();
  auto hit = [&](const std::string& p) { return matches(pattern, p); };
  return std::any_of(t.files.begin(), t.files.end(), hit) || std::any_of(t.folders.begin(), t.folders.end(), hit);
}

bool fileNamed(const std::string& pattern) {
  const Tree& t = tree();
  return std::any_of(t.files.begin(), t.files.end(),
                     [&](const std::string& p) { return matches(pattern, fs::path(p).filename().string()); });
}

bool endsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool namesAFile(const std::string& word) {
  for (const char* ext : {".h", ".cpp", ".md", ".json", ".txt", ".csv", ".cmake", ".*"})
    if (endsWith(word, ext)) return true;
  return false;
}

// The words of a code span or a line: split at blanks, commas, semicolons and brackets, stripped of a closing stop.
std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    while (!word.empty() && (word.back() == '.' || word.back() == ':') && !endsWith(word, ".*")) word.pop_back();
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (char c : text) {
    if (c == ' ' || c == ',' || c == ';' || c == '(' || c == ')' || c == '\n')
      flush();
    else
      word += c;
  }
  flush();
  return words;
}

// A fence opens or closes a fenced block, at the margin or indented inside a list item.
bool isFence(const std::string& line) {
  const std::size_t text = line.find_first_not_of(' ');
  return text != std::string::npos && line.compare(text, 3, "```") == 0;
}

// A document split into its fenced blocks and the prose around them (a code span may wrap onto the next line).
struct DocumentText {
  std::string prose, fenced;
};

DocumentText split(const std::string& doc) {
  DocumentText out;
  std::istringstream lines(doc);
  bool inBlock = false;
  for (std::string line; std::getline(lines, line);) {
    if (isFence(line)) {
      inBlock = !inBlock;
      continue;
    }
    (inBlock ? out.fenced : out.prose) += line + "\n";
  }
  return out;
}

std::vector<std::string> codeSpans(const std::string& prose) {
  std::vector<std::string> spans;
  const std::regex span("`([^`]+)`");
  for (auto it = std::sregex_iterator(prose.begin(), prose.end(), span); it != std::sregex_iterator(); ++it)
    spans.push_back((*it)[1].str());
  return spans;
}

// A word is a path of the tree when it starts with one of the tree's top-level entries.
bool pathOfTheTree(const std::string& word) {
  const std::size_t slash = word.find('/');
  return slash != std::string::npos && slash > 0 && tree().topLevel.count(word.substr(0, slash)) != 0;
}

// The paths and file names a document gives that the tree does not hold: every path in a code span or a fenced block,
// every link, and every code span that is one file's name.
std::vector<std::string> missingIn(const std::string& docPath) {
  const DocumentText doc = split(readFile(kSourceDir / docPath));
  std::vector<std::string> missing;
  auto checkPath = [&](const std::string& word) {
    if (word.find_first_of("=\"[{") != std::string::npos || !pathOfTheTree(word)) return;
    if (!pathExists(asPattern(word))) missing.push_back(word);
  };
  for (const std::string& span : codeSpans(doc.prose)) {
    const std::vector<std::string> words = wordsOf(span);
    for (const std::string& word : words) checkPath(word);
    // A span of one file's name (not an extension alone, as in "`.h`, `.cpp`").
    if (words.size() == 1 && words[0].find('/') == std::string::npos && words[0][0] != '.' && namesAFile(words[0]) &&
        !fileNamed(asPattern(words[0])))
      missing.push_back(words[0]);
  }
  for (const std::string& word : wordsOf(doc.fenced)) checkPath(word);
  const std::regex link(R"re(\]\(([^)#\s]+)(#[^)]*)?\))re");
  for (auto it = std::sregex_iterator(doc.prose.begin(), doc.prose.end(), link); it != std::sregex_iterator();
       ++it) {
    const std::string target = (*it)[1].str();
    if (target.rfind("http", 0) == 0) continue;
    const std::string rel = (fs::path(docPath).parent_path() / target).lexically_normal().generic_string();
    if (!pathExists(rel)) missing.push_back(target);
  }
  return missing;
}

TEST(DocsMap, EveryPathAndFileTheDocumentsNameIsInTheTree) {
  for (const std::string& doc : documents()) {
    SCOPED_TRACE(doc);
    EXPECT_EQ(missingIn(doc), std::vector<std::string>{});
  }
}

// Every line stays within the width the code keeps (120 characters), a table's row too: a row cannot be wrapped in
// Markdown, so a table whose rows grow past the width becomes a list. A fenced block is shown as written (an example
// of what a program prints or reads) and is left as it is.
TEST(DocsMap, EveryLineStaysWithinTheWidth) {
  for (const std::string& doc : documents()) {
    SCOPED_TRACE(doc);
    std::istringstream lines(readFile(kSourceDir / doc));
    bool inBlock = false;
    int number = 0;
    std::vector<int> wide;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      if (isFence(line)) inBlock = !inBlock;
      if (inBlock) continue;
      const auto characters = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
      if (characters > 120) wide.push_back(number);
    }
    EXPECT_EQ(wide, std::vector<int>{}) << "lines wider than 120 characters";
  }
}

// ---- the names the map gives a home ----

// The code of the files (comments and strings dropped), so that a name only mentioned in a comment counts as absent.
std::string codeOf(const std::vector<std::string>& files) {
  std::string code;
  for (const std::string& f : files) {
    const std::string text = readFile(kSourceDir / f);
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text.compare(i, 2, "//") == 0) {
        i = text.find('\n', i);
        if (i == std::string::npos) break;
      } else if (text.compare(i, 2, "/*") == 0) {
        i = text.find("*/", i);
        if (i == std::string::npos) break;
        ++i;
        continue;
      }
      code += text[i];
    }
    code += '\n';
  }
  return code;
}

bool holdsWord(const std::string& code, const std::string& word) {
  auto identChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (std::size_t at = code.find(word); at != std::string::npos; at = code.find(word, at + 1)) {
    const bool before = at > 0 && identChar(code[at - 1]);
    const bool after = at + word.size() < code.size() && identChar(code[at + word.size()]);
    if (!before && !after) return true;
  }
  return false;
}

std::vector<std::string> sourcesMatching(const std::string& pattern) {
  std::vector<std::string> out;
  const bool byPath = pattern.find('/') != std::string::npos;
  for (const std::string& f : tree().files) {
    if (!endsWith(f, ".h") && !endsWith(f, ".cpp")) continue;
    if (matches(pattern, byPath ? f : fs::path(f).filename().string())) out.push_back(f);
  }
  return out;
}

const std::string& commonCode() {
  static const std::string code = codeOf(sourcesMatching("common/*"));
  return code;
}

// The index of shared homes, its line breaks made blanks so that a name and its home may stand on two lines.
std::string sharedHomesIndex() {
  const std::string map = readFile(kSourceDir / "docs/architecture.md");
  const std::size_t begin = map.find("## Shared homes");
  const std::size_t end = map.find("\n## ", begin + 1);
  if (begin == std::string::npos) return {};
  return std::regex_replace(map.substr(begin, end - begin), std::regex("\\s*\n\\s*"), " ");
}

// The map's list of the app tests' tables and the shared test helpers is where a newcomer looks for the table to extend:
// every file of tests/app/ and tests/support/ is named on it (by its name without the extension), so that a new table
// or helper cannot stay unknown.
TEST(DocsMap, EveryAppTestTableAndSharedTestHelperIsOnTheMap) {
  const std::string map = readFile(kSourceDir / "docs/architecture.md");
  std::vector<std::string> absent;
  int named = 0;
  for (const std::string& f : tree().files) {
    if (f.rfind("tests/app/", 0) != 0 && f.rfind("tests/support/", 0) != 0) continue;
    if (!endsWith(f, ".h") && !endsWith(f, ".cpp")) continue;
    ++named;
    if (!holdsWord(map, fs::path(f).stem().string())) absent.push_back(f);
  }
  EXPECT_GT(named, 40) << "the tests' folders are still read";
  EXPECT_EQ(absent, std::vector<std::string>{}) << "files of tests/app/ or tests/support/ the map does not name";
}

TEST(DocsMap, EveryCommonNameTheDocumentsGiveIsInTheSharedCode) {
  const std::regex qualified(R"(common::([A-Za-z_]\w*))");
  for (const std::string& doc : documents()) {
    SCOPED_TRACE(doc);
    const std::string text = readFile(kSourceDir / doc);
    std::set<std::string> absent;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), qualified); it != std::sregex_iterator(); ++it)
      if (!holdsWord(commonCode(), (*it)[1].str())) absent.insert((*it)[1].str());
    EXPECT_EQ(absent, std::set<std::string>{});
  }
}

// The identifiers of every source file of the tree, comments dropped.
const std::set<std::string>& codeWords() {
  static const std::set<std::string> words = [] {
    std::set<std::string> out;
    const std::string code = codeOf(sourcesMatching("*"));
    const std::regex identifier("[A-Za-z_]\\w*");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), identifier); it != std::sregex_iterator(); ++it)
      out.insert(it->str());
    return out;
  }();
  return words;
}

// A qualified name (`Start::CreateConAngBBW`, `tqtest::runSample`) or a named constant (`kTouchToleranceInches`) a
// document gives in a code span is in the code, each of its parts: a name renamed or removed must not stay in the
// documents as a place to look.
TEST(DocsMap, EveryQualifiedNameAndConstantTheDocumentsGiveIsInTheCode) {
  const std::regex named(R"(\b(k[A-Z]\w*|[A-Za-z_]\w*(?:::[A-Za-z_]\w*)+)\b)");
  const std::regex part("[A-Za-z_]\\w*");
  int names = 0;
  for (const std::string& doc : documents()) {
    SCOPED_TRACE(doc);
    std::set<std::string> absent;
    for (const std::string& span : codeSpans(split(readFile(kSourceDir / doc)).prose))
      for (auto it = std::sregex_iterator(span.begin(), span.end(), named); it != std::sregex_iterator(); ++it) {
        ++names;
        const std::string name = it->str();
        for (auto p = std::sregex_iterator(name.begin(), name.end(), part); p != std::sregex_iterator(); ++p)
          if (!codeWords().count(p->str())) absent.insert(name);
      }
    EXPECT_EQ(absent, std::set<std::string>{});
  }
  EXPECT_GT(names, 200) << "the documents still give qualified names in code spans";
}

// The index names its homes as "`Name`, `Other` (`File.h`, `folder/Other.*`)": each name is in one of the files the
// brackets right after it give.
TEST(DocsMap, EveryNameOfTheSharedHomesIsInTheFileGivenForIt) {
  const std::string index = sharedHomesIndex();
  ASSERT_FALSE(index.empty());
  const std::string name = R"(`[A-Za-z_]\w*(?:\(\))?`)";
  const std::string file = "`[\\w./*<>\xE2\x80\xA6-]+\\.(?:h|\\*)`";
  const std::regex named("((?:" + name + "(?:, | and )?)+) \\(((?:" + file + "(?:, )?)+)[);:]");
  const std::regex word("`([A-Za-z_]\\w*)");
  const std::regex span("`([^`]+)`");
  int homes = 0;
  for (auto it = std::sregex_iterator(index.begin(), index.end(), named); it != std::sregex_iterator(); ++it) {
    const std::string names = (*it)[1].str(), files = (*it)[2].str();
    std::vector<std::string> sources;
    for (auto f = std::sregex_iterator(files.begin(), files.end(), span); f != std::sregex_iterator(); ++f)
      for (const std::string& s : sourcesMatching(asPattern((*f)[1].str()))) sources.push_back(s);
    SCOPED_TRACE(files);
    ASSERT_FALSE(sources.empty()) << "no file of the tree is " << files;
    const std::string code = codeOf(sources);
    for (auto n = std::sregex_iterator(names.begin(), names.end(), word); n != std::sregex_iterator(); ++n) {
      ++homes;
      EXPECT_TRUE(holdsWord(code, (*n)[1].str())) << (*n)[1].str() << " is not in " << files;
    }
  }
  EXPECT_GT(homes, 50) << "the index still gives its names' homes in the form read here";
}

// An entry of the index opens with the names it gives a home, up to its first colon outside brackets; an entry of a
// library's own rules says so ("Tarnovell", "Quistorben", or a path in a library's folder) before that colon, or its
// group does. The other entries' names are the shared code's.
TEST(DocsMap, EveryNameTheIndexGivesNoLibraryIsInTheSharedCode) {
  const std::string map = readFile(kSourceDir / "docs/architecture.md");
  const std::size_t begin = map.find("## Shared homes"), end = map.find("\n## ", begin + 1);
  ASSERT_NE(begin, std::string::npos);
  const std::string section = map.substr(begin, end - begin);
  const std::regex library("tarnovell/|quistorben/|Tarnovell|Quistorben");
  const std::regex word("`([A-Za-z_]\\w*)(?:\\(\\))?`");
  bool libraryGroup = false;
  std::set<std::string> absent;
  int shared = 0;
  std::istringstream lines(section);
  std::string entry, line;
  auto judge = [&] {
    if (entry.empty()) return;
    std::size_t colon = entry.size();
    int depth = 0;
    bool inSpan = false;
    for (std::size_t i = 0; i < entry.size() && colon == entry.size(); ++i) {
      const char c = entry[i];
      if (c == '`') inSpan = !inSpan;
      else if (!inSpan && c == '(') ++depth;
      else if (!inSpan && c == ')') --depth;
      else if (!inSpan && depth == 0 && c == ':') colon = i;
    }
    const std::string lead = entry.substr(0, colon);
    if (libraryGroup || std::regex_search(lead, library)) return;
    for (auto n = std::sregex_iterator(lead.begin(), lead.end(), word); n != std::sregex_iterator(); ++n) {
      ++shared;
      if (!holdsWord(commonCode(), (*n)[1].str())) absent.insert((*n)[1].str());
    }
  };
  while (std::getline(lines, line)) {
    if (line.rfind("**", 0) == 0) {
      judge();
      entry.clear();
      libraryGroup = std::regex_search(line, std::regex(R"(^\*\*[^*]+\*\* \((Tarnovell|Quistorben))")) ||
                     line.rfind("**Shared layers**", 0) == 0;
    } else if (line.rfind("- ", 0) == 0) {
      judge();
      entry = line.substr(2);
    } else if (line.rfind("  ", 0) == 0 && !entry.empty()) {
      entry += " " + line.substr(2);
    } else {
      judge();
      entry.clear();
    }
  }
  judge();
  EXPECT_EQ(absent, std::set<std::string>{});
  EXPECT_GT(shared, 50) << "the index still opens its entries with the names it gives a home";
}

}  // namespace
