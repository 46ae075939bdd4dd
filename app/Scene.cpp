#include "app/Scene.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <numbers>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/InputError.h"
#include "hostsim/BuiltUpMembers.h"
#include "hostsim/Host.h"
#include "hostsim/SectionTable.h"

namespace dorvsim {

namespace {

using nlohmann::json;

// Reads one JSON value at a known path and reports faults with that path.
class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}

  [[noreturn]] void fail(const std::string& at, const std::string& problem) const {
    throw InputError(file_ + ": " + (at.empty() ? std::string("/") : at) + ": " + problem);
  }

  const json& field(const json& obj, const std::string& at, const char* key) const {
    auto it = obj.find(key);
    if (it == obj.end()) fail(at, std::string("missing field \"") + key + "\"");
    return *it;
  }

  void onlyKeys(const json& obj, const std::string& at, std::initializer_list<const char*> keys) const {
    if (!obj.is_object()) fail(at, "not an object");
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      bool known = false;
      for (const char* k : keys) known = known || it.key() == k;
      if (!known) fail(at + "/" + it.key(), "unknown field");
    }
  }

  double number(const json& v, const std::string& at) const {
    if (!v.is_number()) fail(at, "not a number");
    const double d = v.get<double>();
    if (!std::isfinite(d)) fail(at, "not a finite number");
    return d;
  }

  std::string text(const json& v, const std::string& at) const {
    if (!v.is_string()) fail(at, "not a text");
    return v.get<std::string>();
  }

  host::Point3 point(const json& v, const std::string& at) const {
    if (!v.is_array() || v.size() != 3) fail(at, "not a point of three numbers");
    host::Point3 p{};
    for (std::size_t i = 0; i < 3; ++i) p[i] = number(v[i], at + "/" + std::to_string(i));
    return p;
  }

 private:
  std::string file_;
};

json parseFile(const std::string& path) {
  const std::string text = readInputFile(path);
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    throw InputError(path + ": malformed JSON: " + e.what());
  } catch (const json::exception& e) {
    // A number beyond the double range (1e400) and the like: the file is not a scene this program can hold.
    throw InputError(path + ": unreadable JSON: " + e.what());
  }
}

// A member's number in the scene's list, or 0 when the text is none (too long for any list included).
int64_t memberNumber(const std::string& s) {
  int64_t v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() ? v : 0;
}

bool allDigits(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// The text of a whole JSON number as written: one beyond the signed range stays positive.
std::string integerText(const json& v) {
  return v.is_number_unsigned() ? std::to_string(v.get<uint64_t>()) : std::to_string(v.get<int64_t>());
}

// The model's length tolerance in model units: the host's geometry takes anything shorter for no length at all,
// so a member as short has no axis to build on.
constexpr double kLengthTolerance = 1e-9;

double squaredLength(const host::Point3& v) { return v[0] * v[0] + v[1] * v[1] + v[2] * v[2]; }

// A kind of section by the word a scene uses for it.
std::optional<hostsim::SectionShape> sectionKind(const std::string& word) {
  using hostsim::SectionShape;
  static const std::map<std::string, SectionShape> kinds{{"I", SectionShape::IShape},
                                                         {"channel", SectionShape::Channel},
                                                         {"angle", SectionShape::Angle},
                                                         {"flat", SectionShape::Flat},
                                                         {"tube", SectionShape::Tube}};
  const auto it = kinds.find(word);
  if (it == kinds.end()) return std::nullopt;
  return it->second;
}

}  // namespace

