#include "app/ModelJson.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "hostsim/Drills.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"
#include "platform/com/ComError.h"

namespace dorvsim {

namespace {

using json = nlohmann::ordered_json;

json number(double d) {
  // JSON has no infinities or NaN; a model holding one must still be written.
  if (!std::isfinite(d)) return std::isnan(d) ? json("NaN") : json(d > 0 ? "Infinity" : "-Infinity");
  return d;
}

json point(const host::Point3& p) { return json::array({number(p[0]), number(p[1]), number(p[2])}); }

json points(const std::vector<host::Point3>& ps) {
  json a = json::array();
  for (const auto& p : ps) a.push_back(point(p));
  return a;
}

json attrValue(const hostsim::AttrValue& v) {
  return std::visit(
      [](const auto& x) -> json {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
        else if constexpr (std::is_same_v<T, double>) return number(x);
        else if constexpr (std::is_same_v<T, host::Point3>) return point(x);
        else if constexpr (std::is_same_v<T, std::vector<double>>) {
          json a = json::array();
          for (double d : x) a.push_back(number(d));
          return a;
        } else if constexpr (std::is_same_v<T, hostsim::AttrMatrix>) {
          json a = json::array();
          for (const auto& row : x) {
            json r = json::array();
            for (double d : row) r.push_back(number(d));
            a.push_back(r);
          }
          return a;
        } else return x;
      },
      v);
}

// A stored parameter set (a record's or a type's defaults), in id order.
template <class Parameters>
json parameters(const Parameters& ps) {
  json o = json::object();
  for (const auto& [id, v] : ps) o[std::to_string(id)] = variantToJson(v);
  return o;
}

json variants(const std::vector<com::Variant>& vs) {
  json a = json::array();
  for (const auto& v : vs) a.push_back(variantToJson(v));
  return a;
}

json ids(const std::vector<int32_t>& v) { return json(v); }

// The arguments of a cut or fit under the names of what they are; positions whose meaning the host does not
// define are named by their place in the call ("arg11" is the eleventh argument).
json namedArguments(const hostsim::Machining& m) {
  const auto& a = m.arguments;
  json n = json::object();
  auto put = [&](std::size_t i, const char* name) {
    if (i < a.size()) n[name] = attrValue(a[i]);
  };
  if (m.operation == "FitSecondaryToMain") {
    // Stored as the main member followed by the call's arguments 4 to 19.
    put(0, "main");
    put(1, "fitType");
    put(2, "mode");
    json gaps = json::array();
    for (std::size_t i = 3; i < 8 && i < a.size(); ++i) gaps.push_back(attrValue(a[i]));
    if (!gaps.empty()) n["gaps"] = gaps;
    const char* rest[] = {"arg11", "arg12", "arg13", "arg14", "arg15", "arg16", "arg17", "objectIndex", "arg19"};
    for (std::size_t i = 8; i < 17; ++i) put(i, rest[i - 8]);
  } else if (m.operation == "FitMemberEndToPlane") {
    put(0, "point");
    put(1, "normal");
    put(2, "endSelector");
  } else if (m.operation == "CutSecondaryForTee") {
    put(0, "plane");
    put(1, "flag");
  } else if (m.operation == "CutAtPlane") {
    put(0, "point");
    put(1, "normal");
  } else if (m.operation == "ExtendMainToPlane") {
    put(0, "point");
  }
  return n;
}

// What a drill appended through the attribute protocol says of its hole: where it stands and how it is cut.
// A hole drilled by a bolt group has no such record (its group gives the rest), so nothing is added for it.
void drillRecord(json& h, const hostsim::Machining& m) {
  const auto put = [&](const char* name, const char* group, const char* key) {
    if (const hostsim::AttrValue* v = hostsim::drillAttribute(m, group, key)) h[name] = attrValue(*v);
  };
  put("diameter", "ZELM_DRILL_A_GEN", "ZELM_DRILL_P_DIAM");
  put("origin", "ZELM_DRILL_A_DEFINE", "ZELM_DRILL_P_ORIGIN");
  put("normal", "ZELM_DRILL_A_DEFINE", "ZELM_DRILL_P_NORMAL");
  put("direction", "ZELM_DRILL_A_DEFINE", "ZELM_DRILL_P_DIRECT");
  if (hostsim::drillFlag(m, "ZELM_DRILL_P_ISSLOT")) {
    const hostsim::AttrValue* length = hostsim::drillAttribute(m, "ZELM_DRILL_A_GEN", "ZELM_DRILL_P_SLOT");
    const hostsim::AttrValue* rotation = hostsim::drillAttribute(m, "ZELM_DRILL_A_GEN", "ZELM_DRILL_P_ROTATE");
    h["slot"] = json::array({length ? attrValue(*length) : json(nullptr),
                             rotation ? attrValue(*rotation) : json(nullptr)});
  }
  if (hostsim::drillFlag(m, "ZELM_DRILL_P_ISDEPTH")) put("depth", "ZELM_DRILL_A_GEN", "ZELM_DRILL_P_DEPTHVAL");
}

// Holes drilled by bolt groups, and every other machining or recorded cut, of a member or part.
void machinings(json& out, const hostsim::Object& o) {
  json holes = json::array();
  json other = json::array();
  for (const auto& m : o.machinings) {
    if (m.kindKey == "ZELM_DRILL_OBJ") {
      json h{{"owner", m.owner}};
      if (m.arguments.size() > 0) h["boltGroup"] = attrValue(m.arguments[0]);
      if (m.arguments.size() > 1) h["diameter"] = attrValue(m.arguments[1]);
      drillRecord(h, m);
      holes.push_back(h);
    } else {
      json args = json::array();
      for (const auto& a : m.arguments) args.push_back(attrValue(a));
      json j{{"kind", m.kindKey}, {"operation", m.operation}, {"owner", m.owner}, {"arguments", args}};
      if (json n = namedArguments(m); !n.empty()) j["named"] = n;
      if (m.fit) {
        j["end"] = m.fit->end == 0 ? "start" : "end";
        if (m.fit->extension) j["extension"] = true;
        if (m.fit->trim) j["trim"] = true;
        j["polygon"] = points(m.fit->polygon);
        if (!m.fit->copes.empty()) {
          json copes = json::array();
          for (const auto& c : m.fit->copes) copes.push_back(points(c.outline));
          j["copes"] = copes;
        }
      }
      other.push_back(j);
    }
  }
  out["holes"] = holes;
  if (!other.empty()) out["machinings"] = other;
}

// Where the member's ends stand after its fits and extensions (its "start"/"end" are the design points).
void fittedEnds(json& out, const hostsim::Host& host, int32_t id) {
  try {
    const hostsim::MemberGeometry g = hostsim::memberGeometry(host.model(), host.sectionTable(), id);
    out["fittedStart"] = point(g.fittedStart());
    out["fittedEnd"] = point(g.fittedEnd());
    out["fittedLength"] = number(g.fittedLength());
  } catch (const com::ComError&) {
    // A section missing from the catalogue: the record is still written, without what its geometry would give.
  }
}

json profile(const hostsim::MemberRecord& r) {
  json j{{"section", r.section}, {"start", point(r.start)}, {"end", point(r.end)}};
  if (r.rotation != 0) j["rotation"] = number(r.rotation * 180.0 / std::numbers::pi);
  if (r.bulge != 0) j["bulge"] = number(r.bulge);
  if (r.localZ) j["localZ"] = point(*r.localZ);
  if (r.offsetY != 0 || r.offsetZ != 0) j["offsets"] = {number(r.offsetY), number(r.offsetZ)};
  if (!r.path.empty()) j["path"] = points(r.path);
  for (const auto& [k, v] : r.extra) j["extra"][k] = number(v);
  return j;
}

// A plate folded into an angle: its heel line and, for each leg, where its outer face runs and which way its
// material lies. Leg 0 is the leg the plate was created at.
json bentPlate(const hostsim::FoldRecord& f) {
  json legs = json::array();
  for (int k = 0; k < 2; ++k) {
    const auto& l = f.legs[k];
    const auto edge = hostsim::foldFreeEdge(f, k);
    legs.push_back({{"length", number(l.length)},
                    {"direction", point(l.direction)},
                    {"normal", point(l.inward)},
                    {"freeEdge", json::array({point(edge[0]), point(edge[1])})}});
  }
  const auto heel = hostsim::foldHeelLine(f);
  return {{"bendLine", json::array({point(heel[0]), point(heel[1])})},
          {"thickness", number(f.thickness)},
          {"width", number(f.width)},
          {"radius", number(f.radius)},
          {"openingAngle", number(f.opening * 180.0 / std::numbers::pi)},
          {"legs", legs}};
}

// A part's index in its connection, as its creator was given it; none for a part made by no indexed creator.
std::optional<int32_t> partIndex(const hostsim::Object& o) {
  if (o.plate) return o.plate->partIndex;
  if (!o.member) return std::nullopt;
  const auto it = o.member->extra.find("partIndex");
  if (it == o.member->extra.end()) return std::nullopt;
  return static_cast<int32_t>(it->second);
}

}  // namespace

json variantToJson(const com::Variant& v) {
  using com::VarType;
  if (v.isArray()) {
    const com::SafeArray& a = v.array();
    json out = json::array();
    if (a.dims() == 1) {
      for (int32_t i = a.lbound(1); i <= a.ubound(1); ++i) out.push_back(variantToJson(a.get(i)));
    } else {
      for (int32_t i = a.lbound(1); i <= a.ubound(1); ++i) {
        json row = json::array();
        for (int32_t j = a.lbound(2); j <= a.ubound(2); ++j) row.push_back(variantToJson(a.get(i, j)));
        out.push_back(row);
      }
    }
    return out;
  }
  switch (v.vartype()) {
    case VarType::Empty:
    case VarType::Null: return nullptr;
    case VarType::Integer:
    case VarType::Long: return v.toLong();
    case VarType::Double: return number(v.toDouble());
    case VarType::Boolean: return v.toBool();
    case VarType::String: return v.toString();
    case VarType::Object: return "<object>";
    default: return v.toString();
  }
}

namespace {

// The model's lists, each in id order, and what goes into each of them.
enum class List { Members, Connections, Parts, BoltGroups, Welds, None };

// The list an object is written in.
List listOf(const hostsim::Object& o) {
  using hostsim::ObjectType;
  switch (o.type) {
    case ObjectType::Member: return List::Members;
    case ObjectType::ProfilePart:
    case ObjectType::Plate: return List::Parts;
    case ObjectType::BoltGroup: return List::BoltGroups;
    case ObjectType::Weld: return List::Welds;
    // A member built from plates is listed with the members, its record's plates among the parts.
    case ObjectType::Connection: return o.builtUp ? List::Members : List::Connections;
    case ObjectType::Entity: return List::None;
  }
  return List::None;
}

constexpr const char* kListNames[] = {"members", "connections", "parts", "boltGroups", "welds"};

// One object of a list, as it is written there.
json element(const hostsim::Host& host, const std::map<int32_t, std::string>& aliasOf, const hostsim::Object& o) {
  using hostsim::ObjectType;
  const int32_t id = o.id;
  json j{{"id", id}};
  switch (o.type) {
    case ObjectType::Member:
      if (auto a = aliasOf.find(id); a != aliasOf.end()) j["alias"] = a->second;
      if (o.member) j.update(profile(*o.member));
      if (o.member) fittedEnds(j, host, id);
      j["family"] = o.family;
      j["material"] = o.material;
      machinings(j, o);
      break;
    case ObjectType::ProfilePart:
    case ObjectType::Plate:
      j["kind"] = o.type == ObjectType::Plate ? "plate" : (o.member && o.member->fold) ? "bentPlate" : "profile";
      j["owner"] = o.owner;
      j["family"] = o.family;
      j["material"] = o.material;
      if (o.member) j.update(profile(*o.member));
      if (o.member && o.member->fold) j.update(bentPlate(*o.member->fold));
      if (auto index = partIndex(o)) j["index"] = *index;
      if (o.member && o.member->path.empty()) fittedEnds(j, host, id);
      if (o.plate) {
        const auto& p = *o.plate;
        j.update({{"origin", point(p.origin)},
                  {"direction", point(p.direction)},
                  {"normal", point(p.normal)},
                  {"length", number(p.length)},
                  {"width", number(p.width)},
                  {"thickness", number(p.thickness)}});
        if (!p.contour.empty()) j["contour"] = points(p.contour);
      }
      machinings(j, o);
      break;
    case ObjectType::BoltGroup:
      j["owner"] = o.owner;
      if (o.bolts) {
        const auto& b = *o.bolts;
        j.update({{"definition", b.definition},
                  {"count", b.positions.size()},
                  {"diameter", number(b.diameter)},
                  {"grade", b.grade},
                  {"holeDiameter", number(b.holeDiameter)},
                  {"parts", ids(b.parts)},
                  {"axis", point(b.axis)},
                  {"positions", points(b.positions)}});
        if (b.slotLength != 0) j["slot"] = {number(b.slotLength), number(b.slotRotation)};
        j["listId"] = b.listId;
        j["code"] = b.code;
      }
      break;
    case ObjectType::Weld:
      j["owner"] = o.owner;
      if (o.weld) {
        const auto& w = *o.weld;
        j.update({{"creator", w.creator},
                  {"type", w.type},
                  {"thickness", number(w.thickness)},
                  {"parts", {w.master, w.slave}}});
        if (!w.points.empty()) j["points"] = points(w.points);
        j["flag"] = w.flag;
        j["index"] = w.index;
      }
      break;
    case ObjectType::Connection:
      if (o.builtUp) {
        const auto& b = *o.builtUp;
        if (auto a = aliasOf.find(id); a != aliasOf.end()) j["alias"] = a->second;
        json bu{{"kind", b.beam ? "beam" : "column"}, {"h", number(b.h)}, {"b", number(b.b)},
                {"tw", number(b.tw)}, {"tf", number(b.tf)}};
        if (b.webSplit) bu["webSplit"] = number(*b.webSplit);
        bu["plates"] = ids(b.plates);
        j["builtUp"] = bu;
        j["start"] = point(b.start);
        j["end"] = point(b.end);
        if (b.rotation != 0) j["rotation"] = number(b.rotation * 180.0 / std::numbers::pi);
        if (b.localZ) j["localZ"] = point(*b.localZ);
        fittedEnds(j, host, id);
        j["family"] = o.family;
        j["material"] = o.material;
        machinings(j, o);
        break;
      }
      if (o.connection) {
        const auto& c = *o.connection;
        j.update({{"name", c.name},
                  {"typeKey", c.typeKey},
                  {"origin", point(c.origin)},
                  {"members", ids(c.members)},
                  {"parts", ids(c.generated)},
                  {"parameters", parameters(c.parameters)},
                  {"layoutVersion", c.layoutVersion},
                  {"finished", c.finished}});
        if (!c.dimensionSnapshot.empty()) j["dimensionSnapshot"] = variants(c.dimensionSnapshot);
        // The mark code the library gave the record (SetConnectionMode), when it gave one.
        if (c.mode != 0) j["mark"] = c.mode;
      }
      break;
    case ObjectType::Entity:
      break;
  }
  return j;
}

json settingsOf(const hostsim::Model& model) {
  json settings = json::object();
  for (const auto& [name, v] : model.systemVariables) settings[name] = variantToJson(v);
  settings["designCode"] = model.designCode;
  return settings;
}

json typeDefaultsOf(const hostsim::Model& model) {
  json defaults = json::object();
  for (const auto& [key, d] : model.typeDefaults) {
    json t{{"saved", d.saved}, {"parameters", parameters(d.parameters)}};
    json boltDefs = json::object();
    for (const auto& [index, fields] : d.boltDefinitions)
      for (const auto& [field, v] : fields) boltDefs[std::to_string(index)][field] = variantToJson(v);
    if (!boltDefs.empty()) t["boltDefinitions"] = boltDefs;
    if (d.dimensionSnapshot) t["dimensionSnapshot"] = variants(*d.dimensionSnapshot);
    defaults[key] = t;
  }
  return defaults;
}

// Where the model goes, field by field and list element by list element, in the order they are written.
class ModelSink {
 public:
  virtual ~ModelSink() = default;
  virtual void field(const char* key, const json& value) = 0;
  virtual void beginList(const char* key) = 0;
  virtual void element(const json& value) = 0;
  virtual void endList() = 0;
};

// Gives the model to a sink one list element at a time: no more than one element's JSON is made at once.
void walkModel(const hostsim::Host& host, const AliasMap& aliases, ModelSink& sink) {
  const hostsim::Model& model = host.model();
  std::map<int32_t, std::string> aliasOf;
  for (const auto& [name, id] : aliases) aliasOf[id] = name;

  // The live objects sorted into their lists first (ids only), so that each list can be written whole in turn.
  std::vector<const hostsim::Object*> lists[5];
  for (int32_t id : model.ids()) {
    const hostsim::Object& o = model.get(id);
    if (const List l = listOf(o); l != List::None) lists[static_cast<int>(l)].push_back(&o);
  }

  sink.field("units", host.metric() ? "mm" : "in");
  sink.field("settings", settingsOf(model));
  for (int l = 0; l < 5; ++l) {
    sink.beginList(kListNames[l]);
    for (const hostsim::Object* o : lists[l]) sink.element(element(host, aliasOf, *o));
    sink.endList();
  }
  sink.field("typeDefaults", typeDefaultsOf(model));
  // Temporary lines and regions a command left in the drawing (shown only when there are any).
  if (host.drawingEntities != 0) sink.field("drawingEntities", host.drawingEntities);
}

// Builds the whole document.
class DocumentSink : public ModelSink {
 public:
  json document = json::object();
  void field(const char* key, const json& value) override { document[key] = value; }
  void beginList(const char* key) override { list_ = &(document[key] = json::array()); }
  void element(const json& value) override { list_->push_back(value); }
  void endList() override { list_ = nullptr; }

