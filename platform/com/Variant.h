#pragma once
// A dynamically typed value with Basic's conversion and comparison rules.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/com/ComError.h"
#include "platform/com/Object.h"

namespace com {

enum class VarType : uint16_t {
  Empty = 0,
  Null = 1,
  Integer = 2,  // int16
  Long = 3,     // int32
  Double = 5,
  String = 8,
  Object = 9,
  Boolean = 11,  // int16, -1 or 0
  Variant = 12,  // element type of a Variant array
  Array = 0x2000,
};

class Variant;

// A 1- or 2-dimensional array with a lower bound per dimension, holding Variants or doubles.
// Every element access is checked (error 9).
class COM_API SafeArray {
 public:
  struct Bound {
    int32_t lower = 0;
    int32_t count = 0;
    int32_t upper() const { return lower + count - 1; }
  };

  SafeArray() = default;
  // 1-dimensional, `count` elements from `lower`, element type Variant or Double.
  SafeArray(VarType elementType, int32_t lower, int32_t count);
  // 2-dimensional: first index from lower1 (count1 values), second from lower2 (count2 values).
  SafeArray(VarType elementType, int32_t lower1, int32_t count1, int32_t lower2, int32_t count2);
  static SafeArray ofDoubles(std::vector<double> values, int32_t lower = 0);
  static SafeArray ofVariants(std::vector<Variant> values, int32_t lower = 0);

  VarType elementType() const noexcept { return elementType_; }
  int dims() const noexcept { return static_cast<int>(bounds_.size()); }
  // dim is 1-based, as LBound/UBound take it; error 9 for a dimension the array lacks.
  int32_t lbound(int dim = 1) const;
  int32_t ubound(int dim = 1) const;
  int32_t count(int dim = 1) const;
  std::size_t size() const noexcept;

  Variant get(int32_t i) const;
  Variant get(int32_t i, int32_t j) const;
  double getDouble(int32_t i) const;
  double getDouble(int32_t i, int32_t j) const;
  // Storing into a Double array converts to a number (error 13 when the value is not one).
  void set(int32_t i, const Variant& v);
  void set(int32_t i, int32_t j, const Variant& v);

  // Elements in storage order (first index fastest) as numbers; error 13 for a non-numeric element.
  std::vector<double> toDoubles() const;

 private:
  // An empty one-dimensional array of `count` elements of `type` from `lower`, for the caller to fill.
  static SafeArray oneDimensional(VarType type, std::size_t count, int32_t lower);
  std::size_t offset(int32_t i) const;
  std::size_t offset(int32_t i, int32_t j) const;

  VarType elementType_ = VarType::Variant;
  std::vector<Bound> bounds_;
  std::vector<Variant> variants_;
  std::vector<double> doubles_;
};

class COM_API Variant {
 public:
  Variant() noexcept = default;  // Empty
  Variant(int16_t v) noexcept : type_(VarType::Integer), i_(v) {}
  Variant(int32_t v) noexcept : type_(VarType::Long), i_(v) {}
  Variant(double v) noexcept : type_(VarType::Double), d_(v) {}
  Variant(bool v) noexcept : type_(VarType::Boolean), i_(v ? -1 : 0) {}
  // Other integer types (sizes, counts): a Long when the value fits, else a Double.
  template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                          !std::is_same_v<T, int16_t> && !std::is_same_v<T, int32_t> &&
                                          !std::is_same_v<T, char> && !std::is_same_v<T, signed char> &&
                                          !std::is_same_v<T, unsigned char>,
                                      int> = 0>
  Variant(T v) noexcept {
    if (std::in_range<int32_t>(v)) {
      type_ = VarType::Long;
      i_ = static_cast<int32_t>(v);
    } else {
      type_ = VarType::Double;
      d_ = static_cast<double>(v);
    }
  }
  Variant(std::string v) : type_(VarType::String), s_(std::move(v)) {}
  Variant(const char* v) : type_(VarType::String), s_(v ? v : "") {}
  Variant(std::string_view v) : type_(VarType::String), s_(v) {}
  template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
  Variant(std::shared_ptr<T> p) : type_(VarType::Object), o_(std::move(p)) {}
  Variant(std::nullptr_t) : type_(VarType::Object) {}  // Nothing
  Variant(SafeArray a);
  // A value copies only the part its type holds: a number's copy copies no text and no pointers, and values are
  // copied on every read of a parameter.
  Variant(const Variant& o)
      : type_(o.type_),
        i_(o.i_),
        d_(o.d_),
        s_(o.type_ == VarType::String ? o.s_ : std::string()),
        o_(o.type_ == VarType::Object ? o.o_ : nullptr),
        a_(o.type_ == VarType::Array ? o.a_ : nullptr) {}
  Variant(Variant&& o) noexcept
      : type_(o.type_),
        i_(o.i_),
        d_(o.d_),
        s_(o.type_ == VarType::String ? std::move(o.s_) : std::string()),
        o_(o.type_ == VarType::Object ? std::move(o.o_) : nullptr),
        a_(o.type_ == VarType::Array ? std::move(o.a_) : nullptr) {}
  Variant& operator=(const Variant& o);
  Variant& operator=(Variant&& o) noexcept;
  ~Variant() = default;

