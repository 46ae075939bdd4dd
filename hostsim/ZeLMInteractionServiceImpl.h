#pragma once
#include "host/ZeLMInteractionService.h"

namespace hostsim {

class Host;

// Picks come from the host's pick queue; the dialog operations are kept simple here.
class ZeLMInteractionServiceImpl : public host::ZeLMInteractionService {
 public:
  explicit ZeLMInteractionServiceImpl(Host* host) : host_(host) {}
  com::Variant PickObject(const std::string& prompt) override;
  com::Variant Status() override { return com::Variant(status_); }
  void ShowDialog(std::shared_ptr<com::Object> form) override;
  void HideUntilEscape(std::shared_ptr<com::Object> form, const std::string& prompt, int16_t& asyncMode) override;
  void FillFamilyCombos(const std::vector<std::shared_ptr<com::Object>>& combos, const std::string& group) override;
  com::Variant PlateThicknesses(int32_t unitCode, int32_t flag) override;
  double PlateThicknessFor(double webThickness, int32_t unitCode) override;
  using host::ZeLMInteractionService::PickObject;
  using host::ZeLMInteractionService::PlateThicknesses;

 private:
  Host* host_;
  int32_t status_ = 0;  // the last pick answer
};

}  // namespace hostsim
