#include "hostsim/Host.h"

#include "host/ZelkAMacro.h"
#include "hostsim/SectionTable.h"

namespace hostsim {

Host::Host() { model_.systemVariables["MEASUREMENT"] = com::Variant(int16_t{1}); }

Host::~Host() = default;

const SectionTable& Host::sectionTable() const { return sections ? *sections : SectionTable::standard(); }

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

int32_t Host::takePick() {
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
    Posted p = std::move(posted_.front());
    posted_.pop_front();
    if (!p.macro) continue;
    const com::HResult r = p.macro->RunCmd(p.command, dorvApplication(), pvexApplication());
    deliveries.push_back({p.command, r.number(), r.description()});
    ++n;
  }
  return n;
}

void Host::setMeasurement(int16_t value) { model_.systemVariables["MEASUREMENT"] = com::Variant(value); }

bool Host::metric() const {
  auto it = model_.systemVariables.find("MEASUREMENT");
  if (it == model_.systemVariables.end() || it->second.isEmpty()) return false;
  return it->second.toDouble() != 0;
}

}  // namespace hostsim

namespace hostsim {
// Application objects: filled in with their implementations.
std::shared_ptr<host::DorvApplication> Host::dorvApplication() { return dorv_; }
std::shared_ptr<host::PvexApplication> Host::pvexApplication() { return pvex_; }
std::shared_ptr<host::ZeLMServiceFactory> Host::newServiceFactory() { return nullptr; }
std::shared_ptr<host::ZelkCommandCookie> Host::newCookie(std::shared_ptr<host::ZelkAMacro>) { return nullptr; }
}  // namespace hostsim
