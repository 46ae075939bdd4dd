#pragma once
// The defaults a stiffener dialog binds a new connection's fields with, by the drawing's units: one value for both
// unit systems, one value per system, or a figure worked out from other values. Written once, so that every stiffener
// dialog rounds a worked-out default alike.
#include <cstdint>
#include <functional>

#include "platform/com/Variant.h"
#include "platform/com/vb.h"

namespace quistorben::binding_defaults {

// A default by unit system: `imperial` true in an inch drawing.
using Default = std::function<com::Variant(bool imperial)>;

// A whole number as a field's default holds it.
inline com::Variant I(int v) { return com::Variant(static_cast<int16_t>(v)); }

// The same default in both unit systems.
inline Default both(com::Variant v) {
  return [v](bool) { return v; };
}

// One default in millimetres, another in inches.
inline Default byUnit(com::Variant metric, com::Variant imperialValue) {
  return [metric, imperialValue](bool imp) { return imp ? imperialValue : metric; };
}

// What every binding row of a stiffener dialog starts with: the parameter's id, the control bound to it and its
// default by unit system. A dialog whose rows name the connection class's member of the parameter as well (`param`,
// a pointer to member) starts them with `MemberBinding`; each dialog adds what its rows say beyond.
struct Binding {
  int32_t id;
  const char* control;
  Default defaultValue;
};
template <class Member>
struct MemberBinding {
  int32_t id;
  Member param;
  const char* control;
  Default defaultValue;
};

// A default worked out from other values: a whole number in millimetres (halves to even), unrounded in inches.
inline Default computed(std::function<double()> f) {
  return [f](bool imp) { return imp ? com::Variant(f()) : com::Variant(vb::CInt(f())); };
}

}  // namespace quistorben::binding_defaults
