#pragma once
// One dorv-sim run: reads and checks the scene and the script, loads the libraries, builds the model, plays the
// script against the libraries, prints the transcript and writes the model.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace hostsim {
class Host;
}

namespace dorvsim {

struct Options {
  std::string scene;
  std::string script;
  std::string out;                 // "" writes no model file
  std::vector<std::string> libraries;
  // Called with the model as the script left it, before it is written: a caller inside the program's process (a
  // test) may look at the final model through the host itself, or change it (what is written is what it leaves).
  std::function<void(hostsim::Host&)> finished = {};
};

// Exit statuses of a run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;   // the run could not finish (a file could not be written)
inline constexpr int kExitBadInput = 2;  // bad scene, script, library or ProgID: nothing was run or written

class DorvSim {
 public:
  // out: the transcript, dialogs, message boxes, dumps; err: what stops the run.
  DorvSim(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
  int run(const Options& options);

 private:
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace dorvsim
