#pragma once
// A cleat's extent along the beam it holds, as the cleat types place it and count their row positions by it: a plate
// bent into an angle stands as wide as its section (the catalogue's width, scaled into the drawing's units), a rolled
// angle as long as the length given for it. Read from the section catalogue here alone, so that a dialog and the
// dialog-less commands that rebuild its connection measure the same cleat.
#include <memory>
#include <optional>
#include <string>

#include "common/geometry/section_codes.h"

namespace host {
class ZeLMServiceFactory;
}  // namespace host

namespace tarnovell {

// Whether a section's type code is a bent plate: the one test both libraries share.
using common::IsBentPlateCode;

// The width of the named section (scaled) when it is a bent plate; nothing for any other section, and for no name
// (the catalogue is then not asked). A name the catalogue does not know fails.
std::optional<double> BentPlateWidth(const std::shared_ptr<host::ZeLMServiceFactory>& env, const std::string& section);

// A cleat's extent along the beam: a bent plate's width, else `length`.
double CleatExtent(const std::shared_ptr<host::ZeLMServiceFactory>& env, const std::string& section, double length);

// The bend radius a cleat dialog proposes for a bent plate whose radius shown is no more than `least` (the plate's
// thickness, or the least the cleat allows): one millimetre more, in the drawing's units.
inline double ProposedBendRadius(double least, bool inches) { return least + (inches ? 1 / 25.4 : 1.0); }

}  // namespace tarnovell