Scene Scene::load(const std::string& path, const hostsim::SectionTable& standardSections) {
  const json doc = parseFile(path);
  const Reader r(path);
  r.onlyKeys(doc, "", {"units", "settings", "members", "connections", "solvers", "catalogue"});

  Scene scene;
  scene.path = path;
  const std::string units = r.text(r.field(doc, "", "units"), "/units");
  if (units != "mm" && units != "in") r.fail("/units", "units must be \"mm\" or \"in\", not \"" + units + "\"");
  scene.metric = units == "mm";
  scene.measurement = scene.metric ? 1 : 0;

  if (auto it = doc.find("settings"); it != doc.end()) {
    r.onlyKeys(*it, "/settings", {"MEASUREMENT", "designCode"});
    if (auto m = it->find("MEASUREMENT"); m != it->end()) {
      const double v = r.number(*m, "/settings/MEASUREMENT");
      if (v != 0 && v != 1) r.fail("/settings/MEASUREMENT", "MEASUREMENT must be 0 (inches) or 1 (millimetres)");
      // Coordinates are in model units and nothing converts them, so the two must agree.
      if ((v != 0) != scene.metric)
        r.fail("/settings/MEASUREMENT", "MEASUREMENT " + std::to_string(static_cast<int>(v)) +
                                            " contradicts units \"" + units + "\"");
      scene.measurement = static_cast<int16_t>(v);
    }
    if (auto d = it->find("designCode"); d != it->end()) scene.designCode = r.text(*d, "/settings/designCode");
  }

  // A catalogue without some kinds of section, as a site's catalogue may be: {"without": ["angle"]}. The members
  // must still find their sections in it.
  if (auto it = doc.find("catalogue"); it != doc.end()) {
    r.onlyKeys(*it, "/catalogue", {"without"});
    const json& without = r.field(*it, "/catalogue", "without");
    if (!without.is_array()) r.fail("/catalogue/without", "a list of section kinds");
    std::set<hostsim::SectionShape> dropped;
    for (std::size_t k = 0; k < without.size(); ++k) {
      const std::string at = "/catalogue/without/" + std::to_string(k);
      const std::string kind = r.text(without[k], at);
      const auto shape = sectionKind(kind);
      if (!shape) r.fail(at, "no section kind \"" + kind + "\" (I, channel, angle, flat, tube)");
      dropped.insert(*shape);
    }
    hostsim::SectionTable kept;
    for (const hostsim::SectionRecord& s : standardSections.sections())
      if (!dropped.count(s.shape())) kept.add(s);
    scene.catalogue = std::move(kept);
  }
  const hostsim::SectionTable& sections = scene.catalogue ? *scene.catalogue : standardSections;

  const json& members = r.field(doc, "", "members");
  if (!members.is_array()) r.fail("/members", "not a list");
  for (std::size_t i = 0; i < members.size(); ++i) {
    const std::string at = "/members/" + std::to_string(i);
    const json& m = members[i];
    r.onlyKeys(m, at,
               {"id", "section", "start", "end", "rotation", "bulge", "localZ", "family", "material", "builtUp"});
    SceneMember sm;
    sm.id = static_cast<int32_t>(i + 1);
    if (auto id = m.find("id"); id != m.end()) {
      if (id->is_number_integer()) sm.alias = integerText(*id);
      else if (id->is_string()) sm.alias = id->get<std::string>();
      else r.fail(at + "/id", "not a name or a number");
      if (sm.alias.empty() || sm.alias.find_first_of(" \t\r\n#") != std::string::npos)
        r.fail(at + "/id", "an id must be one word");
      // A number is the member's id, never a name: a negative one is none.
      if ((id->is_number() || allDigits(sm.alias)) && sm.alias != std::to_string(sm.id))
        r.fail(at + "/id", "numeric id " + sm.alias + " differs from the id the model gives this member (" +
                               std::to_string(sm.id) + "); use a name or " + std::to_string(sm.id));
      if (!scene.aliases.emplace(sm.alias, sm.id).second) r.fail(at + "/id", "duplicate id \"" + sm.alias + "\"");
    }
    auto& rec = sm.record;
    const auto builtUp = m.find("builtUp");
    if (builtUp == m.end()) {
      rec.section = r.text(r.field(m, at, "section"), at + "/section");
      if (!sections.find(rec.section)) r.fail(at + "/section", "unknown section \"" + rec.section + "\"");
    } else {
      if (m.contains("section")) r.fail(at + "/section", "a member built from plates has no section");
      if (m.contains("bulge")) r.fail(at + "/bulge", "a member built from plates is straight");
    }
    rec.start = r.point(r.field(m, at, "start"), at + "/start");
    rec.end = r.point(r.field(m, at, "end"), at + "/end");
    if (rec.start == rec.end) r.fail(at + "/end", "start and end coincide");
    // Finite coordinates far apart can still make an infinite span, and the host squares spans to measure them.
    const host::Point3 span{rec.end[0] - rec.start[0], rec.end[1] - rec.start[1], rec.end[2] - rec.start[2]};
    const double length = std::sqrt(squaredLength(span));
    if (!std::isfinite(length))
      r.fail(at + "/end", "the span from start to end is not finite in double arithmetic");
    if (!(length > kLengthTolerance))
      r.fail(at + "/end", "the member is shorter than the model's length tolerance (1e-9)");
    if (auto v = m.find("rotation"); v != m.end())
      rec.rotation = r.number(*v, at + "/rotation") * std::numbers::pi / 180.0;
    if (auto v = m.find("bulge"); v != m.end()) rec.bulge = r.number(*v, at + "/bulge");
    if (auto v = m.find("localZ"); v != m.end()) {
      rec.localZ = r.point(*v, at + "/localZ");
      if (*rec.localZ == host::Point3{0, 0, 0}) r.fail(at + "/localZ", "a zero vector gives no direction");
      if (!std::isfinite(squaredLength(*rec.localZ)))
        r.fail(at + "/localZ", "the vector's length is not finite in double arithmetic");
    }
    if (auto v = m.find("family"); v != m.end()) sm.family = r.text(*v, at + "/family");
    if (auto v = m.find("material"); v != m.end()) sm.material = r.text(*v, at + "/material");
    if (builtUp != m.end()) {
      // {"kind": "column" | "beam", "h", "b", "tw", "tf": sizes in model units, "webSplit": a divided web}
      const std::string bat = at + "/builtUp";
      r.onlyKeys(*builtUp, bat, {"kind", "h", "b", "tw", "tf", "webSplit"});
      hostsim::BuiltUpRecord b;
      const std::string kind = r.text(r.field(*builtUp, bat, "kind"), bat + "/kind");
      if (kind != "column" && kind != "beam") r.fail(bat + "/kind", "kind must be \"column\" or \"beam\"");
      b.beam = kind == "beam";
      b.start = rec.start;
      b.end = rec.end;
      b.localZ = rec.localZ;
      b.rotation = rec.rotation;
      b.h = r.number(r.field(*builtUp, bat, "h"), bat + "/h");
      b.b = r.number(r.field(*builtUp, bat, "b"), bat + "/b");
      b.tw = r.number(r.field(*builtUp, bat, "tw"), bat + "/tw");
      b.tf = r.number(r.field(*builtUp, bat, "tf"), bat + "/tf");
      if (auto v = builtUp->find("webSplit"); v != builtUp->end()) b.webSplit = r.number(*v, bat + "/webSplit");
      // The sizes are checked as the host checks them, before anything is built.
      try {
        hostsim::Model trial;
        hostsim::createBuiltUpMemberRecord(trial, b);
      } catch (const com::ComError& e) {
        r.fail(bat, e.description());
      }
      sm.builtUp = b;
    }
    scene.members.push_back(std::move(sm));
  }

  // A member by alias or number.
  auto memberOf = [&](const json& v, const std::string& at) {
    const std::string alias = v.is_number_integer() ? integerText(v) : v.is_string() ? v.get<std::string>() : std::string();
    // A number is an id, which no name can stand for (a member named "-1" is not the number -1).
    if (!v.is_number())
      if (auto a = scene.aliases.find(alias); a != scene.aliases.end()) return a->second;
    if (const auto n = memberNumber(alias); n >= 1 && n <= static_cast<int64_t>(scene.members.size()))
      return static_cast<int32_t>(n);
    r.fail(at, "no member \"" + alias + "\" (the scene has " + std::to_string(scene.members.size()) + " members)");
  };

  // Stored connections: {"type": key, "name": record name, "origin": point, "members": [ids], "parameters": {id: v}}.
  if (auto it = doc.find("connections"); it != doc.end()) {
    if (!it->is_array()) r.fail("/connections", "not a list");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const std::string at = "/connections/" + std::to_string(i);
      const json& c = (*it)[i];
      r.onlyKeys(c, at, {"type", "name", "origin", "members", "parameters", "dimensionSnapshot", "layoutVersion"});
      SceneConnection sc;
      sc.id = static_cast<int32_t>(scene.members.size() + i + 1);
      sc.typeKey = r.text(r.field(c, at, "type"), at + "/type");
      if (auto n = c.find("name"); n != c.end()) sc.name = r.text(*n, at + "/name");
      if (auto o = c.find("origin"); o != c.end()) sc.origin = r.point(*o, at + "/origin");
      const json& ms = r.field(c, at, "members");
      if (!ms.is_array() || ms.empty()) r.fail(at + "/members", "a list of member ids");
      for (std::size_t k = 0; k < ms.size(); ++k)
        sc.members.push_back(memberOf(ms[k], at + "/members/" + std::to_string(k)));
      if (auto ps = c.find("parameters"); ps != c.end()) {
        if (!ps->is_object()) r.fail(at + "/parameters", "not an object of parameter ids");
        for (const auto& [key, v] : ps->items()) {
          const std::string pat = at + "/parameters/" + key;
          if (!allDigits(key) || key.size() > 6 || std::stol(key) == 0)
            r.fail(pat, "a parameter id is a positive number");
          com::Variant value;
          if (v.is_boolean()) value = com::Variant(v.get<bool>());
          else if (v.is_number()) value = com::Variant(v.get<double>());
          else if (v.is_string()) value = com::Variant(v.get<std::string>());
          else r.fail(pat, "a parameter is a number, a text or true/false");
          // "7" and "007" are one parameter: the second would silently replace the first.
          if (!sc.parameters.emplace(static_cast<int32_t>(std::stol(key)), value).second)
            r.fail(pat, "parameter id " + std::to_string(std::stol(key)) + " is given twice");
        }
      }
      // The member dimensions the library stored with the connection when it last built it, as a list of numbers.
      if (auto ds = c.find("dimensionSnapshot"); ds != c.end()) {
        if (!ds->is_array()) r.fail(at + "/dimensionSnapshot", "a list of numbers");
        std::vector<com::Variant> values;
        for (std::size_t k = 0; k < ds->size(); ++k)
          values.emplace_back(r.number((*ds)[k], at + "/dimensionSnapshot/" + std::to_string(k)));
        sc.dimensionSnapshot = std::move(values);
      }
      // The layout version the library stored with the set; without one the set is of an earlier layout.
      if (auto lv = c.find("layoutVersion"); lv != c.end()) {
        const double v = r.number(*lv, at + "/layoutVersion");
        if (v < 0 || v > 1000000 || v != static_cast<double>(static_cast<int32_t>(v)))
          r.fail(at + "/layoutVersion", "a layout version is a whole number from 0");
        sc.layoutVersion = static_cast<int32_t>(v);
      }
      scene.connections.push_back(std::move(sc));
    }
  }

  // The solver's answers for curved pairs: {"members": [main, secondary], "mode": n, "values": {name: [x, y, z]}}.
  if (auto it = doc.find("solvers"); it != doc.end()) {
    if (!it->is_array()) r.fail("/solvers", "not a list");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const std::string at = "/solvers/" + std::to_string(i);
      const json& s = (*it)[i];
      r.onlyKeys(s, at, {"members", "mode", "values", "cleatSizeFits"});
      SceneSolverAnswer sa;
      const json& ms = r.field(s, at, "members");
      if (!ms.is_array() || ms.size() != 2) r.fail(at + "/members", "the main and the secondary member");
      sa.main = memberOf(ms[0], at + "/members/0");
      sa.secondary = memberOf(ms[1], at + "/members/1");
      const double mode = r.number(r.field(s, at, "mode"), at + "/mode");
      if (mode != static_cast<int16_t>(mode)) r.fail(at + "/mode", "a whole number");
      sa.mode = static_cast<int16_t>(mode);
      // "values" may be left out when the entry gives only the cleat-size answer.
      if (s.contains("values") || !s.contains("cleatSizeFits")) {
        const json& vs = r.field(s, at, "values");
        if (!vs.is_object()) r.fail(at + "/values", "an object of named points and vectors");
        for (const auto& [name, v] : vs.items()) sa.values[name] = r.point(v, at + "/values/" + name);
      }
      if (auto f = s.find("cleatSizeFits"); f != s.end()) {
        if (!f->is_boolean()) r.fail(at + "/cleatSizeFits", "true or false");
        sa.cleatSizeFits = f->get<bool>();
      }
      scene.solvers.push_back(std::move(sa));
    }
  }
  return scene;
}

