#pragma once
// The one way the library reads and writes model attributes: an accessor opened on a model object (or on a temporary
// object the host evaluates), its groups, and typed values by key and index. Index −1 selects the single value of a
// key (and the single group of a group key); 0 … n − 1 one value of a multi-valued key or one repeated group.
//
// Every call stops at the first failure: a host call that fails passes its error to the caller, whose own policy
// (stop or continue) decides what happens next. Arrays the host hands back are checked before they are read, so a
// short array is error 9, never a read out of range.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/geometry/library_namespaces.h"
#include "host/Types.h"
#include "platform/com/Variant.h"

namespace host {
class ZeLMAttributeGroup;
class ZeLMAttributeSet;
class ZeLMModelDatabase;
class ZeLMObjectData;
}  // namespace host

namespace common {

// First argument of the model database's NewObjectData.
enum class ObjectKindCode : int16_t {
  Profile = 1,     // profiles and parts in general, compound records, the temporary profile of a section look-up
  Plate = 3,       // built-up plates, stiffener plates, connection plates
  Connection = 5,  // connection records
  Weld = 7,        // welds (the temporary trial weld)
};

// The array conversions of attribute values, checked element by element (error 9 for a missing index, 13 for a
// value that is no array or no number).
host::Point3 toPoint3(const com::Variant& value);
com::Variant fromPoint3(const host::Point3& p);
// An attribute plane array: first index the plane, second the coefficient.
std::vector<host::Plane4> toPlaneRows(const com::Variant& value);
// A 4 × 4 local system, element (row, column).
host::Matrix4 toMatrix4(const com::Variant& value);

// One attribute group of an opened object.
class AttributeGroup {
 public:
  explicit AttributeGroup(std::shared_ptr<host::ZeLMAttributeGroup> group);

  int32_t getLong(const com::Variant& key, int32_t index = -1);
  double getDouble(const com::Variant& key, int32_t index = -1);
  std::string getText(const com::Variant& key, int32_t index = -1);
  // A point or vector (GetIndexedValue).
  host::Point3 getPoint(const com::Variant& key, int32_t index = -1);
  // Whatever the value is (GetIndexedValue).
  com::Variant getValue(const com::Variant& key, int32_t index = -1);
  com::Variant getArray(const com::Variant& key, int32_t index = -1);
  std::vector<host::Plane4> getPlanes(const com::Variant& key, int32_t index = -1);
  host::Matrix4 getMatrix(const com::Variant& key, int32_t index = -1);
  // An id of a list (GetValueAt).
  int32_t getId(const com::Variant& key, int32_t index);
  // Number of values under the key.
  int32_t count(const com::Variant& key);
  // Every id of a list: the count, then ids 0 … n − 1.
  std::vector<int32_t> getIds(const com::Variant& key);
  // Every point of a multi-valued key: the count, then points 0 … n − 1.
  std::vector<host::Point3> getPoints(const com::Variant& key);

  void setLong(const com::Variant& key, int32_t value, int32_t index = -1);
  void setDouble(const com::Variant& key, double value, int32_t index = -1);
  void setPoint(const com::Variant& key, const host::Point3& point, int32_t index = -1);
  void setArray(const com::Variant& key, const com::Variant& values, int32_t index = -1);
  void setText(const com::Variant& key, const std::string& text, int32_t index = -1);
  void setId(const com::Variant& key, int32_t id, int32_t index = -1);
  void setCount(const com::Variant& key, int32_t count);

  host::ZeLMAttributeGroup& host();

 private:
  std::shared_ptr<host::ZeLMAttributeGroup> group_;
};

// An accessor bound to one model object or to a temporary object. Readers open, read and close without committing;
// writers commit before closing; a temporary object is committed (when the host has to evaluate it) and discarded.
class AttributeAccess {
 public:
  // NewObjectData(kind, 0) and Open(id).
  static AttributeAccess open(host::ZeLMModelDatabase& db, ObjectKindCode kind, int32_t id);
  // NewObjectData(kind, 0) and Begin: a temporary object of that kind, never part of the model.
  static AttributeAccess temporary(host::ZeLMModelDatabase& db, ObjectKindCode kind);

  // The group under the key from the object's attributes (Attributes().Group(key, index)).
  AttributeGroup group(const com::Variant& key, int32_t index = -1);
  // The group under the key from representation 0 (RepAttributes(0).Group(key, index)).
  AttributeGroup representationGroup(const com::Variant& key, int32_t index = -1);
  int32_t groupCount(const com::Variant& key);
  // The kind key of the object ("ZELM_USEROBJ_OBJ", …).
  std::string kindKey();

  void commit();
  void discard();
  void close();

  host::ZeLMObjectData& host();

 private:
  explicit AttributeAccess(std::shared_ptr<host::ZeLMObjectData> data);
  std::shared_ptr<host::ZeLMObjectData> data_;
};

}  // namespace common
