#pragma once
// Array helpers used where points travel as arrays of any length or as Variant arrays.
#include <span>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace tarnovell::CommonSub {

// destination(i) := source(i) for i = 0, 1, 2; further elements of the destination stay. The destination must
// already be an array holding indexes 0-2 (error 9 otherwise; error 13 when either is no array).
void CopyPoint(const com::Variant& source, com::Variant& destination);
void CopyPoint(const host::Point3& source, std::span<double> destination);

// Replaces the argument by an array of doubles with indexes 0 to its old upper bound, each element the old one
// converted to a number. An element that is no number (13) or an index the array lacks (9) fails, and the argument
// then keeps its old value.
void ToDoubleArray(com::Variant& values);

}  // namespace tarnovell::CommonSub
