/*
 * Holds the parts of a dynamically typed value and of its bounds-checked array that are not
 * inline. An array keeps its elements in one of two vectors, chosen by its element type, and
 * element access by index first turns the indices into a checked position in that vector. A value
 * carries a type tag that decides which field counts; conversions switch on the tag and leave text
 * parsing, rounding and number formatting to the vb functions. Copies of an array value share one
 * array until the mutable accessor is called on one of them. Failures are raised as ComError.
 */
#include "platform/com/Variant.h"

#include <algorithm>
#include <cctype>

#include "platform/com/vb.h"

namespace com {

// ---- SafeArray -------------------------------------------------------------------------------------------------

namespace {
void checkElementType(VarType t) {
  if (t != VarType::Variant && t != VarType::Double) throw ComError::typeMismatch();
}
// A negative count would become a huge size once cast to size_t. Zero passes and gives an empty
// dimension whose upper bound lies one below its lower bound.
void checkCount(int32_t count) {
  if (count < 0) throw ComError::subscriptOutOfRange();
}
}  // namespace

SafeArray::SafeArray(VarType elementType, int32_t lower, int32_t count) : elementType_(elementType) {
  checkElementType(elementType);
  checkCount(count);
  bounds_ = {Bound{lower, count}};
  if (elementType_ == VarType::Double)
    doubles_.assign(static_cast<std::size_t>(count), 0.0);
  else
    variants_.resize(static_cast<std::size_t>(count));
}

SafeArray::SafeArray(VarType elementType, int32_t lower1, int32_t count1, int32_t lower2, int32_t count2)
    : elementType_(elementType) {
  checkElementType(elementType);
  checkCount(count1);
  checkCount(count2);
  bounds_ = {Bound{lower1, count1}, Bound{lower2, count2}};
  // Both counts are widened before the multiplication: 50000 by 50000 is 2500000000, which an
  // int32_t cannot hold.
  const std::size_t n = static_cast<std::size_t>(count1) * static_cast<std::size_t>(count2);
  if (elementType_ == VarType::Double)
    doubles_.assign(n, 0.0);
  else
    variants_.resize(n);
}

// The bounds already claim `count` elements while both vectors are still empty, so the caller must
// move in exactly that many before the array is used.
SafeArray SafeArray::oneDimensional(VarType type, std::size_t count, int32_t lower) {
  SafeArray a;
  a.elementType_ = type;
  a.bounds_ = {Bound{lower, static_cast<int32_t>(count)}};
  return a;
}

SafeArray SafeArray::ofDoubles(std::vector<double> values, int32_t lower) {
  // The size has to be read here, before the next statement moves the vector away.
  SafeArray a = oneDimensional(VarType::Double, values.size(), lower);
  a.doubles_ = std::move(values);
  return a;
}

SafeArray SafeArray::ofVariants(std::vector<Variant> values, int32_t lower) {
  SafeArray a = oneDimensional(VarType::Variant, values.size(), lower);
  a.variants_ = std::move(values);
  return a;
}

int32_t SafeArray::lbound(int dim) const {
  // A default-constructed array has no dimensions, so even dimension 1 fails here.
  if (dim < 1 || dim > dims()) throw ComError::subscriptOutOfRange();
  return bounds_[static_cast<std::size_t>(dim - 1)].lower;
}

int32_t SafeArray::ubound(int dim) const {
  if (dim < 1 || dim > dims()) throw ComError::subscriptOutOfRange();
  return bounds_[static_cast<std::size_t>(dim - 1)].upper();
}

int32_t SafeArray::count(int dim) const {
  if (dim < 1 || dim > dims()) throw ComError::subscriptOutOfRange();
  return bounds_[static_cast<std::size_t>(dim - 1)].count;
}

std::size_t SafeArray::size() const noexcept {
  return elementType_ == VarType::Double ? doubles_.size() : variants_.size();
}

std::size_t SafeArray::offset(int32_t i) const {
  // Using the wrong number of indices is reported like an index out of range.
  if (dims() != 1) throw ComError::subscriptOutOfRange();
  const Bound& b = bounds_[0];
  // 64-bit arithmetic: an index far from the bound must not wrap into range.
  const int64_t k = int64_t(i) - b.lower;
  // With lower bound 1 and count 3, index 3 gives k = 2 and passes, while index 4 gives k = 3 and
  // fails.
  if (k < 0 || k >= b.count) throw ComError::subscriptOutOfRange();
  return static_cast<std::size_t>(k);
}

std::size_t SafeArray::offset(int32_t i, int32_t j) const {
  if (dims() != 2) throw ComError::subscriptOutOfRange();
  const int64_t ki = int64_t(i) - bounds_[0].lower;
  const int64_t kj = int64_t(j) - bounds_[1].lower;
  if (ki < 0 || ki >= bounds_[0].count || kj < 0 || kj >= bounds_[1].count) throw ComError::subscriptOutOfRange();
  // For a 3 by 4 array with both lower bounds 1, element (2, 3) has ki = 1 and kj = 2, so it sits
  // at 1 + 2 * 3 = 7.
  return static_cast<std::size_t>(ki + kj * bounds_[0].count);
}

Variant SafeArray::get(int32_t i) const {
  const std::size_t k = offset(i);
  // The caller gets a copy, so changing the result does not change the array.
  return elementType_ == VarType::Double ? Variant(doubles_[k]) : variants_[k];
}

Variant SafeArray::get(int32_t i, int32_t j) const {
  const std::size_t k = offset(i, j);
  return elementType_ == VarType::Double ? Variant(doubles_[k]) : variants_[k];
}

double SafeArray::getDouble(int32_t i) const {
  const std::size_t k = offset(i);
  return elementType_ == VarType::Double ? doubles_[k] : variants_[k].toDouble();
}

double SafeArray::getDouble(int32_t i, int32_t j) const {
  const std::size_t k = offset(i, j);
  return elementType_ == VarType::Double ? doubles_[k] : variants_[k].toDouble();
}

void SafeArray::set(int32_t i, const Variant& v) {
  // The index is checked before the value is converted, and a failed conversion leaves the old
  // element in place.
  const std::size_t k = offset(i);
  if (elementType_ == VarType::Double)
    doubles_[k] = v.toDouble();
  else
    variants_[k] = v;
}

void SafeArray::set(int32_t i, int32_t j, const Variant& v) {
  const std::size_t k = offset(i, j);
  if (elementType_ == VarType::Double)
    doubles_[k] = v.toDouble();
  else
    variants_[k] = v;
}

std::vector<double> SafeArray::toDoubles() const {
  if (elementType_ == VarType::Double) return doubles_;
  std::vector<double> out;
  out.reserve(variants_.size());
  for (const Variant& v : variants_) out.push_back(v.toDouble());
  return out;
}

// ---- Variant ---------------------------------------------------------------------------------------------------

Variant::Variant(SafeArray a) : type_(VarType::Array), a_(std::make_shared<SafeArray>(std::move(a))) {}

// Only what the source's type holds is taken, and all of it before anything of ours is let go: the source may live
// inside the object or array we hold.
template <class Source>
void Variant::assignFrom(Source&& o) {
  const VarType t = o.type_;
  // The pointers go into locals first because replacing ours may destroy the object or array that
  // contains `o`.
  ObjectPtr object = t == VarType::Object ? std::forward<Source>(o).o_ : nullptr;
  std::shared_ptr<SafeArray> array = t == VarType::Array ? std::forward<Source>(o).a_ : nullptr;
  // Text of any other type is cleared, since heldText returns s_ without looking at the type. A
  // text copy that runs out of memory throws here, before anything of ours has changed.
  if (t == VarType::String)
    s_ = std::forward<Source>(o).s_;
  else
    s_.clear();
  type_ = t;
  i_ = o.i_;
  d_ = o.d_;
  // The old object is released here and the old array on the next line. Either may take `o` with
  // it, so `o` must not be read from here on.
  o_ = std::move(object);
  a_ = std::move(array);
}

Variant& Variant::operator=(const Variant& o) {
  if (this != &o) assignFrom(o);
  return *this;
}

Variant& Variant::operator=(Variant&& o) noexcept {
  // A string moved into itself is left with unspecified contents, so self-assignment must be
  // skipped.
  if (this != &o) assignFrom(std::move(o));
  return *this;
}

// Null is not the default value: Empty converts to 0 or "", while Null makes the conversions
// throw.
Variant Variant::null() noexcept {
  Variant v;
  v.type_ = VarType::Null;
  return v;
}

bool Variant::isNumber() const noexcept {
  return type_ == VarType::Integer || type_ == VarType::Long || type_ == VarType::Double ||
         type_ == VarType::Boolean;
}

bool Variant::isNumeric() const {
  if (isNumber() || isEmpty()) return true;
  if (isString()) return vb::IsNumeric(s_);
  return false;
}

double Variant::converted() const {
  switch (type_) {
    case VarType::Empty: return 0.0;
    case VarType::Integer:
    case VarType::Long:
    // True is held as -1 and therefore converts to -1, not 1.
    case VarType::Boolean: return static_cast<double>(i_);
    case VarType::Double: return d_;
    case VarType::String: return vb::CDbl(s_);
    case VarType::Null: throw ComError::invalidUseOfNull();
    default: throw ComError::typeMismatch();
  }
}

int16_t Variant::toInteger() const {
  // These two types fit 16 bits by construction. A Long takes the checked path below, so 40000
  // raises overflow instead of wrapping.
  if (type_ == VarType::Integer || type_ == VarType::Boolean) return static_cast<int16_t>(i_);
  return vb::CInt(toDouble());
}

int32_t Variant::toLong() const {
  if (type_ == VarType::Integer || type_ == VarType::Long || type_ == VarType::Boolean) return i_;
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return vb::CLng(toDouble());
}

namespace {
bool equalsIgnoreCase(std::string_view a, std::string_view b) { return vb::SameTextIgnoringCase(a, b); }
// Flags are read as texts on every regeneration: the blanks are stepped over one character at a time rather than
// looked up in a set of blanks for each character.
std::string_view trimBlanks(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && vb::IsBlank(s[b])) ++b;
  while (e > b && vb::IsBlank(s[e - 1])) --e;
  // The result points into the caller's characters and must not outlive them.
  return s.substr(b, e - b);
}
}  // namespace

