#include "tarnovell/geometry/clZELM_NDS.h"

#include "common/DrawingUnits.h"
#include "host/PvexDocument.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/geometry/member_snapshot.h"

namespace tarnovell {

namespace {

constexpr int16_t kKeepPrecision = -1;

// The members of the kind's interface; a connection without it fails as a by-name read of a missing member would.
template <class Interface>
auto membersOf(NDSConnection& conn) {
  auto* c = dynamic_cast<Interface*>(&conn);
  if (!c) throw com::ComError(438, com::ComError::standardDescription(438));
  return c->NDSMembers();
}

double valueOf(const ParamPtr& p) { return com::checked(p)->NumericValue(); }
void setValue(const ParamPtr& p, double v, int16_t precision) {
  com::checked(p)->SetNumericValue(com::Variant(v), precision);
}

}  // namespace

clZELM_NDS::clZELM_NDS(host::PvexDocument& doc) {
  const bool metric = !common::InchesMeasurement(doc.GetVariable(common::kMeasurementVariable));
  precision1_ = metric ? 0 : 2;
  precision2_ = metric ? 1 : 2;
  inches_ = !metric;
}

void clZELM_NDS::NDSGetProfData(NDSConnection& conn, int32_t id, double& dFlTh, double& dRa, double& dWeb) {
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMStructureService> st;
  rn.get(st, [&] { return conn.NDSServiceObjects().struct_; });
  double s = 0;
  rn.get(s, [&] { return com::checked(st)->ScaleFact(id); });
  rn.get(dFlTh, [&] { return s * com::checked(st)->GetProfileFlangeThick(id); });
  rn.get(dRa, [&] { return s * com::checked(st)->GetProfileRa(id); });
  rn.get(dWeb, [&] { return s * com::checked(st)->GetProfileWebThick(id); });
}

void clZELM_NDS::NDSVerifMasterOffsets(NDSConnection& conn, int32_t& idMaster, ParamPtr& ctMainUp,
                                       ParamPtr& ctMainLo, double& dHM, double& dLen, double& dAxOf, double& dOf,
                                       int16_t& iTyp) {
  if (iTyp != 3 && iTyp != 4) return;
  double tf = 0, ra = 0, web = 0;
  NDSGetProfData(conn, idMaster, tf, ra, web);
  com::ResumeNext rn;
  double up = 0, lo = 0;
  if (iTyp == 3) {
    up = dHM / 2 - tf + dOf - dLen / 2 - dAxOf;
    lo = dHM / 2 - tf - dOf - dLen / 2 + dAxOf;
  } else {
    up = (dHM - 2 * tf - dLen) / 2 - dAxOf;
    lo = (dHM - 2 * tf - dLen) / 2 + dAxOf;
  }
  // Shown figures: written as the dialog writes them, so that an OK and the next rebuild store the same.
  rn([&] { setValue(ctMainUp, common::DerivedLengthAsShown(up, inches_), kKeepPrecision); });
  rn([&] { setValue(ctMainLo, common::DerivedLengthAsShown(lo, inches_), kKeepPrecision); });
}

void clZELM_NDS::NDSVerifAxisOffsets(ParamPtr& ctAx, double& dH, double& dLen, double& dUp, double& dLo,
                                     double& dOf, int16_t& iTyp) {
  com::ResumeNext rn;
  const double ax = iTyp == 4 ? -common::DerivedLengthInRecount((dH - dLen) / 2 - dLo - dOf)
                               : common::DerivedLengthInRecount((dH - dLen) / 2 - dUp);
  rn([&] { setValue(ctAx, ax, kKeepPrecision); });
}

void clZELM_NDS::NDSGetSlaveParams(NDSConnection& conn, SlaveParams& out, int16_t iTyp) {
  com::ResumeNext rn;
  rn([&] {
    switch (iTyp) {
      case 1: {
        const NDSMembersBCF m = membersOf<NDSConnectionBCF>(conn);
        out = {m.IdSlave,        m.dH2,          m.ctUpOff,        m.ctLowOff,       m.ctLenFlAng,
               m.ctDistAxes,     m.ctDistRowsWAng, m.ctDistRowBWAng, m.ctDistRowTWAng, m.ctNumRowsWAng,
               m.ctDistRowsW,    m.ctDistRowEdgeTW, m.ctDistRowEdgeBW, m.ctNumRowsW};
        break;
      }
      case 2: {
        const NDSMembersBCW m = membersOf<NDSConnectionBCW>(conn);
        out = {m.IdSlave,    m.dH2,        m.ctUpOff,        m.ctLowOff,       m.ctLenAng,
               m.ctDistAxes, m.ctDistRows, m.ctDistRowEdgeT, m.ctDistRowEdgeB, m.ctNumRows,
               m.ctDistRowsB, m.ctDistRowEdgeTB, m.ctDistRowEdgeBB, m.ctNumRowsB};
        break;
      }
      case 3: {
        const NDSMembersBBW m = membersOf<NDSConnectionBBW>(conn);
        out = {m.IdSlave,     m.dHS,         m.ctSecUpOff,      m.ctSecLowOff,     m.ctLenAng,
               m.ctDistAxes,  m.ctDistRowsM, m.ctDistRowEdgeTM, m.ctDistRowEdgeBM, m.ctNumRowsM,
               m.ctDistRows,  m.ctDistRowEdgeT, m.ctDistRowEdgeB, m.ctNumRows};
        break;
      }
      case 4: {
        const NDSMembersBBW2 m = membersOf<NDSConnectionBBW2>(conn);
        out = {m.IDS,  m.dHS,  m.ctSecUp, m.ctSecLo, m.ctLen, m.ctAxisOf, m.ctMM,
               m.ctML, m.ctMR, m.ctMN,    m.ctSM,    m.ctSL,  m.ctSR,     m.ctSN};
        break;
      }
      default: break;
    }
  });
}

void clZELM_NDS::NDSGetMasterParams(NDSConnection& conn, MasterParams& out, int16_t iTyp) {
  com::ResumeNext rn;
  rn([&] {
    if (iTyp == 3) {
      const NDSMembersBBW m = membersOf<NDSConnectionBBW>(conn);
      out = {m.IDmaster, m.dHM, m.ctMainUpOff, m.ctMainLowOff, m.dOf};
    } else if (iTyp == 4) {
      const NDSMembersBBW2 m = membersOf<NDSConnectionBBW2>(conn);
      out = {m.MasterID, m.dHM, m.ctMainUp, m.ctMainLo, m.dOf};
    }
  });
}

void clZELM_NDS::tail(NDSConnection& conn, bool bVerifMasOff, int16_t iTyp, SlaveParams& s, MasterParams& m,
                      double& previousLength, int16_t& precision) {
  double H = s.height, len = valueOf(s.ctLen), up = valueOf(s.ctUp), lo = valueOf(s.ctLo), dOf = m.dOf;
  NDSVerifAxisOffsets(s.ctAx, H, len, up, lo, dOf, iTyp);
  if (bVerifMasOff) {
    double dHM = m.dHM, ax = valueOf(s.ctAx);
    len = valueOf(s.ctLen);
    NDSVerifMasterOffsets(conn, m.id, m.ctMainUp, m.ctMainLo, dHM, len, ax, dOf, iTyp);
  }
  const std::shared_ptr<host::ZeLMDefaultsService> defServ = com::checked(conn.NDSServiceObjects().DefServ);
  defServ->NDSRecalcBoltSpacingInProp(s.ctBoltSM, s.ctBoltSL, s.ctBoltSR, valueOf(s.ctLen), previousLength,
                                      precision, s.ctBoltSN);
  double newLength = valueOf(s.ctLen);
  if (state_ == 1) {
    keptLength_ = newLength;
    keptPrevious_ = previousLength;
  } else if (state_ == 2) {
    newLength = keptLength_;
    previousLength = keptPrevious_;
    state_ = 0;
  }
  defServ->NDSRecalcBoltSpacingInProp(s.ctBoltMM, s.ctBoltML, s.ctBoltMR, newLength, previousLength, precision,
                                      s.ctBoltMN);
}

bool clZELM_NDS::CleatStandsClear(NDSConnection& conn, int16_t iTyp) {
  SlaveParams s;
  MasterParams m;
  NDSGetSlaveParams(conn, s, iTyp);
  if (iTyp == 3 || iTyp == 4) NDSGetMasterParams(conn, m, iTyp);
  double tf = 0, ra = 0, web = 0;
  NDSGetProfData(conn, s.id, tf, ra, web);
  const double len = valueOf(s.ctLen), ax = valueOf(s.ctAx);
  // The axis offset places the cleat: its middle stands ax above the secondary's axis (the two-sided kind counts it
  // from the main member's middle, dOf off the secondary's axis), as the recalculation sets it.
  const double shift = iTyp == 4 ? ax - m.dOf : ax;
  const double up = (s.height - len) / 2 - shift, lo = (s.height - len) / 2 + shift;
  return up >= tf + ra - kSnapshotNoise && lo >= tf + ra - kSnapshotNoise;
}

void clZELM_NDS::NDSRecalcCtrl(NDSConnection& conn, bool bVerifMasOff, int16_t iTyp) {
  if (iTyp == 4) state_ = state_ == 0 ? 1 : 2;

  SlaveParams s;
  MasterParams m;
  NDSGetSlaveParams(conn, s, iTyp);
  if (iTyp == 3 || iTyp == 4) NDSGetMasterParams(conn, m, iTyp);
  const double H = s.height;
  const auto Up = [&] { return valueOf(s.ctUp); };
  const auto Lo = [&] { return valueOf(s.ctLo); };
  const auto Len = [&] { return valueOf(s.ctLen); };

  // Keep the upper offset and the length; the lower offset takes the change.
  setValue(s.ctLo, common::DerivedLengthAsShown((H - Len()) - Up(), inches_), kKeepPrecision);
  if (iTyp == 2)
    setValue(s.ctAx, -common::DerivedLengthInRecount((H - Len()) / 2 - Lo() + m.dOf), kKeepPrecision);
  else
    setValue(s.ctAx, common::DerivedLengthInRecount((H - Len()) / 2 - Up()), kKeepPrecision);

  double tf = 0, ra = 0, web = 0;
  NDSGetProfData(conn, s.id, tf, ra, web);
  const double minEdge = tf + ra;
  const auto roundedMinEdge = [&] {
    return com::checked(conn.NDSServiceObjects().utils)->Round(minEdge, 0, int16_t{-1});
  };
  bool fitted = false, needed = false;
  double previousLength = 0;
  int16_t precision = 0;  // shared by every bolt-group refit of this recalculation

  // An offset below the minimum edge distance takes it when the cleat still fits beside the other offset; the
  // length takes the change. The lower edge goes first, and the last attempt decides whether anything was fitted.
  const auto fitEdge = [&](ParamPtr& edge, const auto& value, const auto& otherValue) {
    if (value() < minEdge) {
      needed = true;
      const double m2 = roundedMinEdge();
      fitted = (H - 2 * m2) - otherValue() > 0;
      if (fitted) {
        previousLength = Len();
        setValue(edge, m2, 0);
        setValue(s.ctLen, (H - otherValue()) - value(), 0);
        tail(conn, bVerifMasOff, iTyp, s, m, previousLength, precision);
      }
    }
  };
  fitEdge(s.ctLo, Lo, Up);
  fitEdge(s.ctUp, Up, Lo);
  if (!fitted) {
    previousLength = Len();
    // An edge below the minimum with no room to fit it: both offsets take the minimum edge distance. A cleat that
    // still fits keeps its length and upper offset, so a member made lower and brought back gets the cleat it had.
    if (needed) {
      const double m2 = roundedMinEdge();
      setValue(s.ctUp, m2, 0);
      setValue(s.ctLo, m2, 0);
      setValue(s.ctLen, (H - Up()) - Lo(), precision);
    }
    tail(conn, bVerifMasOff, iTyp, s, m, previousLength, precision);
  }
}

}  // namespace tarnovell
