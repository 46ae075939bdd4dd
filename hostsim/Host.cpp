/*
 * Runs the host's side of a session: it starts the settings and catalogue, answers picks from a
 * script, keeps the transcript and hands out the application objects. Commands a library posts
 * wait in a queue until deliverPostedCommands runs them through their macro and records each
 * result.
 */
#include "hostsim/Host.h"

#include "host/ZelkAMacro.h"
#include "hostsim/AttributeQueries.h"
#include "hostsim/DorvApplicationImpl.h"
#include "hostsim/MemberGeometry.h"
#include "hostsim/PartAttributeViews.h"
#include "hostsim/PvexApplicationImpl.h"
#include "hostsim/SectionTable.h"
#include "hostsim/ZeLMRegenSessionImpl.h"
#include "hostsim/ZeLMServiceFactoryImpl.h"
#include "hostsim/ZelkCommandCookieImpl.h"

namespace hostsim {

Host::Host() {
  // The catalogue is read when the host starts, as the application reads it, not by the first command that asks.
  standardSections_ = &standardSectionTable();
  model_.systemVariables["MEASUREMENT"] = com::Variant(int16_t{1});
  addPartAttributeViews(*this);
  installAttributeQueries(*this);
}

// The thread's armed pointer is a plain one; left set, the next counted call would reach a
// destroyed host.
Host::~Host() { disarm(); }

const SectionTable& Host::standardSectionTable() { return SectionTable::standard(); }

std::string Host::transcriptText(Channel channel) const {
  std::string r;
  for (const auto& e : transcript_)
    if (e.channel == channel) r += e.text;
  return r;
}

std::string Host::transcriptText() const {
  std::string r;
  for (const auto& e : transcript_) r += e.text;
  return r;
}

int32_t Host::activeRegeneration() const {
  const auto session = activeSession.lock();
  if (!session || !session->begun()) return 0;
  // Looked up afresh each time, because the session holds only an id and its record may be gone by
  // now.
  const Object* rec = model_.find(session->connectionId());
  return rec && rec->connection ? rec->id : 0;
}

int32_t Host::takePick() {
  // A forced failure uses up no queued answer, so the next successful pick still gets it.
  if (failNextPicks > 0) {
    --failNextPicks;
    throwFail("the pick could not be made");
  }
  // The user pressing Escape is what ends a pick when the script has no more answers.
  if (picks_.empty()) return -1;
  const int32_t r = picks_.front();
  picks_.pop_front();
  return r;
}

void Host::postCommand(std::shared_ptr<host::ZelkAMacro> macro, int16_t command) {
  posted_.push_back({std::move(macro), command});
}

int Host::deliverPostedCommands() {
  int n = 0;
  while (!posted_.empty()) {
    // Taken off the queue before it runs, since RunCmd may post more commands; those are delivered
    // in this same loop.
    Posted p = std::move(posted_.front());
    posted_.pop_front();
    // An entry without a macro is dropped, neither counted nor recorded in `deliveries`.
    if (!p.macro) continue;
    const com::HResult r = p.macro->RunCmd(p.command, dorvApplication(), pvexApplication());
    deliveries.push_back({p.command, r.number(), r.description()});
    ++n;
  }
  return n;
}

void Host::setMeasurement(int16_t value) { model_.systemVariables["MEASUREMENT"] = com::Variant(value); }

bool Host::metric() const { return !modelIsInch(model_); }

std::shared_ptr<host::DorvApplication> Host::dorvApplication() {
  // Made on first request and kept, so later calls share one object.
  if (!dorv_) dorv_ = std::make_shared<DorvApplicationImpl>(this);
  return dorv_;
}

std::shared_ptr<host::PvexApplication> Host::pvexApplication() {
  if (!pvex_) pvex_ = std::make_shared<PvexApplicationImpl>(this);
  return pvex_;
}

std::shared_ptr<host::ZeLMServiceFactory> Host::newServiceFactory() {
  return std::make_shared<ZeLMServiceFactoryImpl>(this);
}

std::shared_ptr<host::ZelkCommandCookie> Host::newCookie(std::shared_ptr<host::ZelkAMacro> macro) {
  return std::make_shared<ZelkCommandCookieImpl>(this, macro);
}

}  // namespace hostsim
