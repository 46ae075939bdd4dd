// The bolting of one angle leg: where its first bolt lies, the group's axis and direction, its two spacing lists
// shaped by the mirror and invert options, the host's group, and the bolt data text written back.
#include <algorithm>

#include "common/geometry/section_codes.h"
#include "common/geometry/vector_helpers.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stif_ang_bfcf/clZELM_ConStifAngBFCF.h"

namespace quistorben {

using com::checked;

int32_t clZELM_ConStifAngBFCF::BoltCleat(int32_t CleatID, const std::vector<int32_t>& PartArray, double& ColLeft,
                                         const std::string& ColMiddle, double& ColRight, double /*RowUp*/,
                                         const std::string& RowMiddle, double RowDown, const BFCFParamPtr& BoltData,
                                         const std::shared_ptr<host::ZeLMBoltDefinition>& BoltObj, double HoleDiam,
                                         int32_t PartIndex, double CleatL1, double /*CleatL2*/, bool BoltUpLeg,
                                         bool ColInvert, bool RowInvert, bool Mirror) {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  if (Mirror) std::swap(ColLeft, ColRight);
  std::shared_ptr<host::ZeLMProfileGeometry> g = checked(env.NewProfileGeometry());
  std::shared_ptr<host::ZeLMSectionCatalogue> cat = checked(env.NewSectionCatalogue());
  g->Load(CleatID, 0);
  cat->SelectByMember(CleatID);
  const int16_t code = cat->SectionTypeCode();
  const bool bent = common::IsBentPlateCode(code);
  const Vector3 n0 = normalOf(g->Plane(0)), n1 = normalOf(g->Plane(1)), n2 = normalOf(g->Plane(2));
  Point3 O{};
  VarToDouble(g->StartPoint(), O);
  Vector3 D{}, N{};
  if (!bent) {
    // The entered distances are measured from the backs of the legs, which the row distances reach from the
    // section's reference line; a rolled angle stands with its heel on its start point, so the bolting starts from
    // the reference line: the start point moved by the section's reference offsets along the part's y and z.
    const double scale = cat->ScaleFactor();
    movePointByVector(O, n1, cat->OffsetY() * scale);
    movePointByVector(O, n2, cat->OffsetZ() * scale);
  }
  if (BoltUpLeg && bent) {
    const double scale = cat->ScaleFactor();
    const double h = cat->Height() * scale, w = cat->Width() * scale;
    movePointByVector(O, n2, -h / 2);
    movePointByVector(O, n0, CleatL1);
    movePointByVector(O, n1, w / 2);
    movePointByVector(O, n1, -ColLeft);
    Vector3 Up{};
    GetVectorForUpLeg(Up, CleatID);
    movePointByVector(O, Up, RowDown);
    D = Up;
    N = FindPerpendicularAtPlane(geom->PlaneThroughPoint(g->StartPoint(), n1), Up);
    if (geom->AngleBetween(n0, N) > Pi / 2) N = negated(N);
  } else if (BoltUpLeg) {
    movePointByVector(O, n0, CleatL1);
    movePointByVector(O, n2, RowDown);
    movePointByVector(O, n0, -ColLeft);
    D = n2;
    N = n1;
  } else if (bent) {
    const double w = cat->Width() * cat->ScaleFactor();
    movePointByVector(O, n1, w / 2);
    movePointByVector(O, n0, RowDown);
    movePointByVector(O, n1, -ColLeft);
    D = n0;
    N = n2;
  } else {
    const double w = cat->Width() * cat->ScaleFactor();
    movePointByVector(O, n1, w);
    movePointByVector(O, n0, CleatL1);
    movePointByVector(O, n1, -RowDown);
    movePointByVector(O, n0, -ColLeft);
    D = negated(n1);
    N = n2;
  }

  std::vector<int32_t> parts{CleatID};
  parts.insert(parts.end(), PartArray.begin(), PartArray.end());

  std::vector<double> rows, columns;
  int16_t rowLast = -1, columnLast = -1;
  {
    std::shared_ptr<host::ZeLMParamValue> parser = checked(env.NewParamValue());
    parser->ParseSpacingList(com::Variant(RowMiddle), rows, rowLast);
    parser->ParseSpacingList(com::Variant(ColMiddle), columns, columnLast);
  }
  if (rows.empty()) rows.push_back(0.0);
  if (columns.empty()) columns.push_back(0.0);
  const auto reverseList = [](std::vector<double>& list, int16_t last) {
    if (last < 0) return;
    std::reverse(list.begin(), list.begin() + std::min<std::size_t>(list.size(), static_cast<std::size_t>(last) + 1));
  };
  if (Mirror) reverseList(columns, columnLast);
  if (ColInvert) reverseList(columns, columnLast);
  if (RowInvert) reverseList(rows, rowLast);

  LastBoltOrigin = O;
  const int32_t group = struct_->CreateBoltGroup(BoltObj, parts, rows, columns, rowLast, columnLast, O, N, D,
                                                 ConnectID, 3, 0.0, 0.0, HoleDiam, PartIndex);
  BoltData->Text(com::Variant(struct_->BoltDataText(group)));
  vMHolNormal = N;
  vMHolDirect = D;
  FirstColumnDistance = columns[0];
  return group;
}

}  // namespace quistorben
