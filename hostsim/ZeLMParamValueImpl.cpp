#include "hostsim/ZeLMParamValueImpl.h"
#include "hostsim/FaultInjection.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "hostsim/ControlAccess.h"
#include "hostsim/ValueText.h"
#include "platform/com/vb.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Control.h"

namespace hostsim {

namespace ca = control_access;

namespace {

using vb::IsBlank;

// The leading number of a text; a number too large to read counts as no number.
double leadingNumber(std::string_view text) {
  try {
    return vb::Val(text);
  } catch (const com::ComError&) {
    return 0.0;
  }
}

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

// A spacing list's text split into its distances and last index.
void splitSpacingList(std::string_view list, std::vector<double>& distances, int16_t& lastIndex) {
  // The last index is a 16-bit Integer: a longer list cannot be addressed, and is refused rather than wrapped,
  // before either result is touched. Tokens need a blank between them, so a list holds at most half its length
  // (rounded up) of them: only a text of more than 65535 characters can hold more than 32768, and is counted.
  constexpr std::size_t kMostDistances = 32768;
  if (list.size() > 2 * kMostDistances - 1 && tokenCount(list) > kMostDistances)
    throw com::ComError(6, "Overflow");
  // The caller's vector is filled in place: its room is reused from one list to the next.
  distances.clear();
  vb::ForEachSpacingToken(list, [&](std::string_view token, const double* plain) {
    distances.push_back(plain ? *plain : leadingNumber(token));
    return true;
  });
  lastIndex = static_cast<int16_t>(static_cast<int>(distances.size()) - 1);
  if (distances.empty()) distances.push_back(0.0);
}

}  // namespace

double ZeLMParamValueImpl::NumericValue() {
  HOSTSIM_CALL();
  if (isNumberType(value_)) return value_.toDouble();
  if (value_.isString()) return leadingNumber(value_.heldText());
  if (value_.isEmpty() || value_.isNull()) return 0.0;
  return value_.toDouble();
}

com::Variant ZeLMParamValueImpl::Text() { HOSTSIM_CALL(); return com::Variant(textOf(value_)); }

void ZeLMParamValueImpl::Text(const com::Variant& text) {
  HOSTSIM_CALL();
  // A text is taken as it is; any other value as its text.
  programWrite(text.isString() ? text : com::Variant(textOf(text)));
  show();
}

void ZeLMParamValueImpl::SetNumericValue(const com::Variant& value, int16_t precision) {
  HOSTSIM_CALL();
  const double x = value.isString() ? leadingNumber(value.heldText()) : value.toDouble();
  programWrite(normalized(com::Variant(x)));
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
  return isValidValue(taken());
}

void ZeLMParamValueImpl::ParseSpacingList(const com::Variant& text, std::vector<double>& distances,
                                          int16_t& lastIndex) {
  HOSTSIM_CALL();
  if (text.isString())
    splitSpacingList(text.heldText(), distances, lastIndex);
  else
    splitSpacingList(textOf(text), distances, lastIndex);
}

void ZeLMParamValueImpl::registerAs(const com::Variant& defaultValue, const std::string& unit, int32_t id) {
  id_ = id;
  unit_ = unit;
  numeric_ = isNumberType(defaultValue);
  assign(defaultValue);
  fromStoredConnection_ = false;
  show();
}

void ZeLMParamValueImpl::bind(forms::Control* control, const com::Variant& value,
                              const std::string& unit, int32_t id, int16_t precision, bool numberIsLength) {
  id_ = id;
  unit_ = unit;
  displayPrecision_ = bindingPrecision_ = precision < 0 ? int16_t(-1) : precision;
  numberIsLength_ = numberIsLength;
  control_ = control_access::ControlRef(control);
  numeric_ = isNumberType(value);
  value_ = normalized(value);
  fromStoredConnection_ = false;
  show();
}

void ZeLMParamValueImpl::write(const com::Variant& value) {
  if (isNumberType(value)) numeric_ = true;
  assign(value);
  // Set before the show: a handler the show raises may take this value, and must find it a stored one.
  fromStoredConnection_ = true;
  show();
}

void ZeLMParamValueImpl::programWrite(const com::Variant& v) {
  // The same value written again (a dialog laying out what it read) leaves a stored value the stored one.
  if (!sameValue(v, value_)) fromStoredConnection_ = false;
  value_ = v;
}

bool ZeLMParamValueImpl::controlChanged(const forms::Control& c) const {
  const ca::ContentKey now = ca::contentKey(c);
  return !now || !shown_ || *now != *shown_;
}

bool ZeLMParamValueImpl::readsBackUnchanged(const forms::Control& c) const {
  if (fromStoredConnection_) return false;
  switch (ca::kindOf(c)) {
    case ca::Kind::Text: return true;
    case ca::Kind::Combo: return !codedList_ && !(shown_ && shown_->empty());
    default: return false;
  }
}

com::Variant ZeLMParamValueImpl::taken() const {
  forms::Control* c = control_.get();
  if (!c || (!controlChanged(*c) && !readsBackUnchanged(*c))) return value_;
  const com::Variant read = fromContent(ca::content(*c));
  // Read back as shown and found the same: the value stays as it is held (an empty value shown "" stays empty).
  if (!controlChanged(*c) && sameAsShown(read)) return value_;
  return read;
}

void ZeLMParamValueImpl::take() {
  forms::Control* c = control_.get();
  if (!c) return;
  const bool changed = controlChanged(*c);
  if (!changed && !readsBackUnchanged(*c)) return;
  com::Variant read = fromContent(ca::content(*c));
  if (!changed && sameAsShown(read)) return;
  value_ = std::move(read);
  fromStoredConnection_ = false;
  // What was read is what the control now shows for this value: a later take reads it again only once it changes.
  shown_ = ca::contentKey(*c);
}

bool ZeLMParamValueImpl::sameAsShown(const com::Variant& read) const {
  if (sameValue(read, value_)) return true;
  // Nothing shown as nothing: an empty or null value and the empty text it shows are one.
  return (value_.isEmpty() || value_.isNull()) && read.isString() && read.heldText().empty();
}

void ZeLMParamValueImpl::show() {
  forms::Control* c = control_.get();
  if (!c) return;
  switch (ca::kindOf(*c)) {
    case ca::Kind::Check:
    case ca::Kind::Option:
      ca::showFlag(*c, value_, shown_);
      return;
    case ca::Kind::Combo:
      if (codedList_) {
        // An empty value names no item; anything else is the code of the item to select.
        auto& combo = static_cast<forms::ComboBox&>(*c);
        const std::optional<int32_t> code =
            textOf(value_).empty() ? std::nullopt : std::optional(static_cast<int32_t>(std::lround(NumericValue())));
        ca::selectCode(combo, code, shown_);
        return;
      }
      [[fallthrough]];
    default:
      ca::showText(*c, displayText(value_, displayPrecision_), shown_);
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