void Scene::build(hostsim::Host& host) const {
  auto& model = host.model();
  host.setMeasurement(measurement);
  if (designCode) model.designCode = *designCode;
  for (const SceneMember& sm : members) {
    if (sm.builtUp) {
      const int32_t id = hostsim::createBuiltUpMemberRecord(model, *sm.builtUp);
      if (id != sm.id) throw std::logic_error("scene built into a model that was not empty");
      hostsim::Object& o = model.edit(id);
      o.family = sm.family;
      o.material = sm.material;
      continue;
    }
    hostsim::Object& o = model.create(hostsim::ObjectType::Member);
    // Aliases were checked against this numbering when the scene was read.
    if (o.id != sm.id) throw std::logic_error("scene built into a model that was not empty");
    o.member = sm.record;
    o.family = sm.family;
    o.material = sm.material;
  }
  for (const SceneConnection& sc : connections) {
    const int32_t id = model.createConnection(sc.name, sc.typeKey, sc.origin);
    if (id != sc.id) throw std::logic_error("scene built into a model that was not empty");
    hostsim::ConnectionRecord& rec = model.editConnection(id);
    rec.members = sc.members;
    rec.parameters = sc.parameters;
    rec.dimensionSnapshot = sc.dimensionSnapshot;
    rec.layoutVersion = sc.layoutVersion;
    rec.finished = true;
  }
  // The plates of members built from plates, after the ids the scene's numbering gives.
  for (const SceneMember& sm : members)
    if (sm.builtUp) hostsim::createBuiltUpMemberPlates(model, sm.id);
  for (const SceneSolverAnswer& sa : solvers) {
    host.solverAnswers[{sa.main, sa.secondary, sa.mode}] = sa.values;
    if (sa.cleatSizeFits) host.solverCleatSizeAnswers[{sa.main, sa.secondary, sa.mode}] = *sa.cleatSizeFits;
  }
}

}  // namespace dorvsim
