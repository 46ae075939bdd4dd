#pragma once
// A cursor on the host's section catalogue: select a section, then read its catalogue values.
#include <cstdint>
#include <string>
#include <vector>

#include "host/Types.h"

#include "platform/com/Object.h"

namespace host {

class COM_INTERFACE ZeLMSectionCatalogue : public virtual com::Object {
 public:
  // Selects a section by name; an unknown name fails and clears the selection.
  virtual void SelectByName(const std::string& name) = 0;
  // Selects the section of a member or profile part; the entry length becomes its length.
  virtual void SelectByMember(int32_t memberId) = 0;
  // The type code of a named section, leaving the selection alone.
  virtual int16_t SectionTypeOfName(const std::string& name) = 0;

  // Reads of the selection; each fails when nothing is selected.
  virtual int16_t SectionTypeCode() = 0;
  virtual double ScaleFactor() = 0;
  virtual double Height() = 0;
  virtual double Width() = 0;
  virtual double WebThickness() = 0;
  virtual double FlangeThickness() = 0;
  virtual double RootRadius() = 0;
  virtual double OffsetY() = 0;
  virtual double OffsetZ() = 0;
  virtual double DimensionA() = 0;
  virtual double Dimension3() = 0;
  virtual double Dimension5() = 0;
  virtual double LowerExtent() = 0;
  virtual double UpperExtent() = 0;
  virtual double FlangeWidth() = 0;
  virtual double FlangeEdgeDistance() = 0;
  virtual double ChannelWeldOffset() = 0;
  virtual double EntryLength() = 0;
  virtual double ProbeDimension() = 0;

  // Face searches on a member: the points where the line through `point` moved `distance` along `dir` and running
  // along `along` crosses the member's faces are appended to `found`; True when any was found.
  virtual bool FindPointsAtDistance(int32_t memberId, const Vector3& dir, const Vector3& along, const Point3& point,
                                    std::vector<Point3>& found, double distance, int16_t flag) = 0;
  // The same search with the point first and a step length the host may use to refine it.
  virtual bool FindPointsAtDistanceEx(int32_t memberId, const Point3& point, const Vector3& dir,
                                      const Vector3& along, double distance, std::vector<Point3>& found,
                                      double step, int16_t flag) = 0;

  // Other names of the same reads.
  double DimensionH() { return Height(); }
  double SectionHeight() { return Height(); }
  double FirstLegLength() { return Height(); }
  double FirstLeg() { return Height(); }
  double DimensionB() { return Width(); }
  double SectionWidth() { return Width(); }
  double SecondLegLength() { return Width(); }
  double SecondLeg() { return Width(); }
  double CentroidOffsetY() { return OffsetY(); }
  double ReferenceOffsetY() { return OffsetY(); }
  double SectionOffsetY() { return OffsetY(); }
  double CentroidOffsetZ() { return OffsetZ(); }
  double ReferenceOffsetZ() { return OffsetZ(); }
  void LegReferenceA(double& out) { out = OffsetY(); }
  void LegReferenceB(double& out) { out = OffsetZ(); }
};

}  // namespace host
