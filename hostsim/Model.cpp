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
  // A number indexed before any object had it (an owner written as an attribute) is now this object's.
  if (!strays_.empty())
    if (auto stray = strays_.find(id); stray != strays_.end()) {
      indexed(id) = std::move(stray->second);
      strays_.erase(stray);
    }
  remember(id);
  touched(id);
  if (slots_.size() <= static_cast<std::size_t>(id)) slots_.resize(static_cast<std::size_t>(id) + 1);
  slots_[static_cast<std::size_t>(id)] = std::make_unique<Object>();
  ++live_;
  Object& o = *slots_[static_cast<std::size_t>(id)];
  openObjects_.push_back(id);  // a new object is open
  // Its image is "did not exist": changes later in the same stretch need no other.
  if (Journal* j = journaling()) o.imagedIn = j->stretch;
  o.id = id;
  o.type = type;
  o.className = className.empty() ? defaultClassName(type) : std::move(className);
  return o;
}

void Model::throwNoObject(int32_t id) { throwInvalidArg("no model object with id " + std::to_string(id)); }

void Model::throwNoConnection(int32_t idc) {
  throwInvalidArg("object " + std::to_string(idc) + " is no connection");
}

inline Object& Model::changing(int32_t id) {
  Object* o = slot(id);
  if (!o) throwNoObject(id);
  remember(id);
  touched(id);
  return *o;
}

Object& Model::edit(int32_t id) {
  Object& o = changing(id);
  opened(o, id);
  return o;
}

Model::MachiningsEdit Model::editMachinings(int32_t id) {
  Object& o = changing(id);
  return {o.machinings, o.activeMachining};
}

void Model::closeOpenObjects() {
  if (openObjects_.empty()) return;
  const uint64_t stamp = ++stamps_;
  for (int32_t id : openObjects_)
    if (Object* o = slot(id)) o->geometryStamp.value_ = stamp;
  openObjects_.clear();
}

