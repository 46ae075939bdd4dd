/*
 * Declares the utility object for prompts and coordinate translation. It holds plain pointers to
 * the host and the document, which must outlive it. The using-declaration keeps base overloads
 * visible that the overrides here would otherwise hide.
 */
#pragma once
#include "host/PvexUtility.h"

namespace hostsim {

class Host;
class PvexDocumentImpl;

class PvexUtilityImpl : public host::PvexUtility {
 public:
  PvexUtilityImpl(Host* host, PvexDocumentImpl* doc) : host_(host), doc_(doc) {}
  void Prompt(const std::string& text) override;
  host::Point3 TranslateCoordinates(const host::Point3& point, int16_t from, int16_t to,
                                    int16_t displacement) override;
  host::Point3 TranslateCoordinates(const host::Point3& point, int16_t from, int16_t to, int16_t displacement,
                                    const host::Vector3& normal) override;
  using host::PvexUtility::TranslateCoordinates;

 private:
  Host* host_;
  PvexDocumentImpl* doc_;
};

}  // namespace hostsim
