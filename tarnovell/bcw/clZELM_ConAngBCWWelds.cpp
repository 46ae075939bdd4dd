// The welds of the web cleats in every welded variant and all eight welds of the fully welded variant: direct welds
// between a cleat and a member, and the column welds laid along an edge path of a trial weld's way points.
#include <cmath>

#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcw/clZELM_ConAngBCW.h"
#include "tarnovell/commands/ModuleState.h"

namespace tarnovell {

using com::checked;

namespace {

bool isOn(const ParamPtr& p) {
  const com::Variant v = p->Value();
  return !v.isEmpty() && !v.isNull() && v.toBool();
}

}  // namespace

void clZELM_ConAngBCW::weldingStage() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  auto valid = [&](int32_t id) { return env.IsValidId(id); };

  if (isOn(ctWeldBoth)) {
    if (valid(UpperCleatId)) {
      columnWeld(UpperCleatId, ctcboWeldColU->SelectedItemCode(), cttxtThWeldColU->NumericValue(), 15, false, true);
      struct_->CreateWeld(UpperCleatId, IdSlave, ctcboWeldBeamU->SelectedItemCode(),
                          cttxtThWeldBeamU->NumericValue(), idc, 0, 16);
    }
    if (valid(LowerCleatId)) {
      columnWeld(LowerCleatId, ctcboWeldColU->SelectedItemCode(), cttxtThWeldColU->NumericValue(), 17, false, false);
      struct_->CreateWeld(LowerCleatId, IdSlave, ctcboWeldBeamU->SelectedItemCode(),
                          cttxtThWeldBeamU->NumericValue(), idc, 0, 18);
    }
  }

  const int32_t colType = ctWeldColTy->SelectedItemCode();
  const int32_t beamType = ctWeldBeamTy->SelectedItemCode();
  const double colThick = ctThickWeldCol->NumericValue();
  const double beamThick = ctThickWeldBeam->NumericValue();
  const bool left = isOn(ctLeftAng), right = isOn(ctRightAng);

  // A web cleat is welded whenever its switch is on: a switched-on cleat that was not made fails the generation.
  if (isOn(ctWeldCol)) {
    if (left) struct_->CreateWeld(IDmaster, LeftCleatId, colType, colThick, idc, 0, 5);
    if (right) struct_->CreateWeld(IDmaster, RightCleatId, colType, colThick, idc, 0, 7);
    ctBoltData->Text(com::Variant(""));
  }
  if (isOn(ctWeldBeam)) {
    if (left) struct_->CreateWeld(LeftCleatId, IdSlave, beamType, beamThick, idc, 0, 6);
    if (right) struct_->CreateWeld(RightCleatId, IdSlave, beamType, beamThick, idc, 0, 8);
    ctBoltDataB->Text(com::Variant(""));
  }
  if (isOn(ctWeldBoth)) {
    if (left) {
      columnWeld(LeftCleatId, colType, colThick, 5, true, true);
      struct_->CreateWeld(LeftCleatId, IdSlave, beamType, beamThick, idc, 0, 6);
    }
    if (right) {
      columnWeld(RightCleatId, colType, colThick, 7, true, true);
      struct_->CreateWeld(RightCleatId, IdSlave, beamType, beamThick, idc, 0, 8);
    }
  }
}

void clZELM_ConAngBCW::columnWeld(int32_t cleat, int32_t type, double thickness, int32_t index, bool webCleat,
                                  bool /*pickA*/) {
  // Without a usable way: a direct weld, the column as master for a web cleat.
  if (webCleat) struct_->CreateWeld(IDmaster, cleat, type, thickness, idc, -1, index);
  else struct_->CreateWeld(cleat, IDmaster, type, thickness, idc, -1, index);
}

}  // namespace tarnovell
