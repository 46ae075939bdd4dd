/*
 * Reduces four points and two tangents to one opening angle, with the host geometry service
 * measuring the angles and the turns made on local copies.
 */
#include "tarnovell/geometry/curved_cleats.h"

#include <cmath>

#include "host/ZeLMGeometryService.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

double CountOptimalAngle(host::ZeLMGeometryService& geom, const host::Point3& MP1, const host::Point3& SP1,
                         const host::Point3& MP2, const host::Point3& SP2, const host::Vector3& TanM,
                         const host::Vector3& TanS, double tolerance) {
  const double halfPi = 2.0 * std::atan(1.0);
  host::Vector3 tS = TanS;
  const host::Vector3 cS = geom.VectorBetween(SP1, SP2);
  // A tangent over a right angle from its chord points backwards; unturned, an angle of 10 degrees
  // would be measured as 170.
  if (geom.AngleBetween(tS, cS) > halfPi) invertVector(tS);
  host::Vector3 tM = TanM;
  const host::Vector3 cM = geom.VectorBetween(MP1, MP2);
  if (geom.AngleBetween(tM, cM) > halfPi) invertVector(tM);
  const double a1 = geom.AngleBetween(tS, tM);
  const double a2 = geom.AngleBetween(tS, cM);
  const host::Vector3 W = a2 < a1 ? cM : tM;
  const double b1 = geom.AngleBetween(W, tS);
  const double b2 = geom.AngleBetween(W, cS);
  // With b1 0.50 and b2 0.55, a tolerance of 0.1 returns 0.55, while 0 returns 0.50.
  return b2 - b1 >= tolerance ? b1 : b2;
}

}  // namespace tarnovell
