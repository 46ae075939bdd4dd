// The directories the sample tests run dorv-sim in: two processes running the same test at once (two checkouts, or
// two CI jobs, on one machine) must not share one, or one run reads the model the other is writing.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/support/SampleRun.h"

namespace {

// The directory the same test would get in a second process.
std::string directoryInAnotherProcess(std::string (*directory)()) {
  int fds[2];
  if (pipe(fds) != 0) return "";
  const pid_t child = fork();
  if (child == 0) {
    const std::string d = directory();
    (void)!write(fds[1], d.data(), d.size());
    _exit(0);
  }
  close(fds[1]);
  std::string got;
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  waitpid(child, nullptr, 0);
  return got;
}

TEST(SampleRunDirectory, IsTheProcesssOwn) {
  for (auto directory : {+[] { return tqtest::testDirectory("tq_sample_").string(); },
                         +[] { return tqtest::processDirectory("tq_sample_").string(); }}) {
    const std::string mine = directory();
    const std::string other = directoryInAnotherProcess(directory);
    ASSERT_FALSE(other.empty());
    EXPECT_NE(mine, other);
    // Still the same for every call in one process: a test finds again what it wrote.
    EXPECT_EQ(mine, directory());
  }
}

}  // namespace