  static Variant null() noexcept;
  // A Boolean from a stored flag: any non-zero value is True (-1).
  static Variant boolean(int16_t flag) noexcept { return Variant(flag != 0); }

  VarType vartype() const noexcept { return type_; }
  bool isEmpty() const noexcept { return type_ == VarType::Empty; }
  bool isNull() const noexcept { return type_ == VarType::Null; }
  bool isString() const noexcept { return type_ == VarType::String; }
  bool isObject() const noexcept { return type_ == VarType::Object; }
  bool isNothing() const noexcept { return type_ == VarType::Object && !o_; }
  bool isArray() const noexcept { return type_ == VarType::Array; }
  // Integer, Long, Double or Boolean.
  bool isNumber() const noexcept;
  // True when the value converts to a number: a number, Empty, or text that parses fully as one.
  bool isNumeric() const;

  // Basic's conversions. Text is read locale-independently ("." separator).
  // CDbl: Empty 0, Boolean -1/0, text parsed (13), Null 94, other 13. A number is read in place (the host reads
  // its numbers this way thousands of times a regeneration); every other type converts out of line.
  double toDouble() const {
    if (type_ == VarType::Double) return d_;
    if (type_ == VarType::Long || type_ == VarType::Integer) return static_cast<double>(i_);
    return converted();
  }
  int16_t toInteger() const;  // CInt: half to even, 6 outside -32768..32767
  int32_t toLong() const;     // CLng
  // CBool: number != 0, "True"/"False" (any case) or numeric text, else 13. A flag held as a number or Boolean is
  // read in place (every regeneration tests dozens of them); a text and every other type convert out of line.
  bool toBool() const {
    if (type_ == VarType::Boolean || type_ == VarType::Integer || type_ == VarType::Long) return i_ != 0;
    if (type_ == VarType::Double) return d_ != 0.0;
    return convertedBool();
  }
  int16_t toFlag() const { return toBool() ? int16_t(-1) : int16_t(0); }
  std::string toString() const&;  // CStr: Empty "", numbers up to 15 significant digits, Boolean "True"/"False"
  // The same from a value about to go (a read's result): a text is handed over rather than copied, inline (a
  // regeneration reads dozens of texts this way).
  std::string toString() && {
    if (type_ == VarType::String) return std::move(s_);
    return static_cast<const Variant&>(*this).toString();
  }
  // The text a String holds, read in place ("" for every other type): for a reader that only looks at it.
  const std::string& heldText() const noexcept { return s_; }
  // The number the value's text (toString) reads back as, found without making the text, where that number is the
  // value itself: an Integer, a Long, or a whole Double below 10^15, whose text keeps every digit (-0 reads as 0, as
  // its text "0" does). False, `number` untouched, for any other value, whose text must be read.
  bool wholeNumberOfText(double& number) const noexcept {
    if (type_ == VarType::Integer || type_ == VarType::Long) {
      number = static_cast<double>(i_);
      return true;
    }
    // Below 10^15 a whole number survives the trip through a 64-bit integer, and only a whole number does.
    if (type_ != VarType::Double || !(d_ > -1e15 && d_ < 1e15) || static_cast<double>(static_cast<int64_t>(d_)) != d_)
      return false;
    number = d_ + 0.0;
    return true;
  }
  ObjectPtr toObject() const;    // 13 unless an object (Nothing gives a null pointer)
  // The object cast to an interface: 13 when the value is not an object, null when it lacks the interface.
  template <class T>
  std::shared_ptr<T> objectAs() const {
    return std::dynamic_pointer_cast<T>(toObject());
  }

  // The held array (13 when not an array). The mutable form un-shares it first.
  const SafeArray& array() const;
  SafeArray& array();
  // Element access of an array value (13 when not an array, 9 out of range).
  Variant at(int32_t i) const;
  Variant at(int32_t i, int32_t j) const;

  // Basic comparison: numbers as numbers, text with text (binary), numeric text against a number as numbers,
  // other text sorts after any number, Empty as 0 or "". Null, objects and arrays: error 94 / 13.
  // Returns <0, 0, >0.
  static int compare(const Variant& a, const Variant& b);
  friend bool operator==(const Variant& a, const Variant& b);
  friend bool operator<(const Variant& a, const Variant& b) { return compare(a, b) < 0; }
  friend bool operator>(const Variant& a, const Variant& b) { return compare(a, b) > 0; }
  friend bool operator<=(const Variant& a, const Variant& b) { return compare(a, b) <= 0; }
  friend bool operator>=(const Variant& a, const Variant& b) { return compare(a, b) >= 0; }

 private:
  // toDouble of a value that is not an Integer, Long or Double.
  double converted() const;
  // toBool of a value that is not a Boolean, Integer, Long or Double.
  bool convertedBool() const;
  // Both assignments: a const Variant& copies, a Variant&& moves.
  template <class Source>
  void assignFrom(Source&& o);

  VarType type_ = VarType::Empty;
  int32_t i_ = 0;
  double d_ = 0.0;
  std::string s_;
  ObjectPtr o_;
  std::shared_ptr<SafeArray> a_;  // shared until written (copy on write keeps value semantics)
};

// Comparing with Null is never true.
bool operator==(const Variant& a, const Variant& b);
inline bool operator!=(const Variant& a, const Variant& b) { return !(a == b); }

}  // namespace com
