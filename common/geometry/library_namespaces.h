#pragma once
// Both libraries use the shared helpers unqualified, as their own: each header of helpers includes this one.
namespace common {}

namespace tarnovell {
using namespace common;
}  // namespace tarnovell
namespace quistorben {
using namespace common;
}  // namespace quistorben
