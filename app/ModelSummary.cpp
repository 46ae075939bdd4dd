/*
 * Turns a JSON model dump into a short text summary: a line of totals, then a table with one row
 * per connection up to a limit. The dump is parsed whole and its five lists are checked before
 * anything is written, so a rejected dump leaves the output untouched. Member names and per-owner
 * counts are gathered into maps keyed by id first. The rows are then built from those maps and
 * measured, and only after that printed, because column widths depend on the rows shown.
 */
#include "app/ModelSummary.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/InputError.h"

namespace dorvsim {
// Its own namespace: the helpers' short names would meet those of the other sources of a unity batch.
namespace summary {
namespace {

using PlainJson = nlohmann::json;

struct Generated {
  std::size_t parts = 0, boltGroups = 0, welds = 0;
};

// The result refers into the model, which must outlive it.
const PlainJson& requiredList(const PlainJson& model, const char* field, const std::string& path) {
  const auto it = model.find(field);
  if (it == model.end() || !it->is_array())
    throw InputError(path + ": /" + field + ": not a model dump (no list \"" + field + "\")");
  return *it;
}

// A missing field or a non-integer value, 3.0 included, gives 0 instead of an error.
int64_t idOf(const PlainJson& object, const char* field) {
  const auto it = object.find(field);
  return it != object.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// Counts the objects of one list by the connection that generated them.
template <class Member>
void countByOwner(const PlainJson& objects, std::map<int64_t, Generated>& generated, Member member) {
  // The first object of an owner creates its entry with all counts zero, and the member pointer
  // picks which count goes up.
  for (const auto& o : objects) ++(generated[idOf(o, "owner")].*member);
}

std::string padded(std::string s, std::size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

// Pads on the left, so 42 in width 5 becomes three spaces and 42; a longer number is kept whole.
std::string rightAligned(std::size_t n, std::size_t width) {
  std::string s = std::to_string(n);
  return s.size() < width ? std::string(width - s.size(), ' ') + s : s;
}

}  // namespace
}  // namespace summary

void writeModelSummary(std::istream& in, const std::string& path, std::ostream& out) {
  using summary::PlainJson;
  PlainJson model;
  try {
    model = PlainJson::parse(in);
  } catch (const PlainJson::parse_error& e) {
    throw InputError(path + ": not a model dump (" + e.what() + ")");
  }
  // Looking up a field in a non-object finds nothing, so without this check an array would be
  // reported as lacking a list.
  if (!model.is_object()) throw InputError(path + ": not a model dump (not a JSON object)");
  const PlainJson& members = summary::requiredList(model, "members", path);
  const PlainJson& connections = summary::requiredList(model, "connections", path);
  const PlainJson& parts = summary::requiredList(model, "parts", path);
  const PlainJson& boltGroups = summary::requiredList(model, "boltGroups", path);
  const PlainJson& welds = summary::requiredList(model, "welds", path);

  std::map<int64_t, std::string> memberName;
  for (const auto& m : members) {
    const auto alias = m.find("alias");
    memberName[summary::idOf(m, "id")] =
        alias != m.end() && alias->is_string() ? alias->get<std::string>() : std::to_string(summary::idOf(m, "id"));
  }
  std::map<int64_t, summary::Generated> generated;
  summary::countByOwner(parts, generated, &summary::Generated::parts);
  summary::countByOwner(boltGroups, generated, &summary::Generated::boltGroups);
  summary::countByOwner(welds, generated, &summary::Generated::welds);

  out << "The model: " << members.size() << " members, " << connections.size() << " connections, " << parts.size()
      << " parts, " << boltGroups.size() << " bolt groups, " << welds.size() << " welds\n";
  if (connections.empty()) return;

  struct Row {
    std::string id, type, members;
    summary::Generated made;
  };
  std::vector<Row> rows;
  // With 25 connections, 20 get rows and the last line reports 5 more.
  const std::size_t shown = std::min(connections.size(), kSummaryConnections);
  for (std::size_t i = 0; i < shown; ++i) {
    const PlainJson& c = connections[i];
    Row r;
    r.id = std::to_string(summary::idOf(c, "id"));
    const auto type = c.find("typeKey");
    r.type = type != c.end() && type->is_string() ? type->get<std::string>() : "?";
    if (const auto m = c.find("members"); m != c.end() && m->is_array()) {
      for (const auto& id : *m) {
        if (!r.members.empty()) r.members += ' ';
        const int64_t n = id.is_number_integer() ? id.get<int64_t>() : 0;
        // An id that matches no listed member is shown as its number.
        const auto name = memberName.find(n);
        r.members += name != memberName.end() ? name->second : std::to_string(n);
      }
    }
    // A connection that owns nothing has no entry here, and its row keeps the zero counts.
    if (const auto g = generated.find(summary::idOf(c, "id")); g != generated.end()) r.made = g->second;
    rows.push_back(std::move(r));
  }
  // The starting widths are the lengths of the three headings, so short values never make a column
  // narrower than its title.
  std::size_t idWidth = 10, typeWidth = 4, membersWidth = 7;
  for (const Row& r : rows) {
    idWidth = std::max(idWidth, r.id.size());
    typeWidth = std::max(typeWidth, r.type.size());
    membersWidth = std::max(membersWidth, r.members.size());
  }
  out << "  " << summary::padded("Connection", idWidth) << "  " << summary::padded("Type", typeWidth) << "  "
      << summary::padded("Members", membersWidth) << "  Parts  Bolt groups  Welds\n";
  for (const Row& r : rows) {
    // The widths 5, 11 and 5 match the headings Parts, Bolt groups and Welds, so counts end under
    // the last letter.
    out << "  " << summary::padded(r.id, idWidth) << "  " << summary::padded(r.type, typeWidth) << "  "
        << summary::padded(r.members, membersWidth) << "  " << summary::rightAligned(r.made.parts, 5) << "  "
        << summary::rightAligned(r.made.boltGroups, 11) << "  " << summary::rightAligned(r.made.welds, 5) << "\n";
  }
  if (connections.size() > shown) out << "  ... and " << connections.size() - shown << " more connections\n";
}

}  // namespace dorvsim
