#include "hostsim/Model.h"

#include <algorithm>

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
  touched(id);
  if (slots_.size() <= static_cast<std::size_t>(id)) slots_.resize(static_cast<std::size_t>(id) + 1);
  slots_[static_cast<std::size_t>(id)] = std::make_unique<Object>();
  ++live_;
  Object& o = *slots_[static_cast<std::size_t>(id)];
  o.id = id;
  o.type = type;
  o.className = className.empty() ? defaultClassName(type) : std::move(className);
  return o;
}

const Object* Model::find(int32_t id) const {
  return slot(id);
}

const Object& Model::get(int32_t id) const {
  const Object* o = find(id);
  if (!o) throwInvalidArg("no model object with id " + std::to_string(id));
  return *o;
}

Object& Model::edit(int32_t id) {
  Object* o = slot(id);
  if (!o) throwInvalidArg("no model object with id " + std::to_string(id));
  remember(id);
  touched(id);
  return *o;
}

void Model::erase(int32_t id) {
  if (!slot(id)) throwInvalidArg("no model object with id " + std::to_string(id));
  remember(id);
  touched(id);
  slots_[static_cast<std::size_t>(id)].reset();
  --live_;
}

std::vector<int32_t> Model::ids() const {
  std::vector<int32_t> r;
  r.reserve(live_);
  for (std::size_t id = 1; id < slots_.size(); ++id)
    if (slots_[id]) r.push_back(static_cast<int32_t>(id));
  return r;
}