 private:
  json* list_ = nullptr;
};

// Writes the text `json::dump(2)` would give for the whole document, without the document: each field or list
// element is dumped on its own and indented to its depth. A dumped value's line ends all lie between its tokens
// (texts escape theirs), so indenting after each line end is enough.
class StreamSink : public ModelSink {
 public:
  explicit StreamSink(std::ostream& out) : out_(out) { out_ << '{'; }
  void finish() { out_ << "\n}\n"; }

  void field(const char* key, const json& value) override {
    startField(key);
    indented(value, "  ");
  }
  void beginList(const char* key) override {
    startField(key);
    out_ << '[';
    empty_ = true;
  }
  void element(const json& value) override {
    out_ << (empty_ ? "\n    " : ",\n    ");
    empty_ = false;
    indented(value, "    ");
  }
  void endList() override { out_ << (empty_ ? "]" : "\n  ]"); }

 private:
  void startField(const char* key) {
    out_ << (first_ ? "\n  " : ",\n  ") << json(key).dump() << ": ";
    first_ = false;
  }
  void indented(const json& value, std::string_view indent) {
    const std::string text = value.dump(2);
    std::size_t from = 0;
    for (std::size_t nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1) {
      out_.write(text.data() + from, static_cast<std::streamsize>(nl + 1 - from));
      out_ << indent;
    }
    out_.write(text.data() + from, static_cast<std::streamsize>(text.size() - from));
  }

  std::ostream& out_;
  bool first_ = true;
  bool empty_ = true;
};

}  // namespace

json modelToJson(const hostsim::Host& host, const AliasMap& aliases) {
  DocumentSink sink;
  walkModel(host, aliases, sink);
  return std::move(sink.document);
}

void writeModel(std::ostream& out, const hostsim::Host& host, const AliasMap& aliases) {
  StreamSink sink(out);
  walkModel(host, aliases, sink);
  sink.finish();
}

}  // namespace dorvsim