namespace {
// CBool of any value but "True" and "False" as they stand: the two words in another case or between blanks, a number
// as text, and every other type.
bool otherAsBool(const Variant& v) {
  if (v.isString()) {
    const std::string_view t = trimBlanks(v.heldText());
    if (equalsIgnoreCase(t, "True")) return true;
    if (equalsIgnoreCase(t, "False")) return false;
  }
  // Other text must be numeric: "0" is false, " 2 " is true and "abc" raises a type mismatch.
  // Empty converts to 0 and so is false.
  return v.toDouble() != 0.0;
}
}  // namespace

bool Variant::convertedBool() const {
  // The host writes a flag held as text as "True" or "False": that text is matched as it stands, any other case of
  // the two words, with or without blanks around them, as Basic reads it.
  if (type_ == VarType::String) {
    const std::string_view held = s_;
    if (held == "True") return true;
    if (held == "False") return false;
  }
  return otherAsBool(*this);
}

std::string Variant::toString() const& {
  switch (type_) {
    case VarType::Empty: return {};
    case VarType::Integer:
    case VarType::Long: return std::to_string(i_);
    case VarType::Boolean: return vb::CStr(i_ != 0);
    // Rounding to 15 digits hides binary noise: 0.1 + 0.2 gives "0.3".
    case VarType::Double: return vb::CStr(d_);
    case VarType::String: return s_;
    case VarType::Null: throw ComError::invalidUseOfNull();
    default: throw ComError::typeMismatch();
  }
}