std::vector<int32_t> Model::ids(ObjectType type) const {
  std::vector<int32_t> r;
  for (std::size_t id = 1; id < slots_.size(); ++id)
    if (slots_[id] && slots_[id]->type == type) r.push_back(static_cast<int32_t>(id));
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

std::vector<int32_t> Model::objectsMachinedBy(int32_t idc) const {
  refreshMachiningIndex();
  auto it = machinedBy_.find(idc);
  if (it == machinedBy_.end()) return {};
  return {it->second.begin(), it->second.end()};
}

std::vector<int32_t> Model::connectionsReferencing(int32_t id) const {
  refreshMachiningIndex();
  auto it = referencedBy_.find(id);
  if (it == referencedBy_.end()) return {};
  return {it->second.begin(), it->second.end()};
}

namespace {
// Replaces what `key` was indexed under (`before`) with `now` in an index from values to keys.
void reindex(std::unordered_map<int32_t, std::set<int32_t>>& index, int32_t key, std::vector<int32_t>& before,
             std::vector<int32_t>&& now) {
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  if (before == now) return;
  // Both lists are sorted: only what left or joined is touched (a member machined by many connections gains one
  // owner at a time).
  auto b = before.begin(), n = now.begin();
  while (b != before.end() || n != now.end()) {
    if (n == now.end() || (b != before.end() && *b < *n)) {
      auto m = index.find(*b++);
      if (m == index.end()) continue;
      m->second.erase(key);
      if (m->second.empty()) index.erase(m);
    } else if (b == before.end() || *n < *b) {
      index[*n++].insert(key);
    } else {
      ++b, ++n;
    }
  }
  before = std::move(now);
}
}  // namespace

void Model::touched(int32_t id) const {
  stale_.push_back(id);
  // Long runs of changes without a clear (a scene being built) keep the list of stale objects short.
  if (stale_.size() > 4096 && stale_.size() > 2 * live_) refreshMachiningIndex();
}

void Model::refreshMachiningIndex() const {
  std::sort(stale_.begin(), stale_.end());
  stale_.erase(std::unique(stale_.begin(), stale_.end()), stale_.end());
  for (int32_t id : stale_) {
    std::vector<int32_t> owners, refs;
    if (const Object* o = slot(id)) {
      for (const Machining& m : o->machinings)
        if (m.owner != 0) owners.push_back(m.owner);
      if (const auto& c = o->connection) {
        refs = c->members;
        refs.insert(refs.end(), c->generated.begin(), c->generated.end());
      }
    }
    // What an object carries is indexed under its owners, what a connection lists under the listed objects.
    auto update = [id](auto& index, auto& indexed, std::vector<int32_t>&& now) {
      auto it = indexed.find(id);
      if (it == indexed.end()) {
        if (now.empty()) return;
        it = indexed.try_emplace(id).first;
      }
      reindex(index, id, it->second, std::move(now));
      if (it->second.empty()) indexed.erase(it);
    };
    update(machinedBy_, indexedOwners_, std::move(owners));
    update(referencedBy_, indexedRefs_, std::move(refs));
  }
  stale_.clear();
}

void Model::remember(int32_t id) {
  // What an undo puts back outside any group is not itself a step to undo: a second undo takes the step before.
  if (depth_ == 0 && restoring_) return;
  Journal& j = depth_ > 0 ? open_ : loose_;
  if (!j.imaged.insert(id).second) return;
  const Object* o = slot(id);
  j.entries.emplace_back(id, o ? std::make_unique<Object>(*o) : nullptr);
}

void Model::close(Journal&& journal) {
  journal.imaged.clear();
  closed_.push_back(std::move(journal));
  while (closed_.size() > kUndoSteps) closed_.pop_front();
}

void Model::closeLooseChanges() {
  if (loose_.empty()) return;
  close(std::move(loose_));
  loose_.clear();
}

void Model::beginUndoGroup() {
  // Changes made since the last group are a step of their own, not part of the group that opens now.
  if (depth_ == 0) {
    closeLooseChanges();
    ++openSerial_;
  }
  ++depth_;
}

void Model::endUndoGroup() {
  if (depth_ == 0) return;  // an unmatched end is ignored
  if (--depth_ == 0) {
    close(std::move(open_));
    open_.clear();
  }
}

void Model::restore(Journal& journal, std::size_t keep) {
  while (journal.entries.size() > keep) {
    auto& [id, before] = journal.entries.back();
    // An undo made inside an open group is itself undoable as part of that group.
    if (&journal != &open_) remember(id);
    touched(id);
    if (slots_.size() <= static_cast<std::size_t>(id)) slots_.resize(static_cast<std::size_t>(id) + 1);
    std::unique_ptr<Object>& live = slots_[static_cast<std::size_t>(id)];
    if (before && live) {
      *live = std::move(*before);  // the object keeps its address
    } else if (before) {
      live = std::move(before);
      ++live_;
    } else if (live) {
      live.reset();
      --live_;
    }
    journal.entries.pop_back();
  }
}

bool Model::undoLastGroup() {
  if (depth_ == 0) closeLooseChanges();
  if (closed_.empty()) return false;
  Journal j = std::move(closed_.back());
  closed_.pop_back();
  restoring_ = true;
  restore(j, 0);
  restoring_ = false;
  return true;
}

Model::Savepoint Model::savepoint() {
  if (depth_ == 0) throwFail("a savepoint needs an open undo group");
  // From here on every object changed gets an image of its state now, so a rollback can put that state back.
  open_.imaged.clear();
  return {openSerial_, open_.entries.size()};
}

bool Model::rollbackTo(const Savepoint& sp) {
  if (depth_ == 0 || sp.group != openSerial_ || sp.entries > open_.entries.size()) return false;
  restore(open_, sp.entries);
  // What changes next is imaged afresh: the images kept describe the state before the savepoint.
  open_.imaged.clear();
  return true;
}

std::size_t Model::journalBytes() const {
  // The records' own sizes and their machinings; strings and maps inside are not followed.
  auto bytes = [](const Journal& j) {
    std::size_t n = 0;
    for (const auto& [id, before] : j.entries) {
      n += sizeof(id) + sizeof(before);
      // Machinings shared with the live object or another image are counted where they are not.
      if (before) n += sizeof(Object) + (before->machinings.shared() ? 0 : before->machinings.size() * sizeof(Machining));
    }
    return n;
  };
  std::size_t n = bytes(open_) + bytes(loose_);
  for (const Journal& j : closed_) n += bytes(j);
  return n;
}

void Model::clearUndoHistory() {
  closed_.clear();
  loose_.clear();
  open_.clear();
}

}  // namespace hostsim
