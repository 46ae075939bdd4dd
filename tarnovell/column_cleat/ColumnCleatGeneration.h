#pragma once
// What the generators of the one-sided column-cleat types (beam to column web, beam to column flange) share.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/Types.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMRegenSession.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/commands/ColumnCleatValues.h"

namespace tarnovell::column_cleat {

// A leg's slot length and rotation: both 0 unless its slotted-hole option is on.
struct Slot {
  double length = 0, rotation = 0;
};
inline Slot SlotOf(const std::shared_ptr<host::ZeLMParamValue>& option,
                   const std::shared_ptr<host::ZeLMParamValue>& length,
                   const std::shared_ptr<host::ZeLMParamValue>& rotation) {
  Slot s;
  if (CleatFlagOn(option)) {
    s.length = length->NumericValue();
    s.rotation = rotation->NumericValue();
  }
  return s;
}

// The regeneration of a record: begun (a refused Begin runs the pass once more), then the pass run again as long as
// the host asks for it.
template <class Pass>
void RunPasses(host::ZeLMRegenSession& session, host::ZeLMStructureService& structure, int32_t idc, int32_t code,
               Pass&& pass) {
  if (!session.Begin(idc, code)) structure.SetRepeatRequested(true);
  for (;;) {
    pass();
    if (!structure.RepeatRequested()) break;
    session.RepeatPass();
    structure.SetRepeatRequested(false);
  }
}

// The beam as it meets the column: its section's height and width (scaled, also given to `height` and `width`, the
// sizes when nothing is skewed) and the points where the two bodies meet, read past failures (a failed read leaves
// its value as it was); `column` stays bound for the caller's directions at those points.
struct BeamAtColumn {
  double height = 0, width = 0;
  std::vector<host::Point3> points;
  std::shared_ptr<host::ZeLMPartGeometry> column;
};
BeamAtColumn ReadBeamAtColumn(com::ResumeNext& rn, int32_t column, int32_t beam, double& height, double& width);

// A cleat part as its leg bolting reads it, past failures (a failed read leaves its value as it was): its section's
// type code (41 or 43: a bent plate, H its thickness and B its width; else an angle, H and B its legs), H and B
// scaled, its start point and the normals of its planes 0, 1 and 2.
struct CleatFrame {
  int16_t code = 0;
  bool plate = false;
  double H = 0, B = 0;
  host::Point3 S{};
  host::Vector3 N0{}, N1{}, N2{};
};
CleatFrame ReadCleatFrame(com::ResumeNext& rn, int32_t cleat);

// Where a qualification keeps a member's frame: its axes, origin, far end and length, and the planes through its
// origin square to each axis.
struct MemberFrameOut {
  host::Vector3 &X, &Y, &Z;
  host::Point3 &origin, &end;
  double& length;
  host::Plane4 &planeX, &planeY, &planeZ;
};
// The member's frame from its coordinate system (axes X, Y, Z, then the origin).
void ReadMemberFrame(host::ZeLMStructureService& structure, host::ZeLMGeometryService& geom, int32_t member,
                     const host::Axes4x3& axes, MemberFrameOut out);

// -1 when the secondary member's start is the end at the main member, else 0: the end whose direction from the
// main member's origin lies nearer its X axis, or, where both lie alike, the end farther from the main member's
// far end along it.
int16_t SecondaryStartsAtMain(host::ZeLMGeometryService& geom, const host::Point3& mainOrigin,
                              const host::Point3& mainEnd, const host::Vector3& mainX, const host::Point3& secOrigin,
                              const host::Point3& secEnd);

// A beam whose end does not meet the column (beside or above it, past its end, stopping far short of it): the reason
// on the command line (`common::NotMeetingText`), then the criteria text as for any pair that does not qualify; the
// check's result 1.
int16_t RefuseBeamNotMeetingColumn();

// The positions a column-cleat dialog shows beside the row and column edges, measured from the beam's top (the web
// cleats' rows, by the cleat's place along the beam's depth) or from its side (the flange cleats', the cleat centred
// on the beam's width): each pair is (position, the edge it is measured with).
using ParamRef = std::shared_ptr<host::ZeLMParamValue>;
struct ShownPositions {
  ParamRef webSection, webLength, axisDistance, flangeSection, flangeLength;
  std::pair<ParamRef, ParamRef> web[2], flange[2];
};
// Works them out from the edges and the beam's depth and width where it meets the column, as the dialog does when
// it opens, and writes them at the drawing's display precision.
void SettleShownPositions(double beamDepth, double beamWidth, const ShownPositions& p);

}  // namespace tarnovell::column_cleat
