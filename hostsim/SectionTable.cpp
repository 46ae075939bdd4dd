/*
 * Reads section catalogues from CSV files and works out each section's centroid, extents and face
 * planes. loadDirectory collects and sorts the files, loadFile turns each row into a record
 * through makeSection, and reindex then maps names to positions. Whatever changes sections_ must
 * keep byName_ in step and take a fresh generation, since lookups and cached results depend on
 * them.
 */
#include "hostsim/SectionTable.h"

#include "common/geometry/section_codes.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifndef TQ_DATA_DIR
#define TQ_DATA_DIR "data"
#endif

namespace hostsim {

SectionShape shapeOfTypeCode(int c) {
  if (common::IsRolledAngleCode(c)) return SectionShape::Angle;
  if (common::IsBentPlateCode(c)) return SectionShape::Flat;
  if (c == 31 || c == 35) return SectionShape::Tube;
  if (isChannelLikeCode(c)) return SectionShape::Channel;
  return SectionShape::IShape;
}

bool isChannelLikeCode(int c) {
  return c == 37 || c == 38 || c == 42 || c == 45 || c == 46 || c == 1004 || c == 1005 || c == 1010;
}

namespace {

// What a section's shape works out: the reference line's offsets, the extents from it along +y, −y, +z, −z, and the
// positions of the four vertical and the four horizontal faces.
struct Outline {
  double offsetY, offsetZ;
  double vY, vPY, vZ, vPZ;
  std::array<double, 4> v, hz;
};

void setOutline(SectionRecord& s, const Outline& o) {
  s.offsetY = o.offsetY;
  s.offsetZ = o.offsetZ;
  s.vY = o.vY;
  s.vPY = o.vPY;
  s.vZ = o.vZ;
  s.vPZ = o.vPZ;
  std::copy(o.v.begin(), o.v.end(), s.vPos);
  std::copy(o.hz.begin(), o.hz.end(), s.hPos);
}

}  // namespace

SectionRecord makeSection(std::string name, int typeCode, double h, double b, double tw, double tf, double r,
                          bool inch) {
  SectionRecord s;
  s.name = std::move(name);
  s.typeCode = static_cast<int16_t>(typeCode);
  s.inch = inch;
  s.h = h;
  s.b = b;
  s.tw = tw;
  s.tf = tf;
  s.r = r;
  switch (s.shape()) {
    case SectionShape::IShape:
      setOutline(s, {tw / 2, h / 2, b / 2, b / 2, h / 2, h / 2, {-b / 2, -tw / 2, tw / 2, b / 2},
                     {-h / 2, -h / 2 + tf, h / 2 - tf, h / 2}});
      break;
    case SectionShape::Channel: {
      // Web at the back (−y), flanges towards +y.
      const double aWeb = tw * (h - 2 * tf), aFl = b * tf;
      // Centroid measured from the back of the web: h 100, b 50 and tw = tf = 10 give a web of 800
      // and flanges of 500 each, so ey = (4000 + 25000) / 1800, about 16.1.
      const double ey = (aWeb * tw / 2 + 2 * aFl * b / 2) / (aWeb + 2 * aFl);
      setOutline(s, {ey, h / 2, b - ey, ey, h / 2, h / 2, {-ey, -ey, tw - ey, b - ey},
                     {-h / 2, -h / 2 + tf, h / 2 - tf, h / 2}});
      break;
    }
    case SectionShape::Angle: {
      // Heel at the origin of the outline; the z-leg (length h) at y in [0, t], the y-leg (length b) at z in [0, t].
      const double t = tw;
      // The corner is counted in a1 only. With h 100, b 60 and t 10 the areas are 1000 and 500, so
      // ey = 15 and ez = 35.
      const double a1 = t * h, a2 = (b - t) * t;
      const double ey = (a1 * t / 2 + a2 * (b + t) / 2) / (a1 + a2);
      const double ez = (a1 * h / 2 + a2 * t / 2) / (a1 + a2);
      setOutline(s, {ey, ez, b - ey, ey, h - ez, ez, {-ey, -ey, t - ey, b - ey}, {-ez, t - ez, h - ez, h - ez}});
      s.hSign[2] = 1;  // the tip of the z-leg repeats the outer face
      break;
    }
    case SectionShape::Tube: {
      // A square or rectangular hollow section: outer box b × h less the inner box; the wall t (= tw = tf) stands
      // for web and flange. Planes 0 and 3 are the outer faces, 1 and 2 the inner ones, facing into the hollow.
      const double t = tw;
      setOutline(s, {b / 2, h / 2, b / 2, b / 2, h / 2, h / 2, {-b / 2, -b / 2 + t, b / 2 - t, b / 2},
                     {-h / 2, -h / 2 + t, h / 2 - t, h / 2}});
      // The inner walls face each other, against the default signs; the horizontal defaults
      // already fit a hollow section.
      s.vSign[1] = 1;
      s.vSign[2] = -1;
      break;
    }
    case SectionShape::Flat:
      // h is the thickness (along z), b the width (along y).
      setOutline(s, {b / 2, h / 2, b / 2, b / 2, h / 2, h / 2, {-b / 2, -b / 2, b / 2, b / 2},
                     {-h / 2, -h / 2, h / 2, h / 2}});
      // Planes 0 and 1 coincide, as do 2 and 3, so each pair must share one outward sign.
      s.hSign[1] = -1;
      s.hSign[2] = 1;
      break;
  }
  return s;
}

namespace {

std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// An empty cell after the last comma is not returned, so a row lacking its last value has six
// cells and is refused by loadFile.
std::vector<std::string> splitCsv(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream ss(line);
  std::string cell;
  while (std::getline(ss, cell, ',')) out.push_back(trim(cell));
  return out;
}

double number(const std::string& text, const std::string& where) {
  try {
    size_t used = 0;
    const double v = std::stod(text, &used);
    // stod stops at the first character it cannot use; this refuses text such as "12mm".
    if (used != text.size()) throw std::invalid_argument(text);
    return v;
  } catch (const std::exception&) {
    throw std::runtime_error(where + ": not a number: \"" + text + "\"");
  }
}

// A units line holds for the rows after it until another one comes. It may stand before or after
// the header, because its presence is checked only at a data row.
void loadFile(const std::filesystem::path& file, std::vector<SectionRecord>& out) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  bool inch = false, unitsSeen = false, headerSeen = false;
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    const std::string where = file.string() + ":" + std::to_string(lineNo);
    const std::string t = trim(line);
    if (t.empty()) continue;
    if (t[0] == '#') {
      const auto pos = t.find("units:");
      if (pos != std::string::npos) {
        const std::string u = trim(t.substr(pos + 6));
        if (u == "mm") inch = false;
        else if (u == "in") inch = true;
        else throw std::runtime_error(where + ": unknown units \"" + u + "\"");
        unitsSeen = true;
      }
      continue;
    }
    const auto cells = splitCsv(t);
    if (!headerSeen) {
      if (cells != std::vector<std::string>{"name", "code", "h", "b", "tw", "tf", "r"})
        throw std::runtime_error(where + ": expected the header name,code,h,b,tw,tf,r");
      headerSeen = true;
      continue;
    }
    if (!unitsSeen) throw std::runtime_error(where + ": the units line must come first");
    if (cells.size() != 7 || cells[0].empty()) throw std::runtime_error(where + ": expected 7 values");
    const double code = number(cells[1], where);
    double v[5];
    for (int i = 0; i < 5; ++i) {
      v[i] = number(cells[2 + i], where);
      if (v[i] < 0) throw std::runtime_error(where + ": negative dimension");
    }
    if (v[0] <= 0 || v[1] <= 0) throw std::runtime_error(where + ": zero depth or width");
    out.push_back(makeSection(cells[0], static_cast<int>(code), v[0], v[1], v[2], v[3], v[4], inch));
  }
}

}  // namespace

