/*
 * Gives typed access to the attributes of a model object, turning the host's variants and arrays
 * into points, planes and matrices and back. An AttributeAccess is obtained by open for a stored
 * object or by temporary for a new one; group then leads to an AttributeGroup, whose getters and
 * setters pass a key and an index on to the host. The caller ends the work with commit, discard or
 * close, each of which goes straight to the object data.
 */
#include "common/geometry/AttributeAccess.h"

#include "host/ZeLMAttributeGroup.h"
#include "host/ZeLMAttributeSet.h"
#include "host/ZeLMModelDatabase.h"
#include "host/ZeLMObjectData.h"

namespace common {

// Reads elements 0, 1 and 2 as x, y and z; further elements are ignored.
host::Point3 toPoint3(const com::Variant& value) {
  return {value.at(0).toDouble(), value.at(1).toDouble(), value.at(2).toDouble()};
}

com::Variant fromPoint3(const host::Point3& p) { return com::SafeArray::ofDoubles({p[0], p[1], p[2]}); }

// Reads one plane per row from the first four columns. An array without rows gives an empty list;
// one that is not two-dimensional is refused with a subscript error.
std::vector<host::Plane4> toPlaneRows(const com::Variant& value) {
  const com::SafeArray& a = value.array();
  if (a.dims() != 2) throw com::ComError::subscriptOutOfRange();
  std::vector<host::Plane4> planes;
  for (int32_t i = a.lbound(1); i <= a.ubound(1); ++i) {
    host::Plane4 p{};
    // Both loops start from the array's own lower bounds, so 0-based and 1-based arrays read
    // alike: with bounds starting at 1, the first plane is taken from (1,1) to (1,4).
    for (int32_t k = 0; k < 4; ++k) p[k] = a.getDouble(i, a.lbound(2) + k);
    planes.push_back(p);
  }
  return planes;
}

// Unlike toPlaneRows, this uses the fixed indices 0 to 3 in both dimensions, so the array has to
// be 0-based and at least 4 by 4. The first index becomes the row of the result.
host::Matrix4 toMatrix4(const com::Variant& value) {
  const com::SafeArray& a = value.array();
  if (a.dims() != 2) throw com::ComError::subscriptOutOfRange();
  host::Matrix4 m{};
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 4; ++c) m[r][c] = a.getDouble(r, c);
  return m;
}

// ---- AttributeGroup ----

AttributeGroup::AttributeGroup(std::shared_ptr<host::ZeLMAttributeGroup> group)
    : group_(com::checked(std::move(group))) {}

// Direct access to the host's group, for calls that have no wrapper here; the reference is good
// only while the group is held.
host::ZeLMAttributeGroup& AttributeGroup::host() { return *group_; }

int32_t AttributeGroup::getLong(const com::Variant& key, int32_t index) { return group_->GetInteger(key, index); }
double AttributeGroup::getDouble(const com::Variant& key, int32_t index) { return group_->GetDouble(key, index); }
std::string AttributeGroup::getText(const com::Variant& key, int32_t index) { return group_->GetText(key, index); }
host::Point3 AttributeGroup::getPoint(const com::Variant& key, int32_t index) {
  return toPoint3(group_->GetIndexedValue(key, index));
}
com::Variant AttributeGroup::getValue(const com::Variant& key, int32_t index) {
  return group_->GetIndexedValue(key, index);
}
com::Variant AttributeGroup::getArray(const com::Variant& key, int32_t index) { return group_->GetArray(key, index); }
std::vector<host::Plane4> AttributeGroup::getPlanes(const com::Variant& key, int32_t index) {
  return toPlaneRows(group_->GetArray(key, index));
}
host::Matrix4 AttributeGroup::getMatrix(const com::Variant& key, int32_t index) {
  return toMatrix4(group_->GetArray(key, index));
}
int32_t AttributeGroup::getId(const com::Variant& key, int32_t index) { return group_->GetValueAt(key, index); }
int32_t AttributeGroup::count(const com::Variant& key) { return group_->ValueCount(key); }

// Values are indexed from 0 to count - 1. The count is read once before the loop, and a count of
// zero gives an empty list.
std::vector<int32_t> AttributeGroup::getIds(const com::Variant& key) {
  const int32_t n = count(key);
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < n; ++i) ids.push_back(getId(key, i));
  return ids;
}

std::vector<host::Point3> AttributeGroup::getPoints(const com::Variant& key) {
  const int32_t n = count(key);
  std::vector<host::Point3> points;
  for (int32_t i = 0; i < n; ++i) points.push_back(getPoint(key, i));
  return points;
}

void AttributeGroup::setLong(const com::Variant& key, int32_t value, int32_t index) {
  group_->SetInteger(key, value, index);
}
void AttributeGroup::setDouble(const com::Variant& key, double value, int32_t index) {
  group_->SetDouble(key, value, index);
}
void AttributeGroup::setPoint(const com::Variant& key, const host::Point3& point, int32_t index) {
  group_->SetPoint(key, fromPoint3(point), index);
}
// Goes through the same host call as setPoint, but hands the values over unconverted, so their
// shape is up to the caller.
void AttributeGroup::setArray(const com::Variant& key, const com::Variant& values, int32_t index) {
  group_->SetPoint(key, values, index);
}
void AttributeGroup::setText(const com::Variant& key, const std::string& text, int32_t index) {
  group_->SetValue(key, text, index);
}
void AttributeGroup::setId(const com::Variant& key, int32_t id, int32_t index) { group_->SetObjectId(key, id, index); }
// Sets how many values the key has, the same number that count reads and that getIds and getPoints
// loop over.
void AttributeGroup::setCount(const com::Variant& key, int32_t n) { group_->SetValueCount(key, n); }

// ---- AttributeAccess ----

AttributeAccess::AttributeAccess(std::shared_ptr<host::ZeLMObjectData> data) : data_(com::checked(std::move(data))) {}

// The object data is created for the kind first and then opened on the id, so the kind passed has
// to be that of the stored object.
AttributeAccess AttributeAccess::open(host::ZeLMModelDatabase& db, ObjectKindCode kind, int32_t id) {
  AttributeAccess a(db.NewObjectData(static_cast<int16_t>(kind), 0));
  a.data_->Open(id);
  return a;
}

// Starts with Begin instead of Open, so no id is needed and no stored object is read.
AttributeAccess AttributeAccess::temporary(host::ZeLMModelDatabase& db, ObjectKindCode kind) {
  AttributeAccess a(db.NewObjectData(static_cast<int16_t>(kind), 0));
  a.data_->Begin();
  return a;
}

// Both the attribute set and the group found in it are checked, the latter in the AttributeGroup
// constructor, so a missing one is caught here and not at the first read.
AttributeGroup AttributeAccess::group(const com::Variant& key, int32_t index) {
  return AttributeGroup(com::checked(data_->Attributes())->Group(key, index));
}

// Works like group, but looks in the attributes of representation 0 instead of those of the object
// itself.
AttributeGroup AttributeAccess::representationGroup(const com::Variant& key, int32_t index) {
  return AttributeGroup(com::checked(data_->RepAttributes(0))->Group(key, index));
}

int32_t AttributeAccess::groupCount(const com::Variant& key) {
  return com::checked(data_->Attributes())->GroupCount(key);
}

std::string AttributeAccess::kindKey() { return com::checked(data_->Attributes())->KindKey(); }

void AttributeAccess::commit() { data_->Commit(); }
void AttributeAccess::discard() { data_->Discard(); }
void AttributeAccess::close() { data_->Close(); }

host::ZeLMObjectData& AttributeAccess::host() { return *data_; }

}  // namespace common
