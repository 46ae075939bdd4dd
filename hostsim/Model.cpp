#include "hostsim/Model.h"

#include "platform/com/ComError.h"

namespace hostsim {

void throwInvalidArg(const std::string& what) { throw com::ComError(com::E_INVALIDARG, what); }
void throwFail(const std::string& what) { throw com::ComError(com::E_FAIL, what); }
void throwNotImpl(const std::string& what) { throw com::ComError(com::E_NOTIMPL, what); }

std::string defaultClassName(ObjectType type) {
  switch (type) {
    case ObjectType::Member:
    case ObjectType::ProfilePart: return "ZeLMMdlProfile";
    case ObjectType::Plate: return "ZeLMMdlPlate";
    case ObjectType::BoltGroup: return "ZeLMMdlBoltGroup";
    case ObjectType::Weld: return "ZeLMMdlWeld";
    case ObjectType::Connection: return "ZeLMMdlConnection";
    case ObjectType::Entity: return "PvexEntity";
  }
  return "PvexEntity";
}

int16_t attributeKindCode(ObjectType type) {
  switch (type) {
    case ObjectType::Member:
    case ObjectType::ProfilePart: return 1;
    case ObjectType::Plate: return 3;
    case ObjectType::Connection: return 5;
    case ObjectType::Weld: return 7;
    default: return 0;
  }
}

Object& Model::create(ObjectType type, std::string className) {
  const int32_t id = nextId_++;
  remember(id);
  Object& o = objects_[id];
  o.id = id;
  o.type = type;
  o.className = className.empty() ? defaultClassName(type) : std::move(className);
  return o;
}

const Object* Model::find(int32_t id) const {
  auto it = objects_.find(id);
  return it == objects_.end() ? nullptr : &it->second;
}

const Object& Model::get(int32_t id) const {
  const Object* o = find(id);
  if (!o) throwInvalidArg("no model object with id " + std::to_string(id));
  return *o;
}

Object& Model::edit(int32_t id) {
  auto it = objects_.find(id);
  if (it == objects_.end()) throwInvalidArg("no model object with id " + std::to_string(id));
  remember(id);
  return it->second;
}

void Model::erase(int32_t id) {
  auto it = objects_.find(id);
  if (it == objects_.end()) throwInvalidArg("no model object with id " + std::to_string(id));
  remember(id);
  objects_.erase(it);
}

std::vector<int32_t> Model::ids() const {
  std::vector<int32_t> r;
  r.reserve(objects_.size());
  for (const auto& [id, o] : objects_) r.push_back(id);
  return r;
}

std::vector<int32_t> Model::ids(ObjectType type) const {
  std::vector<int32_t> r;
  for (const auto& [id, o] : objects_)
    if (o.type == type) r.push_back(id);
  return r;
}

int32_t Model::createMember(const MemberRecord& record, ObjectType type) {
  Object& o = create(type);
  o.member = record;
  return o.id;
}

int32_t Model::createConnection(const std::string& name, const std::string& typeKey, const Point3& origin) {
  Object& o = create(ObjectType::Connection);
  o.connection = ConnectionRecord{};
  o.connection->name = name;
  o.connection->typeKey = typeKey;
  o.connection->origin = origin;
  return o.id;
}

const ConnectionRecord& Model::connection(int32_t idc) const {
  const Object& o = get(idc);
  if (!o.connection) throwInvalidArg("object " + std::to_string(idc) + " is no connection");
  return *o.connection;
}

ConnectionRecord& Model::editConnection(int32_t idc) {
  if (!get(idc).connection) throwInvalidArg("object " + std::to_string(idc) + " is no connection");
  return *edit(idc).connection;
}

const MemberRecord& Model::member(int32_t id) const {
  const Object& o = get(id);
  if (!o.member) throwInvalidArg("object " + std::to_string(id) + " is no member");
  return *o.member;
}

void Model::remember(int32_t id) {
  // What an undo puts back outside any group is not itself a step to undo: a second undo takes the step before.
  if (depth_ == 0 && restoring_) return;
  Journal& j = depth_ > 0 ? open_ : loose_;
  if (j.count(id)) return;
  auto it = objects_.find(id);
  if (it == objects_.end())
    j.emplace(id, std::nullopt);
  else
    j.emplace(id, it->second);
}

void Model::closeLooseChanges() {
  if (loose_.empty()) return;
  closed_.push_back(std::move(loose_));
  loose_.clear();
}

void Model::beginUndoGroup() {
  // Changes made since the last group are a step of their own, not part of the group that opens now.
  if (depth_ == 0) closeLooseChanges();
  ++depth_;
}

void Model::endUndoGroup() {
  if (depth_ == 0) return;  // an unmatched end is ignored
  if (--depth_ == 0) {
    closed_.push_back(std::move(open_));
    open_.clear();
  }
}

bool Model::undoLastGroup() {
  if (depth_ == 0) closeLooseChanges();
  if (closed_.empty()) return false;
  Journal j = std::move(closed_.back());
  closed_.pop_back();
  restoring_ = true;
  for (auto& [id, before] : j) {
    // An undo made inside an open group is itself undoable as part of that group.
    remember(id);
    if (before)
      objects_[id] = std::move(*before);
    else
      objects_.erase(id);
  }
  restoring_ = false;
  return true;
}

void Model::clearUndoHistory() {
  closed_.clear();
  loose_.clear();
  open_.clear();
}

}  // namespace hostsim
