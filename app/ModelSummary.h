#pragma once
// What a run made, in a few lines a user reads at a glance: the model dump's connections, each with its type, its
// members and how many parts, bolt groups and welds it generated. The dump itself stays the complete record.
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

namespace dorvsim {

// Connections listed one a line; beyond these, one line gives how many more there are.
inline constexpr std::size_t kSummaryConnections = 20;

// Reads a model dump from `in` and writes its summary to `out`. Throws InputError (with `path` and the place) when
// `in` is not a model dump.
void writeModelSummary(std::istream& in, const std::string& path, std::ostream& out);

}  // namespace dorvsim
