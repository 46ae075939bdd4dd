// dorv-sim: runs a scene and a script against the connection libraries.
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/DorvSim.h"
#include "app/InputError.h"
#include "app/ModelSummary.h"

// Reads the command line, then either summarises a model dump or runs a scene and script, and
// returns the outcome as the exit status. Exactly one subcommand is required, so when `summary`
// was not given it must be `run`. `options` and `model` are bound by reference and filled during
// the parse, so they must outlive it.
int main(int argc, char** argv) {
  CLI::App app{"Runs a scripted session of the connection libraries on a model."};
  app.require_subcommand(1);
  dorvsim::Options options;
  CLI::App* run = app.add_subcommand("run", "Build the scene's model, play the script, write the model");
  run->add_option("--scene", options.scene, "Scene file (JSON)")->required();
  run->add_option("--script", options.script, "Script file")->required();
  run->add_option("--out", options.out, "Where to write the resulting model (JSON)");
  run->add_option("--lib", options.libraries, "A library to load instead of the built ones (repeatable)");
  run->footer(
      "Script verbs, one a line: set, pick, select, run, arun, connection, dialog (show, set, check, choose,\n"
      "click, spin, close), msgbox, tick, undo, member (section, start, end, rotation), dump; '#' starts a\n"
      "comment.\n"
      "The scene, script and model formats, with an example of every verb: docs/dorv-sim.md");
  std::string model;
  CLI::App* summary =
      app.add_subcommand("summary", "Summarise a model dump: each connection's type, members and counts");
  summary->add_option("MODEL", model, "A model dump (JSON) that run wrote")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // Help is a ParseError too in CLI11, so it must be caught first; exit() prints the text and
    // returns 0.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    // exit() is called for its message only; its own code is dropped so that bad arguments report
    // like bad input.
    return dorvsim::kExitBadInput;
  }
  if (summary->parsed()) {
    try {
      std::istringstream in(dorvsim::readInputFile(model));
      dorvsim::writeModelSummary(in, model, std::cout);
      return dorvsim::kExitOk;
    } catch (const dorvsim::InputError& e) {
      std::cerr << "dorv-sim: " << e.what() << "\n";
      return dorvsim::kExitBadInput;
    }
  }
  // One `--lib` replaces both defaults rather than adding to them.
  if (options.libraries.empty()) options.libraries = {TQ_TARNOVELL_LIBRARY, TQ_QUISTORBEN_LIBRARY};
  return dorvsim::DorvSim(std::cout, std::cerr).run(options);
}
