#pragma once
// The section catalogue as data: every section's catalogue values and what follows from its idealised outline.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>


namespace hostsim {

// How a section's faces and extents are laid out; chosen by its type code.
enum class SectionShape { IShape, Channel, Angle, Flat, Tube };

SectionShape shapeOfTypeCode(int typeCode);
// Channel-like codes: the flanges point +y, the web's back faces −y.
bool isChannelLikeCode(int typeCode);

struct SectionRecord {
  std::string name;
  int16_t typeCode = 0;
  bool inch = false;  // catalogue units: inches, else millimetres
  // Catalogue values (catalogue units).
  double h = 0, b = 0, tw = 0, tf = 0, r = 0;
  // Derived from the idealised outline (rectangles, no fillets); the reference line is its centroid.
  double offsetY = 0;  // reference line to the back of the web (angle: of the z-leg)
  double offsetZ = 0;  // angle: reference line to the back of the y-leg; otherwise h/2
  double vY = 0, vPY = 0, vZ = 0, vPZ = 0;  // extents from the reference line along +y, −y, +z, −z
  // Face positions in section coordinates (y, z from the reference line) with outward signs:
  // plane k of a family is  sign[k] * (coordinate − pos[k]) = 0, its normal sign[k] along the axis.
  double vPos[4] = {0, 0, 0, 0};
  double vSign[4] = {-1, -1, 1, 1};
  double hPos[4] = {0, 0, 0, 0};
  double hSign[4] = {-1, 1, -1, 1};

  SectionShape shape() const { return shapeOfTypeCode(typeCode); }
};

// Builds a record and its derived values from the catalogue values.
SectionRecord makeSection(std::string name, int typeCode, double h, double b, double tw, double tf, double r,
                          bool inch);

class SectionTable {
 public:
  SectionTable() = default;
  // A copy is a table of its own: it gets a generation of its own, like any table that changes.
  SectionTable(const SectionTable& o);
  SectionTable(SectionTable&& o) noexcept;
  SectionTable& operator=(const SectionTable& o);
  SectionTable& operator=(SectionTable&& o) noexcept;

  // Reads every *.csv of the folder in file-name order. A malformed file throws std::runtime_error naming the file
  // and line.
  static SectionTable loadDirectory(const std::string& dir);
  // The repository's catalogue (data/sections), read once.
  static const SectionTable& standard();

  // The first section of that name, or null.
  const SectionRecord* find(std::string_view name) const;
  const std::vector<SectionRecord>& sections() const { return sections_; }
  // Adds the section, or puts it in place of the one with the same name.
  void add(SectionRecord rec);

  // Names what the table holds: every table made, copied, moved, read or changed gets a number never given before
  // (in this process). What was worked out from the table and kept with the number is still right while the table
  // in use has the same number.
  uint64_t generation() const { return generation_; }

 private:
  // Where each name's first section lies: the section readers look sections up by name (without making a string).
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  void reindex();
  static uint64_t fresh();

  std::vector<SectionRecord> sections_;
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> byName_;
  uint64_t generation_ = fresh();
};

}  // namespace hostsim
