#pragma once
// The picker and dialog host of a command.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {

class COM_INTERFACE ZeLMInteractionService : public virtual com::Object {
 public:
  // Prints the prompt and answers the picked id, 0 when nothing was picked, −1 on Escape (a Long Variant).
  virtual com::Variant PickObject(const std::string& prompt) = 0;
  void PickObject(const std::string& prompt, com::Variant& out) { out = PickObject(prompt); }
  virtual com::Variant Status() = 0;

  // Shows the form modeless and returns at once.
  virtual void ShowDialog(std::shared_ptr<com::Object> form) = 0;
  // Hides the dialog, prints the prompt, lets the user work until Escape, shows the dialog again.
  virtual void HideUntilEscape(std::shared_ptr<com::Object> form, const std::string& prompt, int16_t& asyncMode) = 0;
  // Fills each combo box with the family names of the catalogue group.
  virtual void FillFamilyCombos(const std::vector<std::shared_ptr<com::Object>>& combos,
                                const std::string& group) = 0;
  // Standard plate thicknesses (0-based Variant array) for the unit code.
  virtual com::Variant PlateThicknesses(int32_t unitCode, int32_t flag) = 0;
  // The proposed plate thickness for a web thickness.
  virtual double PlateThicknessFor(double webThickness, int32_t unitCode) = 0;

  void HideDialog(std::shared_ptr<com::Object> f, const std::string& p, int16_t& m) { HideUntilEscape(f, p, m); }
  void HideForDrawing(std::shared_ptr<com::Object> f, const std::string& p, int16_t& m) { HideUntilEscape(f, p, m); }
  void HideDialogWithPrompt(std::shared_ptr<com::Object> f, const std::string& p, int16_t& m) {
    HideUntilEscape(f, p, m);
  }
  void HideDialogForPrompt(std::shared_ptr<com::Object> f, const std::string& p, int16_t& m) {
    HideUntilEscape(f, p, m);
  }
  void PromptHidden(std::shared_ptr<com::Object> f, const std::string& p, int16_t& m) { HideUntilEscape(f, p, m); }
  void FillFamilyList(const std::vector<std::shared_ptr<com::Object>>& c, const std::string& g) {
    FillFamilyCombos(c, g);
  }
  void PlateThicknesses(com::Variant& out, int32_t unitCode, int32_t flag) { out = PlateThicknesses(unitCode, flag); }
  void PlateThicknessList(com::Variant& out, int32_t unitCode, int32_t flag) { PlateThicknesses(out, unitCode, flag); }
  void StandardPlateThicknesses(com::Variant& out, int32_t unitCode, int32_t flag) {
    PlateThicknesses(out, unitCode, flag);
  }
  double DefaultPlateThickness(double web, int32_t unitCode) { return PlateThicknessFor(web, unitCode); }
  double StandardPlateThickness(double web, int32_t unitCode) { return PlateThicknessFor(web, unitCode); }
};

}  // namespace host
