/*
 * Hands out the same document object for the application's whole life, whereas a preferences
 * object is made anew on each call.
 */
#pragma once
#include "host/PvexApplication.h"

namespace hostsim {

class Host;
class PvexDocumentImpl;

class PvexApplicationImpl : public host::PvexApplication {
 public:
  explicit PvexApplicationImpl(Host* host);
  std::shared_ptr<host::PvexDocument> ActiveDocument() override;
  std::shared_ptr<host::PvexPreferences> Preferences() override;

 private:
  Host* host_;
  std::shared_ptr<PvexDocumentImpl> doc_;
};

}  // namespace hostsim
