#pragma once
// The parameter sets and host services a connection class holds, by the names its code and its dialog use.
#include <memory>

#include "host/ZeLMServiceFactory.h"

namespace tarnovell {

struct ConnectionServices {
  std::shared_ptr<host::ZeLMFormParamSet> param;  // the dialog's set
  std::shared_ptr<host::ZeLMParamSet> pparam;     // the dialog-less set
  std::shared_ptr<host::ZeLMStructureService> struct_;
  std::shared_ptr<host::ZeLMGeometryService> geom;
  std::shared_ptr<host::ZeLMInteractionService> interf;
  std::shared_ptr<host::ZeLMConnectionUtils> utils;

  // Each from the host, in the order of the members.
  void makeServiceSet(host::ZeLMServiceFactory& env) {
    param = env.NewFormParamSet();
    pparam = env.NewParamSet();
    struct_ = env.NewStructureService();
    geom = env.NewGeometryService();
    interf = env.NewInteractionService();
    utils = env.NewConnectionUtils();
  }
};

}  // namespace tarnovell
