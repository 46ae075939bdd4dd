// The five coupled height fields of the cleat (offsets from the secondary beam's top and bottom, distance of axes,
// clear distances to the main beam's flanges): told which quantity changed, the others are recomputed.
#include "common/DrawingUnits.h"
#include "host/ZeLMParamValue.h"
#include "platform/com/vb.h"
#include "tarnovell/bbw/frmConAngBBW.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/bbw/frmConAngBBWLegs.h"

namespace tarnovell {

// Index 1 starts from the secondary offset that SecOffEdited names, 2 and 3 from the distance of
// axes; each path ends with the two clearances on the main beam. A changed cleat length or section
// calls it with 2.
void frmConAngBBW::chd(int32_t index) {
  // SecOffEdited is -1 while the dialog opens, so values loaded into the fields do not recompute
  // each other.
  if (SecOffEdited == -1) return;
  if (index != 1 && index != 2 && index != 3) return;
  const bool plate = Conn->IsPlate != 0;
  // The offset handlers test ChdBusy too, so the writes below do not pass for typing and change
  // SecOffEdited.
  if (index != 2 && ChdBusy == 1) return;
  ChdBusy = 1;
  common::FlagOnExit<int32_t> done(ChdBusy, 0);

  auto& c = *Conn;
  auto write = [this](host::ZeLMParamValue& p, double v) {
    const bool inches = common::InchesMeasurement(uniPVEX);
    p.SetNumericValue(com::Variant(common::DerivedLengthAsShown(v, inches)), common::LengthFieldPrecision(inches));
  };
  // A bent plate's height is its section width; ctLenAng then holds a leg length.
  auto length = [&] { return plate ? c.MainPlateWidth : c.ctLenAng->NumericValue(); };
  const double hs = S_vZ + S_vPZ;
  const double hm = (M_vZ + M_vPZ) * 0.5;
  const double tf = M_Flange;
  const double dz = Dif_axis;
  auto& su = *c.ctSecUpOff;
  auto& sl = *c.ctSecLowOff;
  auto& da = *c.ctDistAxes;
  auto& mu = *c.ctMainUpOff;
  auto& ml = *c.ctMainLowOff;
  // hm 200, tf 15, dz 0, length 200 and da 10 give 75 and 95. da is read back, so it must be
  // written first.
  auto mainOffsets = [&] {
    write(mu, hm - tf + dz - length() / 2 - da.NumericValue());
    write(ml, hm - tf - dz - length() / 2 + da.NumericValue());
  };

  if (index == 1) {
    c.ctLenAng->HoldDisplay(true);
    if (SecOffEdited == 1) {
      su.HoldDisplay(true);
      write(sl, (hs - length()) - su.NumericValue());
      sl.HoldDisplay(false);
      sl.HoldDisplay(true);
    } else if (SecOffEdited == 2) {
      sl.HoldDisplay(true);
      write(su, (hs - length()) - sl.NumericValue());
      su.HoldDisplay(false);
      su.HoldDisplay(true);
    } else {
      return;
    }
    // With hs 300, length 200 and an upper offset of 40, the lower is 60 and this gives 10:
    // positive means above the secondary's mid-depth.
    write(da, (hs - length()) / 2 - su.NumericValue());
    da.HoldDisplay(false);
    mainOffsets();
    mu.HoldDisplay(false);
    ml.HoldDisplay(false);
  } else if (index == 2) {
    c.ctLenAng->HoldDisplay(true);
    da.HoldDisplay(true);
    write(su, (hs - length()) / 2 - da.NumericValue());
    su.HoldDisplay(false);
    su.HoldDisplay(true);
    // Taken from the upper offset as read back, so that one's rounding is made up here.
    write(sl, (hs - length()) - su.NumericValue());
    sl.HoldDisplay(false);
    mainOffsets();
    mu.HoldDisplay(false);
    ml.HoldDisplay(false);
  } else {
    c.ctLenAng->HoldDisplay(true);
    da.HoldDisplay(true);
    write(su, (hs - length()) / 2 - da.NumericValue());
    write(sl, (hs - length()) / 2 + da.NumericValue());
    mainOffsets();
    su.HoldDisplay(false);
    sl.HoldDisplay(false);
    mu.HoldDisplay(false);
    ml.HoldDisplay(false);
  }
}

}  // namespace tarnovell
