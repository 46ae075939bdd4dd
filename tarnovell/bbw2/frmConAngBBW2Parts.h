#pragma once
// What several concerns of the dialog share: a cleat section as the catalogue gives it, one bolt line described by
// its fields and the properties in which the eight lines differ, and the guards that give the events switch and a
// flag back on every way out.
#include <cstdint>
#include <memory>

#include "common/dialog/EventsOffScope.h"
#include "host/ZeLMParamValue.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/bbw2/frmConAngBBW2.h"

namespace tarnovell {

// A secondary beam's cleat section: a flat bent into an angle (codes 41, 43) or a rolled angle. A name the catalogue
// refuses (an empty combo box, a section no longer listed) counts as an angle with sizes 0.
struct frmConAngBBW2::CleatSection {
  bool plate = false;
  double scale = 1, height = 0, width = 0;
};

struct frmConAngBBW2::BoltLine {
  Line which;
  forms::TextBox* count = nullptr;
  ParamPtr countParam;  // told the count is the box's after a write; null where the line leaves it alone
  ParamPtr first, list, second;
  forms::TextBox* listBox = nullptr;
  uint8_t* memory = nullptr;  // the last-edited edge: 1 first, 2 second
  bool column = false;        // columns: computed edges by rule W, the list reset to half the leg on a section change
  bool oneBoltByText = false;  // the one-bolt test reads the list box's text as a number (else the list's value)
  // Row lines only.
  ParamPtr upper;              // the upper edge: first-row distance + the level beam's offset
  bool upperRounded = false;   // the first-row handler writes the upper edge by rule W in metric
  bool upperKeepsEvents = false;  // the upper-edge handler leaves events on (its first-row write re-lays the line)
  // Column lines of a secondary beam: the beam whose distance to its last column follows either edge (1, 2).
  int distanceBeam = 0;
};

using common::EventsOffScope;

}  // namespace tarnovell