ObjectPtr Variant::toObject() const {
  // Nothing passes this test and yields a null pointer, which the caller must expect.
  if (type_ != VarType::Object) throw ComError::typeMismatch();
  return o_;
}

const SafeArray& Variant::array() const {
  if (type_ != VarType::Array) throw ComError::typeMismatch();
  return *a_;
}

// Overload resolution picks this form for any non-const Variant, even when the caller only reads,
// and may then copy the whole array; read through a const reference to avoid that. Fetch the
// reference again after the Variant has been copied, because writing through an older one would
// also change the copy.
SafeArray& Variant::array() {
  if (type_ != VarType::Array) throw ComError::typeMismatch();
  if (a_.use_count() > 1) a_ = std::make_shared<SafeArray>(*a_);
  return *a_;
}

// Being const, this uses the read-only array() and does not un-share the array.
Variant Variant::at(int32_t i) const { return array().get(i); }
Variant Variant::at(int32_t i, int32_t j) const { return array().get(i, j); }

namespace {
int sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }
}  // namespace

int Variant::compare(const Variant& a, const Variant& b) {
  // Null is tested first, so Null against an object reports the Null error rather than a type
  // mismatch.
  if (a.isNull() || b.isNull()) throw ComError::invalidUseOfNull();
  auto comparable = [](const Variant& v) { return v.isNumber() || v.isEmpty() || v.isString(); };
  if (!comparable(a) || !comparable(b)) throw ComError::typeMismatch();

  // Two texts compare by character even when both look numeric: "10" sorts before "9", whereas the
  // number 10 sorts after the text "9".
  if (a.isString() && b.isString()) return sign(a.s_.compare(b.s_));
  // Empty stands for "" here but for 0 against a number. It therefore equals both "" and 0,
  // although 0 and "" differ from one another, so equality is not transitive.
  if (a.isEmpty() && b.isString()) return sign(std::string().compare(b.s_));
  if (a.isString() && b.isEmpty()) return sign(a.s_.compare(std::string()));
  if (a.isString() || b.isString()) {
    // One number, one text: numeric text compares as a number; other text sorts after every number.
    const Variant& text = a.isString() ? a : b;
    if (!vb::IsNumeric(text.s_)) return a.isString() ? 1 : -1;
  }
  // Any text that gets this far is numeric, Empty counts as 0 and True as -1.
  const double x = a.toDouble(), y = b.toDouble();
  return x < y ? -1 : (x > y ? 1 : 0);
}

bool operator==(const Variant& a, const Variant& b) {
  // Without this test compare would throw. Objects and arrays still raise a type mismatch below,
  // and the ordering operators, which call compare directly, do throw on Null.
  if (a.isNull() || b.isNull()) return false;
  return Variant::compare(a, b) == 0;
}

}  // namespace com
