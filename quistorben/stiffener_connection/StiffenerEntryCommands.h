#pragma once
// The entry commands every stiffener connection class shares, written once on the class's own members (CRTP):
//
//   class clZELM_ConStifAngXyz : public StiffenerConnection, public StiffenerEntryCommands<clZELM_ConStifAngXyz> {
//     friend class StiffenerEntryCommands<clZELM_ConStifAngXyz>;
//     ...
//   };
//
// C needs the members param, pparam, utils, struct_, DefServ, Generate() and refuseUnusableStoredValues(), and
// the hooks takeStoredBoltData() (the stored bolt data into the bolt sets) and savedBoltSets() (the bolt sets Apply
// saves as the defaults, each with its group index). Where C differs it hides a hook of the base: recordId() (the
// member that holds the connection's id, idc by default) and generateForDialog() (a Generate that reports failure
// by its result rather than by throwing).
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/GenerationScope.h"
#include "common/frmErrors.h"
#include "host/DorvApplication.h"
#include "host/DorvProject.h"
#include "host/PvexDocument.h"
#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMErrorRecord.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMRegenSession.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "platform/com/ComError.h"
#include "platform/com/Variant.h"
#include "quistorben/commands/ModuleState.h"
#include "quistorben/stiffener_connection/UprightMemberFrames.h"

// The services every stiffener connection class holds beside those its entry commands use.
namespace host {
class ZeLMGeometryService;
class ZeLMInteractionService;
}  // namespace host

namespace quistorben {

// The stored bolt data text when it names bolt data. A bolt group the site option does not make stores the number 0
// (or nothing): that names no bolt data and the host would refuse it, so such a set keeps the bolt data it has (it
// bolts nothing anyway).
inline std::optional<std::string> NamedBoltData(const com::Variant& stored) {
  if (stored.isEmpty() || stored.isNull()) return std::nullopt;
  std::string text = stored.toString();
  if (text.empty() || text == "0") return std::nullopt;
  return text;
}

template <class C>
class StiffenerEntryCommands {
 protected:
  using BoltSets = std::vector<std::pair<std::shared_ptr<host::ZeLMBoltDefinition>, int16_t>>;

  // Makes the class's host services from the command's service factory (the interaction service where the class
  // holds one) and attaches the type's stored defaults (`defaultsKey`, `boltSetCount` bolt sets) to the dialog's set.
  void makeServices(const char* defaultsKey, int32_t boltSetCount) {
    C& c = self();
    host::ZeLMServiceFactory& env = *com::checked(gMacroEnv);
    c.param = com::checked(env.NewFormParamSet());
    c.pparam = com::checked(env.NewParamSet());
    c.struct_ = com::checked(env.NewStructureService());
    c.geom = UprightFramesOf(com::checked(env.NewGeometryService()), c.IDmaster);
    if constexpr (requires { c.interf; }) c.interf = com::checked(env.NewInteractionService());
    c.utils = com::checked(env.NewConnectionUtils());
    c.DefServ = com::checked(env.NewDefaultsService());
    c.DefServ->InitForType(defaultsKey, boltSetCount, c.struct_);
    c.param->AttachDefaults(c.DefServ, gEditExisting);
  }

  // Reads (dir −1) or writes (dir 0) the dialog's set or the dialog-less set with connection `id`; the set the host
  // hands back takes the place of the one handed in.
  void exchange(int32_t id, int16_t dir, bool dialogSet) {
    C& c = self();
    com::ObjectPtr set = dialogSet ? com::ObjectPtr(c.param) : com::ObjectPtr(c.pparam);
    com::ObjectPtr back = com::checked(c.utils)->ExchangeParameters(id, set, dir);
    if (dialogSet) {
      if (auto p = std::dynamic_pointer_cast<host::ZeLMFormParamSet>(back)) c.param = p;
    } else if (auto p = std::dynamic_pointer_cast<host::ZeLMParamSet>(back)) {
      c.pparam = p;
    }
  }

  // The member holding the connection's id.
  int32_t& recordId() { return self().idc; }

  // The bolt set's bolt data from the stored text when that names bolt data.
  void takeNamedBoltData(const std::shared_ptr<host::ZeLMParamValue>& stored,
                         const std::shared_ptr<host::ZeLMBoltDefinition>& set) {
    if (auto text = NamedBoltData(stored->Value())) set->BoltDataId(self().struct_->BoltDataId(*text));
  }

  // The dialog-less commands' tail: generation, then the parameters stored with the record and the record finished.
  void generateAndStore() {
    C& c = self();
    c.Generate();
    // A type whose dialog shows values worked out from the members brings them in line with the members it was
    // built on, so that the dialog opening on it afterwards finds nothing to change.
    if constexpr (requires { c.settleShownValues(); }) c.settleShownValues();
    exchange(c.recordId(), 0, false);
    c.struct_->FinishConnection(c.recordId());
  }

