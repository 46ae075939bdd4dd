#pragma once
// The recalculator of the parameters that depend on member sizes: after a member received another section it brings
// the cleat's offsets and length, the axis offset, both bolt groups and (beam to beam) the cleat's offsets on the
// main member in line with the new heights. One implementation serves four connection kinds; each connection class
// hands over its own members through the small interface of its kind, under its own names.
#include <cstdint>
#include <memory>
#include <string>

#include "host/ZeLMParamValue.h"

namespace host {
class PvexDocument;
class ZeLMConnectionUtils;
class ZeLMDefaultsService;
class ZeLMStructureService;
}  // namespace host

namespace tarnovell {

using ParamPtr = std::shared_ptr<host::ZeLMParamValue>;

// The service objects of a connection (`struct`, `utils`, `DefServ`).
struct NDSServices {
  std::shared_ptr<host::ZeLMStructureService> struct_;
  std::shared_ptr<host::ZeLMConnectionUtils> utils;
  std::shared_ptr<host::ZeLMDefaultsService> DefServ;
};

// Any connection the recalculator serves.
class NDSConnection {
 public:
  virtual ~NDSConnection() = default;
  virtual NDSServices NDSServiceObjects() = 0;
};

// The interface of one kind: the connection hands over its members under the kind's own names.
template <class Members>
class NDSConnectionOf : public virtual NDSConnection {
 public:
  virtual Members NDSMembers() = 0;
};

// Kind 1, beam to column flange.
struct NDSMembersBCF {
  int32_t IdSlave = 0;
  double dH2 = 0;
  ParamPtr ctUpOff, ctLowOff, ctLenFlAng, ctDistAxes;
  ParamPtr ctDistRowsWAng, ctDistRowBWAng, ctDistRowTWAng, ctNumRowsWAng;
  ParamPtr ctDistRowsW, ctDistRowEdgeTW, ctDistRowEdgeBW, ctNumRowsW;
};
using NDSConnectionBCF = NDSConnectionOf<NDSMembersBCF>;

// Kind 2, beam to column web.
struct NDSMembersBCW {
  int32_t IdSlave = 0;
  double dH2 = 0;
  ParamPtr ctUpOff, ctLowOff, ctLenAng, ctDistAxes;
  ParamPtr ctDistRows, ctDistRowEdgeT, ctDistRowEdgeB, ctNumRows;
  ParamPtr ctDistRowsB, ctDistRowEdgeTB, ctDistRowEdgeBB, ctNumRowsB;
};
using NDSConnectionBCW = NDSConnectionOf<NDSMembersBCW>;

// Kind 3, beam to beam web.
struct NDSMembersBBW {
  int32_t IdSlave = 0;
  double dHS = 0;
  ParamPtr ctSecUpOff, ctSecLowOff, ctLenAng, ctDistAxes;
  ParamPtr ctDistRowsM, ctDistRowEdgeTM, ctDistRowEdgeBM, ctNumRowsM;
  ParamPtr ctDistRows, ctDistRowEdgeT, ctDistRowEdgeB, ctNumRows;
  ParamPtr ctMainUpOff, ctMainLowOff;
  int32_t IDmaster = 0;
  double dHM = 0;
  double dOf = 0;
};
using NDSConnectionBBW = NDSConnectionOf<NDSMembersBBW>;

// Kind 4, two secondary beams to a beam web: the members of the side being recalculated.
struct NDSMembersBBW2 {
  int32_t IDS = 0;
  double dHS = 0;
  ParamPtr ctSecUp, ctSecLo, ctLen, ctAxisOf;
  ParamPtr ctMM, ctML, ctMR, ctMN;
  ParamPtr ctSM, ctSL, ctSR, ctSN;
  ParamPtr ctMainUp, ctMainLo;
  int32_t MasterID = 0;
  double dHM = 0;
  double dOf = 0;
};
using NDSConnectionBBW2 = NDSConnectionOf<NDSMembersBBW2>;

class clZELM_NDS {
 public:
  // Keeps the display precisions of the drawing's unit system ("MEASUREMENT": metric 0 and 1, imperial 2 and 2).
  explicit clZELM_NDS(host::PvexDocument& doc);

  // Flange thickness, root radius and web thickness of the member, each times its scale factor. Continues past
  // failures: an output whose read failed stays as it was; an unreadable scale factor counts as 0.
  void NDSGetProfData(NDSConnection& conn, int32_t id, double& dFlTh, double& dRa, double& dWeb);

  // The whole recalculation of one secondary side: the lower offset takes the change, written as the dialog shows it
  // (`DerivedLengthAsShown`), so that a beam brought back gets the figure the dialog stored (3.91 in inches, not
  // 3.911). Stops at the first failure, which passes to the caller; values
  // already set stay set. A member the connection does not offer for kind iTyp (or a kind other than 1-4) is left
  // unset by the reading step, and its first use fails (error 91).
  void NDSRecalcCtrl(NDSConnection& conn, bool bVerifMasOff, int16_t iTyp);

  // Whether the cleat of one secondary side, its length where its axis offset places it on the secondary member as
  // it is now, stands at least the flange thickness and root radius clear of both flanges: a cleat the recalculation
  // need not fit. Reads as NDSRecalcCtrl does and fails where it would; sets nothing.
  bool CleatStandsClear(NDSConnection& conn, int16_t iTyp);

  // The cleat's offsets on the main member (kinds 3 and 4; other kinds set nothing). Continues past failures.
  void NDSVerifMasterOffsets(NDSConnection& conn, int32_t& idMaster, ParamPtr& ctMainUp, ParamPtr& ctMainLo,
                             double& dHM, double& dLen, double& dAxOf, double& dOf, int16_t& iTyp);
  // The axis offset. Continues past failures.
  void NDSVerifAxisOffsets(ParamPtr& ctAx, double& dH, double& dLen, double& dUp, double& dLo, double& dOf,
                           int16_t& iTyp);

  // The recalculator's roles, filled from the interface of the kind.
  struct SlaveParams {
    int32_t id = 0;
    double height = 0;
    ParamPtr ctUp, ctLo, ctLen, ctAx;
    ParamPtr ctBoltMM, ctBoltML, ctBoltMR, ctBoltMN;
    ParamPtr ctBoltSM, ctBoltSL, ctBoltSR, ctBoltSN;
  };
  struct MasterParams {
    int32_t id = 0;
    double dHM = 0;
    ParamPtr ctMainUp, ctMainLo;
    double dOf = 0;
  };
  // Continue past failures: what cannot be read stays as it was.
  void NDSGetSlaveParams(NDSConnection& conn, SlaveParams& out, int16_t iTyp);
  // Kinds 3 and 4 only; other kinds read nothing.
  void NDSGetMasterParams(NDSConnection& conn, MasterParams& out, int16_t iTyp);

  // Steps of kind-4 recalculations on this object (0 when created) and the pair of lengths kept by the first.
  int16_t State() const { return state_; }
  double KeptLength() const { return keptLength_; }
  double KeptPreviousLength() const { return keptPrevious_; }
  int16_t Precision1() const { return precision1_; }
  int16_t Precision2() const { return precision2_; }

 private:
  void tail(NDSConnection& conn, bool bVerifMasOff, int16_t iTyp, SlaveParams& s, MasterParams& m,
            double& previousLength, int16_t& precision);

  int16_t state_ = 0;
  double keptLength_ = 0;
  double keptPrevious_ = 0;
  int16_t precision1_ = 0;
  int16_t precision2_ = 0;
  bool inches_ = false;
};

}  // namespace tarnovell
