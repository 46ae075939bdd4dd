#pragma once
// The text of a value as the host shows and stores it.
#include <string>

#include "platform/com/Variant.h"

namespace hostsim {

// A number's text as the Variant gives it (CStr). The host turns the same few numbers into text again and again (the
// stored values of every connection, read on every regeneration), while formatting one costs a printf: the texts are
// kept in a small table by the number's bits.
const std::string& numberText(double x);

// The value's text as Variant::toString gives it (a Null fails as there), a fraction's through the table above.
std::string variantText(const com::Variant& v);
// The same text written over `out`, whose room is reused: a stored number is read as text on every regeneration.
void assignVariantText(std::string& out, const com::Variant& v);

// The same value exactly: same type and the same number or text (not Basic's comparison, which takes "1" for 1).
// Objects and arrays are never taken for the same.
bool sameValue(const com::Variant& a, const com::Variant& b);

}  // namespace hostsim
