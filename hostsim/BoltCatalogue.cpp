#include "hostsim/BoltCatalogue.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

#include "hostsim/ShortText.h"
#include "platform/com/vb.h"

namespace hostsim::bolt_catalogue {

namespace {
// Ids: metric entries from 1, imperial from 1001, diameter-major then grade.
constexpr int32_t kImperialBase = 1000;

bool same(double a, double b) { return std::fabs(a - b) < 1e-9; }
}  // namespace

const std::vector<double>& diameters(bool metric) {
  static const std::vector<double> mm{10, 12, 14, 16, 18, 20, 22, 24, 27, 30, 33, 36};
  static const std::vector<double> in{0.5, 0.625, 0.75, 0.875, 1.0, 1.125, 1.25};
  return metric ? mm : in;
}

const std::vector<std::string>& grades(bool metric) {
  static const std::vector<std::string> mm{"4.6", "4.8", "5.6", "8.8", "10.9"};
  static const std::vector<std::string> in{"A307", "A325", "A490"};
  return metric ? mm : in;
}

namespace {
// The grades in the order their ids were given: a grade added later takes ids after the whole earlier block, so
// the ids stored with existing bolt groups keep naming the same bolt data.
const std::vector<std::string>& idOrder(bool metric) {
  static const std::vector<std::string> mm{"4.6", "5.6", "8.8", "10.9"};
  static const std::vector<std::string> in{"A307", "A325", "A490"};
  return metric ? mm : in;
}
const std::vector<std::string>& lateGrades(bool metric) {
  static const std::vector<std::string> mm{"4.8"};
  static const std::vector<std::string> none;
  return metric ? mm : none;
}
}  // namespace

std::string text(double diameter, const std::string& grade, bool metric) {
  return metric ? "M" + vb::CStr(diameter) + " " + grade : vb::CStr(diameter) + "in " + grade;
}

int32_t idOf(double diameter, const std::string& grade, bool metric) {
  const auto& ds = diameters(metric);
  const auto& gs = idOrder(metric);
  const auto& late = lateGrades(metric);
  const auto base = static_cast<int32_t>(ds.size() * gs.size());
  for (std::size_t i = 0; i < ds.size(); ++i) {
    if (!same(ds[i], diameter)) continue;
    for (std::size_t j = 0; j < gs.size(); ++j)
      if (gs[j] == grade)
        return static_cast<int32_t>(i * gs.size() + j + 1) + (metric ? 0 : kImperialBase);
    for (std::size_t j = 0; j < late.size(); ++j)
      if (late[j] == grade)
        return base + static_cast<int32_t>(j * ds.size() + i + 1) + (metric ? 0 : kImperialBase);
  }
  return 0;
}

namespace {
// The ids of the catalogue's texts in an open table: a text is hashed from its words and found in the first slot or
// the next few, compared a word at a time, with no division for a bucket and no call to compare characters (a
// regeneration asks for each bolt group's id by its text). Every text is short ("M20 8.8", "0.875in A490"), so its
// length and words tell it from any other text.
struct TextIds {
  struct Slot {
    short_text::Words words;
    std::size_t size = 0;  // 0: free (no text is empty)
    int32_t id = 0;
  };
  static constexpr std::size_t kSlots = 256;  // a power of two, more than three times the entries
  Slot slots[kSlots];

  // Out of line: made once, it would otherwise be inlined into the look-up and its frame made on every one.
  [[gnu::noinline, gnu::cold]] TextIds() {
    for (bool metric : {true, false})
      for (double d : diameters(metric))
        for (const auto& g : grades(metric)) add(text(d, g, metric), idOf(d, g, metric));
  }
  void add(const std::string& t, int32_t id) {
    if (t.empty() || t.size() > short_text::kLongest) throw std::logic_error("a bolt data text of no or many characters");
    const short_text::Words words = short_text::wordsOf(t.data(), t.size());
    std::size_t i = short_text::hashOf(words, t.size()) % kSlots;
    while (slots[i].size != 0) i = (i + 1) % kSlots;
    slots[i] = {words, t.size(), id};
  }
  int32_t find(std::string_view t) const {
    if (t.empty() || t.size() > short_text::kLongest) return 0;
    const short_text::Words words = short_text::wordsOf(t.data(), t.size());
    for (std::size_t i = short_text::hashOf(words, t.size()) % kSlots;; i = (i + 1) % kSlots) {
      const Slot& s = slots[i];
      if (s.size == t.size() && s.words == words) return s.id;
      if (s.size == 0) return 0;
    }
  }
};
}  // namespace

int32_t idOfText(const std::string& t) {
  // The catalogue is fixed: its texts are formatted once, not on every look-up.
  static const TextIds ids;
  return ids.find(t);
}

namespace {
// The entries of each unit system in id order (id 1, or 1001, first), made once: the catalogue is fixed, and a
// regeneration asks for each bolt group's data by its id.
struct EntriesInIdOrder {
  std::vector<BoltData> mm, in;
  // Out of line, both lists behind one guard: a look-up tests one flag and makes no frame for the making.
  [[gnu::noinline, gnu::cold]] EntriesInIdOrder() : mm(make(true)), in(make(false)) {}
  static std::vector<BoltData> make(bool m) {
    const auto& ds = diameters(m);
    std::vector<BoltData> list;
    // The first grades diameter by diameter, each diameter's grades together; then each late grade's block.
    for (double d : ds)
      for (const auto& g : idOrder(m)) list.push_back({d, g, m});
    for (const auto& g : lateGrades(m))
      for (double d : ds) list.push_back({d, g, m});
    return list;
  }
};
const std::vector<BoltData>& entriesInIdOrder(bool metric) {
  static const EntriesInIdOrder entries;
  return metric ? entries.mm : entries.in;
}
}  // namespace

const BoltData* byId(int32_t id) {
  const bool metric = id < kImperialBase;
  const int32_t n = (metric ? id : id - kImperialBase) - 1;
  const auto& entries = entriesInIdOrder(metric);
  if (n < 0 || n >= static_cast<int32_t>(entries.size())) return nullptr;
  return &entries[static_cast<std::size_t>(n)];
}

double holeDiameter(double diameter, bool metric) {
  if (!metric) return diameter + 1.0 / 16.0;
  return diameter + (diameter <= 24.0 ? 2.0 : 3.0);
}

}  // namespace hostsim::bolt_catalogue
