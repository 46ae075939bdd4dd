// The generation driver: one regeneration session that creates or remaps the connection record, then in each pass
// attaches the three members, fits both secondary beams' ends, makes the chosen cleats, gives them their family and
// hands over to the site-connection stage, repeating while the host asks.
#include <cmath>

#include "common/ConnectionRecord.h"
#include "common/GenerationScope.h"
#include "common/StoredValueChecks.h"
#include "common/geometry/SecondarySides.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMProfileGeometry.h"
#include "host/ZeLMRegenSession.h"
#include "host/ZeLMSectionCatalogue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "tarnovell/bbw/clZELM_ConAngBBW.h"
#include "tarnovell/bbw2/clZELM_ConAngBBW2.h"
#include "tarnovell/commands/ModuleState.h"
#include "common/geometry/vector_helpers.h"

namespace tarnovell {

using com::checked;

namespace {
bool on(const ParamPtr& p) { return p->Value().toBool(); }
}  // namespace

void clZELM_ConAngBBW2::Generate() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  // Cleats a secondary beam no longer holds between its flanges (a stored set copied onto a shallower beam) are
  // refused before anything is built.
  common::RefuseStoredValue(RefusedCleatsOffWeb());
  common::GenerationScope scope;
  scope.session = checked(env.NewRegenSession());
  struct_->AttachRegenSession(scope.session);

  // The first beam's web sides as it stands (`common/geometry/SecondarySides.h`): its left cleat's face, and the
  // second beam's, which follows it across the main beam, the same however the beams were drawn or rolled.
  bool firstSidesTurned = false;
  {
    std::shared_ptr<host::ZeLMProfileGeometry> mainG = checked(env.NewProfileGeometry());
    std::shared_ptr<host::ZeLMProfileGeometry> g1 = checked(env.NewProfileGeometry());
    mainG->Load(MasterID, 0);
    g1->Load(FirstSlaveID, 0);
    const Point3 mainStart = mainG->AxisStart();
    const bool startMeets =
        common::StartMeetsMain(mainStart, geom->VectorBetween(mainStart, mainG->AxisEnd()), g1->AxisStart(),
                               g1->AxisEnd());
    firstSidesTurned = common::SidesTurnedOver(startMeets, common::PointsDown(normalOf(g1->Plane(int16_t{2}))));
  }

  if (env.IsValidId(ConnectId)) ConnectId = checked(checked(gObjDorv)->Project())->MapConnectionId(ConnectId);
  if (env.IsValidId(ConnectId)) scope.session->StartPass(ConnectId);
  if (ConnectId != 0) {
    struct_->SetConnectionPoint(ConnectId, ConnectionPoint);
  } else {
    ConnectId = struct_->CreateConnection(common::kConnectionRecordName, kBBW2TypeKey, ConnectionPoint);
  }
  struct_->SetConnectionMode(ConnectId, 2);
  scope.begun = true;
  if (!scope.session->Begin(ConnectId, kBBW2RegenerationCode)) struct_->SetRepeatRequested(true);

  CleatIds = {0, 0, 0, 0};
  for (;;) {
    scope.session->StartPass(ConnectId);
    struct_->AttachMember(ConnectId, MasterID);
    struct_->AttachMember(ConnectId, FirstSlaveID);
    struct_->AttachMember(ConnectId, SecondSlaveID);

    PrepareProfileTConnect(MasterID, FirstSlaveID, cttxtFitFirstUp->NumericValue(), cttxtFitFirstUpWeb->NumericValue(),
                           cttxtFitFirstUpWebToMain->NumericValue(), cttxtFitFirstLowWeb->NumericValue(),
                           cttxtFitFirstLow->NumericValue());
    PrepareProfileTConnect(MasterID, SecondSlaveID, cttxtFitSecondUp->NumericValue(),
                           cttxtFitSecondUpWeb->NumericValue(), cttxtFitSecondUpWebToMain->NumericValue(),
                           cttxtFitSecondLowWeb->NumericValue(), cttxtFitSecondLow->NumericValue());

    const std::string material = ctcboMaterial->Value().toString();
    struct Cleat {
      const ParamPtr& made;
      int32_t member;
      bool first;
      int16_t slavePosition;
    };
    const int16_t firstLeft = common::SideFace(1, firstSidesTurned);
    // The second beam's left web face on the first's left side.
    const int16_t secondLeft = SodirectSlaveY != 0 ? firstLeft : static_cast<int16_t>(3 - firstLeft);
    const Cleat cleats[4] = {{ctchkFirstSlaveLeft, FirstSlaveID, true, firstLeft},
                             {ctchkFirstSlaveRight, FirstSlaveID, true, static_cast<int16_t>(3 - firstLeft)},
                             {ctchkSecondSlaveLeft, SecondSlaveID, false, secondLeft},
                             {ctchkSecondSlaveRight, SecondSlaveID, false, static_cast<int16_t>(3 - secondLeft)}};
    for (int i = 0; i < 4; ++i) {
      const Cleat& c = cleats[i];
      if (!on(c.made)) continue;
      const std::string name = (c.first ? ctcboFirstProfileType : ctcboSecondProfileType)->Value().toString();
      const ParamPtr& l1 = c.first ? cttxtFirstL1 : cttxtSecondL1;
      const ParamPtr& l2 = c.first ? cttxtFirstL2 : cttxtSecondL2;
      const ParamPtr& r = c.first ? cttxtFirstR : cttxtSecondR;
      const ParamPtr& off = c.first ? cttxtFirstAxisOffset : cttxtSecondAxisOffset;
      CleatIds[static_cast<std::size_t>(i)] =
          CreateCleat(MasterID, c.member, name, 1, 1, c.slavePosition, 1, l1->NumericValue(), l2->NumericValue(),
                      r->NumericValue(), off->NumericValue(), material, i, c.first ? flgAngPlL : flgAngPlR);
      struct_->AddPartToConnection(ConnectId, CleatIds[static_cast<std::size_t>(i)]);
    }

    const std::string family = ctcboProfileFamily->Value().toString();
    if (!family.empty())
      for (int32_t id : CleatIds)
        if (env.IsValidId(id)) struct_->SetPartFamily(id, family);

    std::shared_ptr<host::ZeLMSectionCatalogue> secondCat = checked(env.NewSectionCatalogue());
    std::shared_ptr<host::ZeLMSectionCatalogue> firstCat = checked(env.NewSectionCatalogue());
    // A side without a cleat section has no cleats to bolt; selecting the empty name would fail the whole pass.
    const std::string secondName = ctcboSecondProfileType->Value().toString();
    const std::string firstName = ctcboFirstProfileType->Value().toString();
    if (!secondName.empty()) secondCat->SelectByName(secondName);
    if (!firstName.empty()) firstCat->SelectByName(firstName);

    siteConnection(firstCat, secondCat);

    if (!struct_->RepeatRequested()) break;
    scope.session->RepeatPass();
    struct_->SetRepeatRequested(false);
  }
}

}  // namespace tarnovell
