#pragma once
// A fault in the files dorv-sim was given (scene, script, library, ProgID). The message names the file, the place in
// it (script line or JSON path) and the problem; the program stops before changing or writing anything.
#include <stdexcept>
#include <string>

namespace dorvsim {

class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole text of an input file; a path that names no readable file (a directory included, which a stream would
// read as empty) is an InputError.
std::string readInputFile(const std::string& path);

}  // namespace dorvsim
