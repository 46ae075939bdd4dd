#pragma once
#include <optional>

#include "host/ZeLMSectionCatalogue.h"
#include "hostsim/SectionTable.h"

namespace hostsim {

class Host;

class ZeLMSectionCatalogueImpl : public host::ZeLMSectionCatalogue {
 public:
  explicit ZeLMSectionCatalogueImpl(Host& host) : host_(host) {}

  void SelectByName(const std::string& name) override;
  void SelectByMember(int32_t memberId) override;
  int16_t SectionTypeOfName(const std::string& name) override;
  int16_t SectionTypeCode() override { return sel().typeCode; }
  double ScaleFactor() override;
  double Height() override { return sel().h; }
  double Width() override { return sel().b; }
  double WebThickness() override { return sel().tw; }
  double FlangeThickness() override { return sel().tf; }
  double RootRadius() override { return sel().r; }
  double OffsetY() override { return sel().offsetY; }
  double OffsetZ() override { return sel().offsetZ; }
  double DimensionA() override;
  double Dimension3() override { return sel().vY; }
  double Dimension5() override { return sel().vPY; }
  // The two extents across y are the structure service's extents by name: in model units, unlike the dimensions
  // above, which are catalogue values for the caller to scale.
  double LowerExtent() override { return sel().vPY * ScaleFactor(); }
  double UpperExtent() override { return sel().vY * ScaleFactor(); }
  double FlangeWidth() override { return sel().b; }
  double FlangeEdgeDistance() override { return (sel().b - sel().tw) / 2; }
  double ChannelWeldOffset() override { return isChannelLikeCode(sel().typeCode) ? sel().tw : 0.0; }
  double EntryLength() override { sel(); return entryLength_; }
  double ProbeDimension() override { return sel().tf; }
  // Defined with the face searches (FaceSearch.cpp).
  bool FindPointsAtDistance(int32_t memberId, const host::Vector3& dir, const host::Vector3& along,
                            const host::Point3& point, std::vector<host::Point3>& found, double distance,
                            int16_t flag) override;
  bool FindPointsAtDistanceEx(int32_t memberId, const host::Point3& point, const host::Vector3& dir,
                              const host::Vector3& along, double distance, std::vector<host::Point3>& found,
                              double step, int16_t flag) override;

 private:
  // The selected section; fails when none is.
  const SectionRecord& sel() const {
    if (!selected_) failNoneSelected();
    return *selected_;
  }
  [[noreturn]] static void failNoneSelected();
  // Selects a record of the table in use: one of the standard catalogue, which never changes while the process
  // lives, is read in place; one of another table, which may change or go, is copied.
  void select(const SectionRecord& record);
  Host& host_;
  const SectionRecord* selected_ = nullptr;
  std::optional<SectionRecord> copy_;
  double entryLength_ = 0;
};

}  // namespace hostsim
