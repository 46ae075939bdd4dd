#pragma once
// Where tests write their scratch files: one folder per test process under the system's temporary folder, made on
// first use and removed when the process ends with no test failed (kept after a failure, and named on stderr, for a
// look at what the failing test wrote). Every test that writes a file goes through here, so a passing run leaves
// nothing behind. Each test is a process of its own under ctest, and several checkouts or CI jobs may run the same
// test at once on one machine: the folder is made by mkdtemp, so no two processes share one.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace tqtest {

namespace detail {

// The process's scratch folder and its removal at exit. Only the process that made it removes it: a child forked
// by a test (and ending normally) leaves its parent's folder alone.
class ScratchRoot {
 public:
  ScratchRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tq-tests-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder under " + pattern);
    path_ = pattern;
    owner_ = ::getpid();
  }
  ~ScratchRoot() {
    if (::getpid() != owner_) return;
    if (::testing::UnitTest::GetInstance()->Failed()) {
      std::fprintf(stderr, "scratch files kept in %s\n", path_.c_str());
      return;
    }
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchRoot(const ScratchRoot&) = delete;
  ScratchRoot& operator=(const ScratchRoot&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  pid_t owner_ = 0;
};

}  // namespace detail

// This process's scratch folder.
inline const std::filesystem::path& scratchRoot() {
  static const detail::ScratchRoot root;
  return root.path();
}

// A fresh directory of its own for one test's files, under the process's scratch folder; removed with it, or at once
// when the test using it ends without a failure.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (scratchRoot() / "dir-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a directory under " + pattern);
    path_ = pattern;
  }
  ~TempDir() {
    if (::testing::Test::HasFailure()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(file(name), std::ios::binary) << text;
    return file(name);
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace tqtest