SectionTable SectionTable::loadDirectory(const std::string& dir) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".csv") files.push_back(e.path());
  // A folder that cannot be opened makes the loop run zero times, so the error has to be looked at
  // here.
  if (ec) throw std::runtime_error(dir + ": cannot be read");
  // Directory order is unspecified; sorting settles which of two equal names in different files
  // comes first and is found.
  std::sort(files.begin(), files.end());
  SectionTable table;
  for (const auto& f : files) loadFile(f, table.sections_);
  table.reindex();
  return table;
}

// Loaded on the first call; if that throws, the next call tries again.
const SectionTable& SectionTable::standard() {
  static const SectionTable table = loadDirectory(std::string(TQ_DATA_DIR) + "/sections");
  return table;
}

// Numbers start at 1. Relaxed order is enough, as only uniqueness matters.
uint64_t SectionTable::fresh() {
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// generation_ is not listed, so its default initialiser draws a fresh number.
SectionTable::SectionTable(const SectionTable& o) : sections_(o.sections_), byName_(o.byName_) {}

SectionTable::SectionTable(SectionTable&& o) noexcept
    : sections_(std::move(o.sections_)), byName_(std::move(o.byName_)) {
  // A moved-from container may hold anything valid; clearing both keeps names and positions in
  // agreement, and the emptied table needs a new number too.
  o.sections_.clear();
  o.byName_.clear();
  o.generation_ = fresh();
}

SectionTable& SectionTable::operator=(const SectionTable& o) {
  if (this != &o) {
    sections_ = o.sections_;
    byName_ = o.byName_;
    generation_ = fresh();
  }
  return *this;
}

SectionTable& SectionTable::operator=(SectionTable&& o) noexcept {
  if (this != &o) {
    sections_ = std::move(o.sections_);
    byName_ = std::move(o.byName_);
    o.sections_.clear();
    o.byName_.clear();
    o.generation_ = fresh();
    generation_ = fresh();
  }
  return *this;
}

void SectionTable::reindex() {
  byName_.clear();
  // try_emplace keeps the first position of a repeated name.
  for (std::size_t i = 0; i < sections_.size(); ++i) byName_.try_emplace(sections_[i].name, i);
  generation_ = fresh();
}

// The pointer leads into the vector, so adding a section or assigning to the table can leave it
// dangling.
const SectionRecord* SectionTable::find(std::string_view name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &sections_[it->second];
}

void SectionTable::add(SectionRecord rec) {
  generation_ = fresh();
  if (const auto it = byName_.find(std::string_view(rec.name)); it != byName_.end()) {
    sections_[it->second] = std::move(rec);
    return;
  }
  // Must come before the push: size() is still the new record's position, and rec.name has not
  // been moved away yet.
  byName_.try_emplace(rec.name, sections_.size());
  sections_.push_back(std::move(rec));
}

}  // namespace hostsim