  // Copy: the parameters of connection `updateIdCon` (when not 0), checked, with its bolts; then generated.
  void copyFrom(int32_t updateIdCon) {
    C& c = self();
    if (updateIdCon != 0) {
      exchange(updateIdCon, -1, false);
      c.refuseUnusableStoredValues();
      // The copy bolts with its source's bolts, as Update and multiple copy do: a copy whose bolts differ from its
      // source's would be a wrong model.
      c.takeStoredBoltData();
    }
    c.pparam->PrepareCopy(0);
    if (c.beforeGenerate) c.beforeGenerate();
    c.generateAndStore();
  }

  // Update (regenerate = true) and multiple copy: the stored parameters, checked, with their bolts; the command's
  // rule runs before the generation; multiple copy builds a new record.
  void fromStored(bool regenerate) {
    C& c = self();
    exchange(c.recordId(), -1, false);
    c.refuseUnusableStoredValues();
    c.takeStoredBoltData();
    if (!regenerate) c.recordId() = 0;
    if (c.beforeGenerate) c.beforeGenerate();
    c.generateAndStore();
  }

  // Opens the generation's regeneration session in `scope` for the record (remapped; made under `recordName` and
  // `typeKey` when it does not exist) with the connection-type `code`, and finds the connection's origin.
  void beginRegeneration(common::GenerationScope& scope, const char* recordName, const char* typeKey, int32_t code) {
    C& c = self();
    host::ZeLMServiceFactory& env = *com::checked(gMacroEnv);
    scope.session = com::checked(env.NewRegenSession());
    c.struct_->AttachRegenSession(scope.session);
    if (env.IsValidId(c.idc)) c.idc = com::checked(com::checked(gObjDorv)->Project())->MapConnectionId(c.idc);
    // An existing record starts from its members' design: what an earlier generation made goes before the session
    // begins, so Apply twice or Update leaves one of each part, bolt group and weld.
    if (env.IsValidId(c.idc)) scope.session->StartPass(c.idc);

    c.utils->ConnectionOrigin(c.IDmaster, c.IdSlave, 2, c.OriPnt, 2);
    // A record that no longer exists (mapped to −1) is made again, as one that never existed is.
    if (!env.IsValidId(c.idc)) c.idc = c.struct_->CreateConnection(recordName, typeKey, c.OriPnt);
    scope.begun = true;
    if (!scope.session->Begin(c.idc, code)) c.struct_->SetRepeatRequested(true);
  }

  // The start of one generation pass: what the record held goes, and both members are attached to it again.
  void startPass(common::GenerationScope& scope) {
    C& c = self();
    scope.session->StartPass(c.idc);
    c.idc = c.struct_->AttachMember(c.idc, c.IDmaster);
    c.idc = c.struct_->AttachMember(c.idc, c.IdSlave);
  }

  // A generation for Apply and OK: true when it built the connection; a failure is kept in `failure`.
  bool generateForDialog(com::ResumeNext& /*rn*/, std::optional<com::ComError>& failure) {
    try {
      self().Generate();
      return true;
    } catch (...) {
      failure = com::ComError::fromException(std::current_exception());
      return false;
    }
  }

  // Apply and OK: validated values generated, stored with the connection, saved as the type's defaults with the
  // bolt sets, the record finished; `redraw` for Apply. True when the connection was built.
  bool applyOrOk(bool redraw) {
    C& c = self();
    std::optional<com::ComError> failure;
    bool built = false;
    {
      com::ResumeNext rn;
      bool valid = false;
      rn.get(valid, [&] { return com::checked(c.param)->Validate(-1); });
      if (!valid) {
        rn([] {
          auto errors = common::frmErrors::instance();
          errors->SendStr(errors->errorRecord(3)->Description);
        });
        return false;
      }
      rn([&] { c.param->TransferValues(-1); });
      built = c.generateForDialog(rn, failure);
      // Past a failed generation nothing is stored, saved or finished: storing the parameters and saving them as
      // the defaults would report the failure as a success. The failure stays pending for the error check.
      if (built) {
        rn([&] { exchange(c.recordId(), 0, true); });
        rn([&] { c.DefServ->SaveParameterSet(c.param); });
        for (const auto& saved : c.savedBoltSets())
          rn([&] { c.DefServ->SaveBoltDefinition(saved.first, saved.second, 0); });
        rn([&] { c.struct_->FinishConnection(c.recordId()); });
        if (redraw) rn([] { com::checked(gActiveDoc)->Regenerate(0); });
      }
    }
    if (failure) com::Err().set(*failure);
    return built;
  }

 private:
  C& self() { return static_cast<C&>(*this); }
};

}  // namespace quistorben
