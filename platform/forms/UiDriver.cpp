/*
 * Holds the per-thread choice of driver, the log of what the user would see, and the list of
 * clocks a driver moves. Callers reach the driver through current(), which falls back to a
 * per-thread scripted one. Installing a driver moves this copy's clock over from the previous
 * driver, and tick() then passes time to each attached clock.
 */
#include "platform/forms/UiDriver.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/forms/Constants.h"
#include "platform/forms/ScriptedUiDriver.h"
#include "platform/forms/VirtualClock.h"

namespace forms {

namespace {
thread_local UiDriver* installed = nullptr;
}

int32_t MsgBoxCall::buttonSet() const noexcept { return buttons & vbButtonsMask; }

int32_t MsgBoxCall::icon() const noexcept { return buttons & vbIconMask; }

int32_t MsgBoxCall::defaultAnswer() const noexcept {
  static const std::array<std::vector<int32_t>, 6> answers = {{
      {vbOK},
      {vbOK, vbCancel},
      {vbAbort, vbRetry, vbIgnore},
      {vbYes, vbNo, vbCancel},
      {vbYes, vbNo},
      {vbRetry, vbCancel},
  }};
  const int32_t set = buttonSet();
  if (set >= static_cast<int32_t>(answers.size())) return vbOK;
  const auto& row = answers[set];
  // The default button field counts from 0 in steps of 256: Yes/No/Cancel with the second button
  // as default is 3 + 256, giving row 3, index 1, so vbNo. An index past the row's end falls back
  // to the first button.
  const auto which = static_cast<std::size_t>((buttons & vbDefaultButtonMask) >> 8);
  return which < row.size() ? row[which] : row.front();
}

UiDriver::~UiDriver() {
  if (installed == this) installed = nullptr;
}

void UiDriver::modelessShown(UserForm&) {}

int16_t UiDriver::readKey() { return vbKeyEscape; }

void UiDriver::record(UiRecord r) { log_.push_back(std::move(r)); }

void UiDriver::recordMsgBox(const MsgBoxCall& call) {
  boxes_.push_back(call);
  record({"MsgBox", {}, {}, call.prompt});
}

std::vector<UiRecord> UiDriver::logOf(std::string_view kind) const {
  std::vector<UiRecord> out;
  for (const auto& r : log_)
    if (r.kind == kind) out.push_back(r);
  return out;
}

void UiDriver::attachClock(ClockSink* clock) {
  if (clock && std::find(clocks_.begin(), clocks_.end(), clock) == clocks_.end()) clocks_.push_back(clock);
}

void UiDriver::detachClock(ClockSink* clock) { std::erase(clocks_, clock); }

void UiDriver::tick(int64_t ms) {
  if (ms < 0) throw std::invalid_argument("the virtual clock cannot go back");
  attachClock(&VirtualClock::sink());
  // Iterates over a copy, because timer handlers run inside advance() and may attach or detach
  // clocks, which would invalidate iterators into clocks_.
  const auto clocks = clocks_;
  for (ClockSink* c : clocks) c->advance(ms);
}

UiDriver& UiDriver::current() {
  if (installed) return *installed;
  thread_local ScriptedUiDriver fallback;
  return fallback;
}

UiDriver* UiDriver::install(UiDriver* d) noexcept {
  UiDriver* previous = installed;
  // Reinstalling the same driver skips the detach, so the clock keeps its place in the list.
  if (previous && previous != d) previous->detachClock(&VirtualClock::sink());
  installed = d;
  if (d) d->attachClock(&VirtualClock::sink());
  return previous;
}

}  // namespace forms
