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

}  // namespace dorvsim
