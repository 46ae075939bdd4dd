// Picking and read-back of the pinned connection's column and beam.
#include "common/FailureWords.h"
#include "common/geometry/section_codes.h"
#include "tarnovell/bcpin/clTarnovellBCPin_Accessor.h"

#include <cmath>

#include "common/SelectedConnection.h"
#include "common/frmErrors.h"
#include "common/frmStrings.h"
#include "common/geometry/AttributeAccess.h"
#include "common/geometry/attribute_keys.h"
#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/PvexPreferenceGroup.h"
#include "host/PvexPreferences.h"
#include "host/PvexSelectionSet.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMGeometryService.h"
#include "host/ZeLMInteractionService.h"
#include "host/ZeLMMdlObject.h"
#include "host/ZeLMPartGeometry.h"
#include "host/ZeLMProfileShape.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZelkEntity.h"
#include "platform/com/ComError.h"
#include "tarnovell/bcpin/clZELM_TarnovellBCPin.h"
#include "tarnovell/commands/AccessorDrivers.h"
#include "tarnovell/commands/ConnectionTypeTable.h"
#include "tarnovell/commands/ModuleState.h"
#include "tarnovell/commands/Start.h"

namespace tarnovell {

using com::checked;

namespace {

bool pinColumnCode(int32_t c) {
  return (c >= 10 && c <= 15) || (c >= 20 && c <= 25) || c == 30 || c == 31 || c == 35 || c == 37 || c == 38 ||
         c == 39 || c == 40 || c == 42 || c == 45 || c == 47;
}
bool pinBeamCode(int32_t c) { return pinColumnCode(c) || common::IsRolledAngleCode(c) || c == 6 || c == 8 || c == 9; }
bool builtUpKind(int32_t k) { return k >= 2 && k <= 5; }
bool compoundKind(int32_t k) { return (k >= 6 && k <= 15) || k == 20 || k == 21; }

void sendCriteriaText() {
  common::frmErrors& errors = *common::frmErrors::instance();
  errors.SendStr(errors.errorRecord(1)->Description);
}

}  // namespace

clTarnovellBCPin_Accessor::clTarnovellBCPin_Accessor() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  gPicker = env.NewInteractionService();
  geom_ = env.NewGeometryService();
  Pi = 4.0 * std::atan(1.0);
}

clTarnovellBCPin_Accessor::~clTarnovellBCPin_Accessor() { gPicker.reset(); }

bool clTarnovellBCPin_Accessor::openDialog() {
  return Start::accessor_drivers::openDialog(ConnectionType::BCPin, shared_from_this());
}

