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
  double LowerExtent() override { return sel().vPY; }
  double UpperExtent() override { return sel().vY; }
  double FlangeWidth() override { return sel().b; }
  double FlangeEdgeDistance() override { return (sel().b - sel().tw) / 2; }
  double ChannelWeldOffset() override { return isChannelLikeCode(sel().typeCode) ? sel().tw : 0.0; }
  double EntryLength() override { sel(); return entryLength_; }
  double ProbeDimension() override { return sel().tf; }

 private:
  const SectionRecord& sel() const;
  Host& host_;
  std::optional<SectionRecord> selected_;
  double entryLength_ = 0;
};

}  // namespace hostsim