void Model::erase(int32_t id) {
  if (!slot(id)) throwNoObject(id);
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

ConnectionRecord& Model::editConnection(int32_t idc) {
  connection(idc);  // a failure leaves the journal as it was
  // Only the record is handed out, and a connection has no geometry: the object is not opened.
  return *changing(idc).connection;
}

const MemberRecord& Model::member(int32_t id) const {
  const Object& o = get(id);
  if (!o.member) throwInvalidArg("object " + std::to_string(id) + " is no member");
  return *o.member;
}

std::vector<int32_t> Model::objectsMachinedBy(int32_t idc) const {
  refreshMachiningIndex();
  const Indexed* e = lookIndexed(idc);
  return e ? e->machines : std::vector<int32_t>{};
}

std::vector<int32_t> Model::connectionsReferencing(int32_t id) const {
  refreshReferenceIndex();
  const Indexed* e = lookIndexed(id);
  return e ? e->referencing : std::vector<int32_t>{};
}

const Model::Indexed* Model::lookIndexed(int32_t id) const {
  if (id <= 0 || id >= nextId_) {
    auto stray = strays_.find(id);
    return stray == strays_.end() ? nullptr : &stray->second;
  }
  const std::size_t block = static_cast<std::size_t>(id) >> kIndexedBlockBits;
  return block < indexed_.size() && indexed_[block] ? &indexed(id) : nullptr;
}

Model::Indexed& Model::indexed(int32_t id) const {
  if (id <= 0 || id >= nextId_) return strays_[id];
  const auto at = static_cast<std::size_t>(id);
  const std::size_t block = at >> kIndexedBlockBits;
  if (block >= indexed_.size()) indexed_.resize(block + 1);
  std::unique_ptr<Indexed[]>& entries = indexed_[block];
  if (!entries) entries = std::make_unique<Indexed[]>(std::size_t{1} << kIndexedBlockBits);
  return entries[at & ((std::size_t{1} << kIndexedBlockBits) - 1)];
}

namespace {
// Gives a list that became empty its block back: the ids of dropped parts are never used again.
void release(std::vector<int32_t>& list) {
  if (list.empty()) std::vector<int32_t>().swap(list);
}

// Replaces what `key` was indexed under (`before`) with `now`, where `keys(value)` is the sorted list of keys
// indexed under a value.
template <class Keys>
void reindex(Keys keys, int32_t key, std::vector<int32_t>& before, std::vector<int32_t>& now) {
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  if (before == now) return;
  // Both lists are sorted: only what left or joined is touched (a member machined by many connections gains one
  // owner at a time).
  auto b = before.begin(), n = now.begin();
  while (b != before.end() || n != now.end()) {
    if (n == now.end() || (b != before.end() && *b < *n)) {
      auto& under = keys(*b++);
      auto at = std::lower_bound(under.begin(), under.end(), key);
      if (at != under.end() && *at == key) under.erase(at);
      release(under);
    } else if (b == before.end() || *n < *b) {
      auto& under = keys(*n++);
      // Keys mostly join in ascending order (new connections have higher ids): the end is looked at first.
      if (under.empty() || under.back() < key) under.push_back(key);
      else if (auto at = std::lower_bound(under.begin(), under.end(), key); *at != key) under.insert(at, key);
    } else {
      ++b, ++n;
    }
  }
  before.swap(now);  // `now` keeps a block to be filled again
  release(before);
}

// Looks at the stale objects again: `entry(id)` is an id's entry, whose `flag` marks it stale and whose `indexedUnder`
// lists what it is indexed under in the other entries' `keys`; `of` gives what it is to be indexed under now (pushed
// into its argument).
template <class Entry, class Flag, class List, class Of>
void refresh(std::vector<int32_t>& stale, Entry entry, Flag flag, List indexedUnder, List keys, Of of) {
  std::vector<int32_t> now;
  for (int32_t id : stale) {
    auto& e = entry(id);
    e.*flag = false;
    now.clear();
    of(id, now);
    // Neither indexed before nor now: most stale objects.
    if (now.empty() && (e.*indexedUnder).empty()) continue;
    reindex([&](int32_t value) -> std::vector<int32_t>& { return entry(value).*keys; }, id, e.*indexedUnder, now);
  }
  stale.clear();
}
}  // namespace

void Model::touched(int32_t id) const {
  // A command changes the same object many times in a row (a connection record above all): it is listed once until
  // the index looks at it, so the lists never outgrow the model.
  Indexed& e = indexed(id);
  if (!e.staleOwners) e.staleOwners = true, staleOwners_.push_back(id);
  if (!e.staleRefs) e.staleRefs = true, staleRefs_.push_back(id);
}

void Model::refreshMachiningIndex() const {
  // What an object carries is indexed under its owners.
  refresh(
      staleOwners_, [this](int32_t id) -> Indexed& { return indexed(id); }, &Indexed::staleOwners, &Indexed::owners,
      &Indexed::machines, [this](int32_t id, std::vector<int32_t>& owners) {
        if (const Object* o = slot(id))
          for (const Machining& m : o->machinings)
            if (m.owner != 0) owners.push_back(m.owner);
      });
}

void Model::refreshReferenceIndex() const {
  // What a connection lists is indexed under the listed objects.
  refresh(
      staleRefs_, [this](int32_t id) -> Indexed& { return indexed(id); }, &Indexed::staleRefs, &Indexed::refs,
      &Indexed::referencing, [this](int32_t id, std::vector<int32_t>& refs) {
        if (const Object* o = slot(id))
          if (const auto& c = o->connection) {
            refs = c->members;
            refs.insert(refs.end(), c->generated.begin(), c->generated.end());
          }
      });
}

Model::Journal* Model::journaling() {
  // What an undo puts back outside any group is not itself a step to undo: a second undo takes the step before.
  if (depth_ == 0 && restoring_) return nullptr;
  return depth_ > 0 ? &open_ : &loose_;
}

void Model::remember(int32_t id) {
  Journal* j = journaling();
  if (!j) return;
  if (j->stretch == 0) j->stretch = ++stretches_;
  Object* o = slot(id);
  if (!o) {
    j->entries.emplace_back(id, nullptr);
    return;
  }
  if (o->imagedIn == j->stretch) return;
  j->entries.emplace_back(id, imageOf(*o));
  o->imagedIn = j->stretch;
}

std::unique_ptr<Object> Model::imageOf(const Object& o) {
  if (spareImages_.empty()) return std::make_unique<Object>(o);
  std::unique_ptr<Object> image = std::move(spareImages_.back());
  spareImages_.pop_back();
  *image = o;
  return image;
}

void Model::recycle(std::unique_ptr<Object> image) {
  if (!image || spareImages_.size() >= kSpareImages) return;
  // A spare holds no share of a machining list: a live list that shares its elements copies them before a change.
  image->machinings.clear();
  spareImages_.push_back(std::move(image));
}

void Model::close(Journal&& journal) {
  closed_.push_back(std::move(journal));
  while (closed_.size() > kUndoSteps) {
    for (auto& entry : closed_.front().entries) recycle(std::move(entry.second));
    closed_.pop_front();
  }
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
    closeOpenObjects();
    ++openSerial_;
  }
  ++depth_;
}

void Model::endUndoGroup() {
  if (depth_ == 0) return;  // an unmatched end is ignored
  if (--depth_ == 0) {
    close(std::move(open_));
    open_.clear();
    closeOpenObjects();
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
      recycle(std::move(before));
      openObjects_.push_back(id);  // put back as a copy, it is open
    } else if (before) {
      live = std::move(before);
      ++live_;
      openObjects_.push_back(id);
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
  // Outside any group the undo ends the stretch of changes outside groups; inside one, references taken in the group
  // may still be written, and its objects stay open until it closes.
  if (depth_ == 0) closeOpenObjects();
  return true;
}

Model::Savepoint Model::savepoint() {
  if (depth_ == 0) throwFail("a savepoint needs an open undo group");
  // From here on every object changed gets an image of its state now, so a rollback can put that state back.
  open_.stretch = 0;
  return {openSerial_, open_.entries.size()};
}

bool Model::rollbackTo(const Savepoint& sp) {
  if (depth_ == 0 || sp.group != openSerial_ || sp.entries > open_.entries.size()) return false;
  restore(open_, sp.entries);
  // What changes next is imaged afresh: the images kept describe the state before the savepoint.
  open_.stretch = 0;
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
  // Inside an open group the references taken in it may still be written: its objects stay open until it closes.
  if (depth_ == 0) closeOpenObjects();
}

}  // namespace hostsim