void clTarnovellBCPin_Accessor::Start() {
  host::ZeLMServiceFactory& env = *checked(gMacroEnv);
  std::shared_ptr<host::ZeLMPartGeometry> A = checked(env.NewPartGeometry());
  std::shared_ptr<host::ZeLMPartGeometry> B = checked(env.NewPartGeometry());
  gPicking = -1;
  Start::accessor_drivers::commandOptionOff();
  // The command's undo group is open already (the macro or the Create driver opened it): one command, one group.
  com::ResumeNext rn;
  std::shared_ptr<host::ZeLMProfileShape> shape;
  rn.get(shape, [&] { return env.NewProfileShape(); });
  std::shared_ptr<common::frmStrings> strings = common::frmStrings::NewInstance();

  auto escape = [&](bool columnPicked) {
    if (columnPicked) rn([] { checked(gFirstPick)->Highlight(0); });
    rn([] { Start::EndTarnovellBCPin(); });
    gMultiCopyActive = 0;
  };
  auto pick = [&](const std::string& prompt) { return Start::accessor_drivers::pickOrEnd(rn, prompt); };

  // A member picked until it qualifies: a profile of an accepted section (the beam neither bent nor the column
  // itself), or any built-up or compound member. Escape ends the command; false then.
  struct Member {
    const char* label;
    int32_t& id;
    std::shared_ptr<host::ZelkEntity>& entity;
    int16_t& isPRS;
    int16_t& isProComp;
    bool (*acceptedCode)(int32_t);
    bool beam;
  };
  const auto pickMember = [&](const Member& m) {
    const std::string prompt = strings->text(m.label);
    for (;;) {
      const int32_t id = pick(prompt);
      if (id == 0 || (m.beam && id == MasterID)) continue;
      if (id == -1) {
        escape(m.beam);
        return false;
      }
      m.id = id;
      bool accepted = false;
      rn([&] {
        m.entity = checked(gActiveDoc)->ObjectFromId(id);
        auto object = std::dynamic_pointer_cast<host::ZeLMMdlObject>(m.entity);
        int32_t owner = 0;
        const int32_t k = A->LoadMember(checked(object)->ObjectId(), owner);
        if (k == 0) {
          if (!m.beam) {
            m.isPRS = 0;
            m.isProComp = 0;
          }
          if (object->ClassName() != "ZeLMMdlProfile") {
            m.entity->Highlight(0);
            return;
          }
          if (m.beam && checked(shape)->IsBent(object->ObjectId()) != 0) return;
          B->BindId(m.id, 0);
          if (!m.acceptedCode(B->SectionTypeCode())) {
            sendCriteriaText();
            return;
          }
          m.entity->Highlight(-1);
          accepted = true;
        } else if (builtUpKind(k)) {
          m.isPRS = -1;
          accepted = true;
        } else if (compoundKind(k)) {
          m.isProComp = -1;
          accepted = true;
        }
      });
      if (accepted) return true;
    }
  };
  if (!pickMember({"lblComLineColumn", MasterID, gFirstPick, MasterIsPRS, MasterIsProComp, pinColumnCode, false}))
    return;
  if (!pickMember({"lblComLineBeam", SlaveID, gSecondPick, SlaveIsPRS, SlaveIsProComp, pinBeamCode, true})) return;
  if (MasterID != -1) rn([] { checked(gFirstPick)->Highlight(0); });
  if (SlaveID != -1) rn([] { checked(gSecondPick)->Highlight(0); });
  if (gMultiCopyActive != 0) return;
  common::NoteCommandMembers({MasterID, SlaveID});

  // A host failure inside the qualification is a refusal: the members were not shown to qualify.
  int16_t qualified = 0;
  if (!rn.get(qualified, [&] { return PreGenerate(); })) qualified = 0;
  if (qualified == 0) {
    rn([] { sendCriteriaText(); });
    rn([] { Start::EndTarnovellBCPin(); });
    return;
  }
  gPicking = 0;
  bool opened = false;
  rn([&] { opened = openDialog(); });
  // A synchronous command's dialog has closed by now; an asynchronous one ends when its dialog does, unless none
  // opened. The End procedure closes the command's one undo group.
  if (gAMacroMode == 0 || !opened) rn([] { Start::EndTarnovellBCPin(); });
}

void clTarnovellBCPin_Accessor::Modify() {
  std::shared_ptr<host::PvexSelectionSet> selection = checked(gActiveDoc)->PickFirstSelection();
  std::shared_ptr<host::ZeLMMdlObject> item;
  {
    // The count is tested before any item is read: an empty selection is no failure, only nothing to modify.
    com::ResumeNext rn;
    int32_t count = 0;
    rn.get(count, [&] { return checked(selection)->Count(); });
    if (count == 0) return;
    if (!rn.get(item, [&] { return selection->Item(1); }) || !item || item->ClassName() != "ZeLMMdlConnection")
      return;
  }
  ConnectId = item->ObjectId();
  // A connection of another type is not rebuilt with this type's parts: it is refused as an unusable selection is.
  if (!checked(gMacroEnv)->IsValidId(ConnectId) || !common::ConnectionIsOfType(ConnectId, kBCPinTypeKey)) return;
  selection->Clear();
  if (!GetData(ConnectId)) return;
  if (Start::accessor_drivers::qualifiesOrFails(*this))
    openDialog();
  else
    sendCriteriaText();
}

bool clTarnovellBCPin_Accessor::GetData(int32_t& idc) {
  try {
    std::shared_ptr<host::ZeLMPartGeometry> reader = checked(checked(gMacroEnv)->NewPartGeometry());
    AttributeAccess a = AttributeAccess::open(*checked(gProfileDB), ObjectKindCode::Connection, idc);
    AttributeGroup g = a.group(keys::ZELM_CONNECTION_A_PARTS);
    reader->SetConnection(idc);
    // The members were attached column first, beam second; the first later entry of another member is the beam.
    for (int32_t i = 0; MasterID == 0 || SlaveID == 0; ++i) {
      reader->BindId(g.getId(keys::ZELM_CONNECTION_P_ASSIGNED, i), 0);
      const int32_t member = reader->MemberId();
      if (MasterID == 0) MasterID = member;
      if (MasterID != member) SlaveID = member;
    }
    a.close();
    return true;
  } catch (...) {
    return false;
  }
}

host::Point3 clTarnovellBCPin_Accessor::GetMiddlePoint(const host::Point3& a, const host::Point3& b) {
  return {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
}

}  // namespace tarnovell
