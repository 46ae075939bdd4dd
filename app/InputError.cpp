/*
 * Loads a file's bytes unchanged into a string, reporting failures as InputError.
 */
#include "app/InputError.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace dorvsim {

std::string readInputFile(const std::string& path) {
  // With ec, a missing path yields false instead of throwing, so the open below rejects it.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw InputError(path + ": is a directory, not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InputError(path + ": cannot read the file");
  std::stringstream buf;
  // An empty file sets failbit on buf alone; the result is then "".
  buf << in.rdbuf();
  if (in.bad()) throw InputError(path + ": cannot read the file");
  return buf.str();
}

}  // namespace dorvsim
