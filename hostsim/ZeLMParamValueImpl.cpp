#include "hostsim/ZeLMParamValueImpl.h"
#include "hostsim/FaultInjection.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "hostsim/ControlAccess.h"
#include "hostsim/ShortText.h"
#include "hostsim/ValueText.h"
#include "platform/com/vb.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Control.h"

namespace hostsim {

namespace ca = control_access;

namespace {

using vb::IsBlank;

// The leading number of a text read in full; a number too large to read counts as no number. Out of line: the
// readers of plain short numbers take no frame for the error it may catch.
[[gnu::noinline]] double fullLeadingNumber(std::string_view text) {
  try {
    return vb::Val(text);
  } catch (const com::ComError&) {
    return 0.0;
  }
}

// The leading number of a text; a number too large to read counts as no number.
inline double leadingNumber(std::string_view text) {
  // A plain short number, the usual spacing or count, is read at once; any other text takes the full reading.
  double plain = 0.0;
  if (vb::ShortDecimal(text, plain)) return plain;
  return fullLeadingNumber(text);
}

// The same, out of line: a reader of a value that is nearly always a number keeps its frame for the text it rarely
// holds.
[[gnu::noinline]] double leadingNumberOfText(std::string_view text) { return leadingNumber(text); }

std::string textOf(const com::Variant& v) {
  if (v.isNull() || v.isEmpty()) return {};
  return variantText(v);
}

bool isNumberType(const com::Variant& v) {
  const auto t = v.vartype();
  return t == com::VarType::Integer || t == com::VarType::Long || t == com::VarType::Double;
}

}  // namespace

std::string ZeLMParamValueImpl::displayText(const com::Variant& value, int16_t precision) {
  if (isNumberType(value)) {
    const double x = value.toDouble();
    return vb::CStr(precision >= 0 ? vb::Round(x, precision) : x);
  }
  return textOf(value);
}

namespace {

// The number of blank-separated tokens of a text.
std::size_t tokenCount(std::string_view text) {
  std::size_t tokens = 0;
  for (std::size_t k = 0; k < text.size(); ++k)
    if (!IsBlank(text[k]) && (k == 0 || IsBlank(text[k - 1]))) ++tokens;
  return tokens;
}

// Appends the leading number of each blank-separated token of a spacing list (never fails): a plain short decimal, as
// nearly every distance is, read while its token is found; any other token in full.
void appendDistances(std::string_view text, std::vector<double>& distances) {
  vb::ForEachSpacingToken(text, [&](std::string_view token, const double* plain) {
    distances.push_back(plain ? *plain : fullLeadingNumber(token));
    return true;
  });
}

[[noreturn, gnu::noinline, gnu::cold]] void tooManyDistances() { throw com::ComError(6, "Overflow"); }

// A spacing list's text split into its distances and last index. Out of line, one copy for its three callers: a
// short list is nearly always split once and then read from what was kept (below), and a read runs less code.
[[gnu::noinline]] void splitSpacingList(std::string_view list, std::vector<double>& distances, int16_t& lastIndex) {
  // The last index is a 16-bit Integer: a longer list cannot be addressed, and is refused rather than wrapped,
  // before either result is touched. Tokens need a blank between them, so a list holds at most half its length
  // (rounded up) of them: only a text of more than 65535 characters can hold more than 32768, and is counted.
  constexpr std::size_t kMostDistances = 32768;
  if (list.size() > 2 * kMostDistances - 1 && tokenCount(list) > kMostDistances) tooManyDistances();
  // The caller's vector is filled in place: its room is reused from one list to the next.
  distances.clear();
  distances.reserve(std::max<std::size_t>((list.size() + 1) / 2, 1));
  appendDistances(list, distances);
  lastIndex = static_cast<int16_t>(static_cast<int>(distances.size()) - 1);
  if (distances.empty()) distances.push_back(0.0);
}

// A value that is no text split as its text. Out of line: a list is nearly always held as text, and its splitting
// then makes no text and no frame for one.
[[gnu::noinline]] void splitAsText(const com::Variant& value, std::vector<double>& distances, int16_t& lastIndex) {
  const std::string formatted = textOf(value);
  splitSpacingList(formatted, distances, lastIndex);
}

// The short lists split last on this thread, each with the text it was split from: a regeneration's checks and its
// bolt stage split the same few lists (a line's spacing, a single "0") again and again, each through a parser of its
// own. A text of up to short_text::kLongest characters is told by its length and words; it holds at most half as many
// distances (rounded up), as tokens need a blank between them. A longer text is split every time.
struct KeptSplit {
  static constexpr std::size_t kNoText = ~std::size_t{0};
  static constexpr std::size_t kMostDistances = (short_text::kLongest + 1) / 2;
  short_text::Words words;
  std::size_t size = kNoText;
  int16_t lastIndex = 0;
  uint16_t count = 0;  // of distances
  double distances[kMostDistances] = {};
};
struct KeptSplits {
  static constexpr std::size_t kLists = 4;
  KeptSplit lists[kLists];
  std::size_t next = 0;  // the one to give up for the next list split
};
thread_local KeptSplits keptSplits;

// Splits a short list and keeps it, in place of the one kept longest.
[[gnu::noinline]] void splitAndKeep(std::string_view list, short_text::Words words,
                                    std::vector<double>& distances, int16_t& lastIndex) {
  splitSpacingList(list, distances, lastIndex);
  KeptSplits& kept = keptSplits;
  KeptSplit& k = kept.lists[kept.next];
  kept.next = (kept.next + 1) % KeptSplits::kLists;
  k.words = words;
  k.size = list.size();
  k.lastIndex = lastIndex;
  k.count = static_cast<uint16_t>(distances.size());
  std::copy(distances.begin(), distances.end(), k.distances);
}

// A list given as text split into its distances and last index: a short one split before is read from what was kept.
inline void splitText(std::string_view list, std::vector<double>& distances, int16_t& lastIndex) {
  if (list.size() > short_text::kLongest) [[unlikely]] {
    splitSpacingList(list, distances, lastIndex);
    return;
  }
  const short_text::Words words = short_text::wordsOf(list.data(), list.size());
  for (const KeptSplit& k : keptSplits.lists)
    if (k.size == list.size() && k.words == words) [[likely]] {
      const std::size_t n = k.count;
      distances.clear();
      for (std::size_t i = 0; i < n; ++i) distances.push_back(k.distances[i]);
      lastIndex = k.lastIndex;
      return;
    }
  splitAndKeep(list, words, distances, lastIndex);
}

}  // namespace

double ZeLMParamValueImpl::NumericValue() {
  HOSTSIM_CALL();
  // A number, as nearly every value read this way is held, is read first.
  if (isNumberType(value_)) [[likely]]
    return value_.toDouble();
  if (value_.isString()) return leadingNumberOfText(value_.heldText());
  if (value_.isEmpty() || value_.isNull()) return 0.0;
  return value_.toDouble();
}

com::Variant ZeLMParamValueImpl::Text() { HOSTSIM_CALL(); return com::Variant(textOf(value_)); }

void ZeLMParamValueImpl::Text(const com::Variant& text) {
  HOSTSIM_CALL();
  // A text is taken as it is (copied into place); any other value as its text.
  if (text.isString())
    value_.assignTextOf(text);
  else
    value_ = com::Variant(textOf(text));
  show();
}

void ZeLMParamValueImpl::SetNumericValue(const com::Variant& value, int16_t precision) {
  HOSTSIM_CALL();
  const double x = value.isString() ? leadingNumber(value.heldText()) : value.toDouble();
  value_ = normalized(com::Variant(x));
  numeric_ = true;
  // The precision of this write rules every later show; −1 shows the value as it is (general format).
  displayPrecision_ = precision >= 0 ? precision : int16_t(-1);
  show();
}

void ZeLMParamValueImpl::FromControl(bool takeIt) {
  HOSTSIM_CALL();
  if (takeIt)
    take();
  else
    show();
}

void ZeLMParamValueImpl::ValueType(int16_t type) {
  HOSTSIM_CALL();
  valueType_ = type;
  value_ = normalized(value_);
}

int32_t ZeLMParamValueImpl::SelectedItemCode() {
  HOSTSIM_CALL();
  forms::Control* c = control_.get();
  if (auto* combo = dynamic_cast<forms::ComboBox*>(c)) return ca::selectedCode(*combo);
  // No list to select from (the dialog-less commands): the code is the one stored, as the list would have selected
  // it; an empty value or a text without a number names no item.
  const double code = NumericValue();
  if (!std::isfinite(code) || std::fabs(code) > 2147483647.0) return 0;
  return static_cast<int32_t>(std::lround(code));
}

void ZeLMParamValueImpl::LowerBound(const com::Variant& min, int16_t inclusive, int16_t) {
  HOSTSIM_CALL();
  lower_ = Bound{min.toDouble(), inclusive != 0};
}

void ZeLMParamValueImpl::UpperBound(const com::Variant& max, int16_t inclusive, int16_t) {
  HOSTSIM_CALL();
  upper_ = Bound{max.toDouble(), inclusive != 0};
}

void ZeLMParamValueImpl::SpacingBound(double w, int16_t, int16_t) { HOSTSIM_CALL(); spacingBound_ = w; }

bool ZeLMParamValueImpl::IsValid(int16_t) {
  HOSTSIM_CALL();
  forms::Control* c = control_.get();
  return isValidValue(c ? fromContent(ca::content(*c)) : value_);
}

void ZeLMParamValueImpl::ParseSpacingList(const com::Variant& text, std::vector<double>& distances,
                                          int16_t& lastIndex) {
  HOSTSIM_CALL();
  // A text is split where it lies.
  if (text.isString()) [[likely]] {
    splitText(text.heldText(), distances, lastIndex);
    return;
  }
  // A whole number, as a single spacing is often stored, is the one distance its text reads as: no text is made.
  double whole = 0.0;
  if (text.wholeNumberOfText(whole)) {
    distances.assign(1, whole);
    lastIndex = 0;
    return;
  }
  // Any other value as its text.
  splitAsText(text, distances, lastIndex);
}

void ZeLMParamValueImpl::registerAs(const com::Variant& defaultValue, const std::string& unit, int32_t id) {
  id_ = id;
  unit_ = unit;
  numeric_ = isNumberType(defaultValue);
  assign(defaultValue);
  show();
}

void ZeLMParamValueImpl::bind(forms::Control* control, const com::Variant& value,
                              const std::string& unit, int32_t id, int16_t precision, bool numberIsLength) {
  id_ = id;
  unit_ = unit;
  displayPrecision_ = precision < 0 ? int16_t(-1) : precision;
  numberIsLength_ = numberIsLength;
  control_ = control_access::ControlRef(control);
  numeric_ = isNumberType(value);
  value_ = normalized(value);
  show();
}

void ZeLMParamValueImpl::write(const com::Variant& value) {
  if (isNumberType(value)) numeric_ = true;
  assign(value);
  show();
}

void ZeLMParamValueImpl::take() {
  forms::Control* c = control_.get();
  if (!c) return;
  value_ = fromContent(ca::content(*c));
}

void ZeLMParamValueImpl::show() {
  forms::Control* c = control_.get();
  if (!c) return;
  switch (ca::kindOf(*c)) {
    case ca::Kind::Check:
    case ca::Kind::Option:
      ca::showFlag(*c, value_);
      return;
    case ca::Kind::Combo:
      if (codedList_) {
        // An empty value names no item; anything else is the code of the item to select.
        auto& combo = static_cast<forms::ComboBox&>(*c);
        if (textOf(value_).empty())
          combo.setListIndex(-1);
        else
          ca::selectCode(combo, static_cast<int32_t>(std::lround(NumericValue())));
        return;
      }
      [[fallthrough]];
    default:
      ca::showText(*c, displayText(value_, displayPrecision_));
  }
}

com::Variant ZeLMParamValueImpl::fromContent(const com::Variant& content) const {
  forms::Control* c = control_.get();
  if (c && codedList_ && ca::kindOf(*c) == ca::Kind::Combo)
    return normalized(com::Variant(ca::selectedCode(static_cast<const forms::ComboBox&>(*c))));
  if (!content.isString()) return normalized(content);
  const std::string text = content.toString();
  if (valueType_ == 8 || spacingList_) return com::Variant(text);
  // A complete number becomes the number; any other text is kept as typed, so nothing the user wrote is lost.
  if (vb::IsNumeric(text)) return normalized(com::Variant(vb::CDbl(text)));
  return com::Variant(text);
}

com::Variant ZeLMParamValueImpl::normalized(const com::Variant& v) const {
  if (valueType_ == 8) return com::Variant(textOf(v));
  if (valueType_ == 5 && v.isString()) return com::Variant(leadingNumber(v.heldText()));
  return v;
}

void ZeLMParamValueImpl::assign(const com::Variant& v) {
  // A value already of the kind held is copied into place (no temporary: every regeneration writes some sixty).
  if ((valueType_ == 8 && !v.isString()) || (valueType_ == 5 && v.isString()))
    value_ = normalized(v);
  else
    value_ = v;
}

bool ZeLMParamValueImpl::inBounds(double x) const {
  if (lower_ && (lower_->inclusive ? x < lower_->limit : x <= lower_->limit)) return false;
  if (upper_ && (upper_->inclusive ? x > upper_->limit : x >= upper_->limit)) return false;
  return true;
}

bool ZeLMParamValueImpl::isValidValue(const com::Variant& candidate) const {
  if (spacingList_) {
    const std::string text = textOf(candidate);
    double sum = 0.0;
    std::size_t i = 0;
    while (i < text.size()) {
      while (i < text.size() && IsBlank(text[i])) ++i;
      if (i == text.size()) break;
      std::size_t j = i;
      while (j < text.size() && !IsBlank(text[j])) ++j;
      const std::string token = text.substr(i, j - i);
      if (!vb::IsNumeric(token)) return false;
      const double d = vb::CDbl(token);
      if (d < 0) return false;
      sum += d;
      i = j;
    }
    return !spacingBound_ || sum <= *spacingBound_;
  }
  if (candidate.vartype() == com::VarType::Boolean || candidate.isNull()) return true;
  if (isNumberType(candidate)) return inBounds(candidate.toDouble());
  const std::string text = textOf(candidate);
  if (valueType_ == 8) return true;
  if (vb::IsNumeric(text) && !text.empty()) return inBounds(vb::CDbl(text));
  // Not a number: fine for a text, wrong for a number or a bounded value.
  return !numeric_ && !lower_ && !upper_;
}

}  // namespace hostsim
