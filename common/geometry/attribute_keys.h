/*
 * Holds the text and number keys that callers hand to AttributeAccess and AttributeGroup, where
 * they convert to the Variant key of a group or a value. There is no logic and no state here, and
 * a key goes to the host as the text in its quotes. The compiler checks the constant's name at the
 * place of use but not that text, so the two have to be kept letter for letter the same. Blocks
 * follow the prefix, and names run in character order within a block, which makes a gap or a
 * double entry easy to spot.
 */
#pragma once
// The attribute keys the library reads and writes on model objects, spelled once so a misspelt key is a compile
// error rather than a failing host call. Each constant holds its own name as text.
#include <cstdint>

#include "common/geometry/library_namespaces.h"

namespace common::keys {

// Each constant is a pointer to its text. Comparing two of them with == compares addresses; to
// compare the keys themselves, one side has to be a std::string. Being inline, a constant is one
// object across every source file that includes this header.
inline constexpr const char* ZELM_CONNECTION_A_GENERAL = "ZELM_CONNECTION_A_GENERAL";
inline constexpr const char* ZELM_CONNECTION_A_PARTS = "ZELM_CONNECTION_A_PARTS";
inline constexpr const char* ZELM_CONNECTION_P_ASSIGNED = "ZELM_CONNECTION_P_ASSIGNED";
inline constexpr const char* ZELM_CONNECTION_P_CREATED = "ZELM_CONNECTION_P_CREATED";

inline constexpr const char* ZELM_DRILL_A_DEFINE = "ZELM_DRILL_A_DEFINE";
inline constexpr const char* ZELM_DRILL_A_DRMAP = "ZELM_DRILL_A_DRMAP";
inline constexpr const char* ZELM_DRILL_A_GEN = "ZELM_DRILL_A_GEN";
// The keys ending in _OBJ have the form of the kind keys that AttributeAccess::kindKey returns,
// unlike the rest of their block.
inline constexpr const char* ZELM_DRILL_OBJ = "ZELM_DRILL_OBJ";
inline constexpr const char* ZELM_DRILL_P_BFLANGE = "ZELM_DRILL_P_BFLANGE";
// Close pairs stand in this block: ZELM_DRILL_P_DEPTHVAL beside ZELM_DRILL_P_ISDEPTH, and
// ZELM_DRILL_P_SLOT beside ZELM_DRILL_P_ISSLOT. They are different keys, and exchanging the two of
// a pair still compiles, because all the constants share one type.
inline constexpr const char* ZELM_DRILL_P_DEPTHVAL = "ZELM_DRILL_P_DEPTHVAL";
inline constexpr const char* ZELM_DRILL_P_DIAM = "ZELM_DRILL_P_DIAM";
inline constexpr const char* ZELM_DRILL_P_DIRECT = "ZELM_DRILL_P_DIRECT";
inline constexpr const char* ZELM_DRILL_P_ISBOLT = "ZELM_DRILL_P_ISBOLT";
inline constexpr const char* ZELM_DRILL_P_ISDEPTH = "ZELM_DRILL_P_ISDEPTH";
inline constexpr const char* ZELM_DRILL_P_ISSLOT = "ZELM_DRILL_P_ISSLOT";
inline constexpr const char* ZELM_DRILL_P_NORMAL = "ZELM_DRILL_P_NORMAL";
inline constexpr const char* ZELM_DRILL_P_ORIGIN = "ZELM_DRILL_P_ORIGIN";
inline constexpr const char* ZELM_DRILL_P_OWNER = "ZELM_DRILL_P_OWNER";
inline constexpr const char* ZELM_DRILL_P_ROTATE = "ZELM_DRILL_P_ROTATE";
inline constexpr const char* ZELM_DRILL_P_SLOT = "ZELM_DRILL_P_SLOT";
inline constexpr const char* ZELM_DRILL_P_TFLANGE = "ZELM_DRILL_P_TFLANGE";
inline constexpr const char* ZELM_DRILL_P_TYPEMAP = "ZELM_DRILL_P_TYPEMAP";

// ZELM_FITLINE_ and ZELM_FITOBJ_ are separate families that share endings such as A_DEFINE, OBJ
// and P_OWNER. A constant of one family does not stand in for that of the other, since the whole
// text, prefix included, is the key.
inline constexpr const char* ZELM_FITLINE_A_DEFINE = "ZELM_FITLINE_A_DEFINE";
inline constexpr const char* ZELM_FITLINE_OBJ = "ZELM_FITLINE_OBJ";
inline constexpr const char* ZELM_FITLINE_P_NORMAL = "ZELM_FITLINE_P_NORMAL";
inline constexpr const char* ZELM_FITLINE_P_ORIGIN = "ZELM_FITLINE_P_ORIGIN";
inline constexpr const char* ZELM_FITLINE_P_OWNER = "ZELM_FITLINE_P_OWNER";

inline constexpr const char* ZELM_FITOBJ_A_CHAMF = "ZELM_FITOBJ_A_CHAMF";
// This one and ZELM_FITOBJ_P_CUTBY below differ in a single letter, A against P, and are two
// distinct keys.
inline constexpr const char* ZELM_FITOBJ_A_CUTBY = "ZELM_FITOBJ_A_CUTBY";
inline constexpr const char* ZELM_FITOBJ_A_DEFINE = "ZELM_FITOBJ_A_DEFINE";
inline constexpr const char* ZELM_FITOBJ_A_GAP = "ZELM_FITOBJ_A_GAP";
inline constexpr const char* ZELM_FITOBJ_A_GEN = "ZELM_FITOBJ_A_GEN";
inline constexpr const char* ZELM_FITOBJ_OBJ = "ZELM_FITOBJ_OBJ";
// The digit is part of the key's text, not the index argument of the AttributeGroup calls. Code
// that walks the five keys has to list the constants, for example in an array, and leave the index
// at −1 where each holds a single value.
inline constexpr const char* ZELM_FITOBJ_P_CHAM1 = "ZELM_FITOBJ_P_CHAM1";
inline constexpr const char* ZELM_FITOBJ_P_CHAM2 = "ZELM_FITOBJ_P_CHAM2";
inline constexpr const char* ZELM_FITOBJ_P_CHAM3 = "ZELM_FITOBJ_P_CHAM3";
inline constexpr const char* ZELM_FITOBJ_P_CHAM4 = "ZELM_FITOBJ_P_CHAM4";
inline constexpr const char* ZELM_FITOBJ_P_CHAM5 = "ZELM_FITOBJ_P_CHAM5";
inline constexpr const char* ZELM_FITOBJ_P_CUTBY = "ZELM_FITOBJ_P_CUTBY";
// This run counts from 0 to 6, seven keys, while the CHAM and ISCHAM runs count from 1 to 5. A
// loop written for one run therefore does not fit the other.
inline constexpr const char* ZELM_FITOBJ_P_GAP0 = "ZELM_FITOBJ_P_GAP0";
inline constexpr const char* ZELM_FITOBJ_P_GAP1 = "ZELM_FITOBJ_P_GAP1";
inline constexpr const char* ZELM_FITOBJ_P_GAP2 = "ZELM_FITOBJ_P_GAP2";
inline constexpr const char* ZELM_FITOBJ_P_GAP3 = "ZELM_FITOBJ_P_GAP3";
inline constexpr const char* ZELM_FITOBJ_P_GAP4 = "ZELM_FITOBJ_P_GAP4";
inline constexpr const char* ZELM_FITOBJ_P_GAP5 = "ZELM_FITOBJ_P_GAP5";
inline constexpr const char* ZELM_FITOBJ_P_GAP6 = "ZELM_FITOBJ_P_GAP6";
inline constexpr const char* ZELM_FITOBJ_P_INTFIL = "ZELM_FITOBJ_P_INTFIL";
// Numbered like ZELM_FITOBJ_P_CHAM1 to ZELM_FITOBJ_P_CHAM5, so a change to the range of one run
// should be checked against the other.
inline constexpr const char* ZELM_FITOBJ_P_ISCHAM1 = "ZELM_FITOBJ_P_ISCHAM1";
inline constexpr const char* ZELM_FITOBJ_P_ISCHAM2 = "ZELM_FITOBJ_P_ISCHAM2";
inline constexpr const char* ZELM_FITOBJ_P_ISCHAM3 = "ZELM_FITOBJ_P_ISCHAM3";
inline constexpr const char* ZELM_FITOBJ_P_ISCHAM4 = "ZELM_FITOBJ_P_ISCHAM4";
inline constexpr const char* ZELM_FITOBJ_P_ISCHAM5 = "ZELM_FITOBJ_P_ISCHAM5";
inline constexpr const char* ZELM_FITOBJ_P_OUTERPLANE = "ZELM_FITOBJ_P_OUTERPLANE";
inline constexpr const char* ZELM_FITOBJ_P_OWNER = "ZELM_FITOBJ_P_OWNER";
inline constexpr const char* ZELM_FITOBJ_P_TYPFIT = "ZELM_FITOBJ_P_TYPFIT";
inline constexpr const char* ZELM_FITOBJ_P_TYPINT = "ZELM_FITOBJ_P_TYPINT";

// These keys carry a prefix of their own, though the only A key here that ends in MACH is
// ZELM_PART_A_MACH in the next block.
inline constexpr const char* ZELM_MACH_P_ACTIVE = "ZELM_MACH_P_ACTIVE";
inline constexpr const char* ZELM_MACH_P_APPEND = "ZELM_MACH_P_APPEND";
inline constexpr const char* ZELM_MACH_P_COUNT = "ZELM_MACH_P_COUNT";
inline constexpr const char* ZELM_MACH_P_REMOVE = "ZELM_MACH_P_REMOVE";
inline constexpr const char* ZELM_MACH_P_TYPE = "ZELM_MACH_P_TYPE";

inline constexpr const char* ZELM_PART_A_BODYINFO = "ZELM_PART_A_BODYINFO";
inline constexpr const char* ZELM_PART_A_GENERAL = "ZELM_PART_A_GENERAL";
inline constexpr const char* ZELM_PART_A_MACH = "ZELM_PART_A_MACH";
// The two MP keys are spelled with MP where their neighbours have P; shortening them to P would
// give a different text and so a different key.
inline constexpr const char* ZELM_PART_MP_RESDOUBLE = "ZELM_PART_MP_RESDOUBLE";
inline constexpr const char* ZELM_PART_MP_RESPOINT = "ZELM_PART_MP_RESPOINT";
// The EDGE and FACE keys both have a FIRST and a NEXT, so the word in the middle is what tells the
// pairs apart when one is copied for the other.
inline constexpr const char* ZELM_PART_P_EDGE_FIRST = "ZELM_PART_P_EDGE_FIRST";
inline constexpr const char* ZELM_PART_P_EDGE_ISAPPROX = "ZELM_PART_P_EDGE_ISAPPROX";
inline constexpr const char* ZELM_PART_P_EDGE_ISBRIDGE = "ZELM_PART_P_EDGE_ISBRIDGE";
inline constexpr const char* ZELM_PART_P_EDGE_NEXT = "ZELM_PART_P_EDGE_NEXT";
inline constexpr const char* ZELM_PART_P_EDGE_POINT = "ZELM_PART_P_EDGE_POINT";
inline constexpr const char* ZELM_PART_P_FACE_DIST = "ZELM_PART_P_FACE_DIST";
inline constexpr const char* ZELM_PART_P_FACE_FIRST = "ZELM_PART_P_FACE_FIRST";
inline constexpr const char* ZELM_PART_P_FACE_NEXT = "ZELM_PART_P_FACE_NEXT";
inline constexpr const char* ZELM_PART_P_FACE_NORMAL = "ZELM_PART_P_FACE_NORMAL";
inline constexpr const char* ZELM_PART_P_INTERPOLY = "ZELM_PART_P_INTERPOLY";
inline constexpr const char* ZELM_PART_P_REFPART = "ZELM_PART_P_REFPART";
inline constexpr const char* ZELM_PART_P_REFPOINT = "ZELM_PART_P_REFPOINT";

// NORMAL, ORIGIN and DIRECT also occur as endings in the ZELM_DRILL_ block. The prefix has to
// match the object being read, and the compiler cannot check that.
inline constexpr const char* ZELM_PLT_A_SHAPE = "ZELM_PLT_A_SHAPE";
inline constexpr const char* ZELM_PLT_P_DIRECT = "ZELM_PLT_P_DIRECT";
inline constexpr const char* ZELM_PLT_P_LENGTH = "ZELM_PLT_P_LENGTH";
inline constexpr const char* ZELM_PLT_P_NORMAL = "ZELM_PLT_P_NORMAL";
inline constexpr const char* ZELM_PLT_P_ORIGIN = "ZELM_PLT_P_ORIGIN";
inline constexpr const char* ZELM_PLT_P_THICKN = "ZELM_PLT_P_THICKN";
inline constexpr const char* ZELM_PLT_P_WIDTH = "ZELM_PLT_P_WIDTH";

inline constexpr const char* ZELM_PRF_A_DEFINE = "ZELM_PRF_A_DEFINE";
// The text begins with the whole of ZELM_PRF_A_DEFINE, so a comparison by prefix would take one
// key for the other; compare the full text.
inline constexpr const char* ZELM_PRF_A_DEFINE_FREE = "ZELM_PRF_A_DEFINE_FREE";
inline constexpr const char* ZELM_PRF_A_GEN = "ZELM_PRF_A_GEN";
inline constexpr const char* ZELM_PRF_A_SEC = "ZELM_PRF_A_SEC";
inline constexpr const char* ZELM_PRF_P_B = "ZELM_PRF_P_B";
inline constexpr const char* ZELM_PRF_P_BULGE = "ZELM_PRF_P_BULGE";
inline constexpr const char* ZELM_PRF_P_CONN_ID = "ZELM_PRF_P_CONN_ID";
inline constexpr const char* ZELM_PRF_P_DX_EX = "ZELM_PRF_P_DX_EX";
inline constexpr const char* ZELM_PRF_P_DY_EX = "ZELM_PRF_P_DY_EX";
inline constexpr const char* ZELM_PRF_P_EA = "ZELM_PRF_P_EA";
inline constexpr const char* ZELM_PRF_P_EPOINT = "ZELM_PRF_P_EPOINT";
inline constexpr const char* ZELM_PRF_P_ES = "ZELM_PRF_P_ES";
inline constexpr const char* ZELM_PRF_P_GAMMA = "ZELM_PRF_P_GAMMA";
inline constexpr const char* ZELM_PRF_P_H = "ZELM_PRF_P_H";
inline constexpr const char* ZELM_PRF_P_INTERBODY = "ZELM_PRF_P_INTERBODY";
inline constexpr const char* ZELM_PRF_P_LENGTH = "ZELM_PRF_P_LENGTH";
// ZELM_PRF_P_MAX and ZELM_PRF_P_MIN are not the ZELM_P_MAX and ZELM_P_MIN of the next block, and
// ZELM_PRF_P_CONN_ID likewise has a counterpart without PRF.
inline constexpr const char* ZELM_PRF_P_MAX = "ZELM_PRF_P_MAX";
inline constexpr const char* ZELM_PRF_P_MIN = "ZELM_PRF_P_MIN";
inline constexpr const char* ZELM_PRF_P_PARAMBYPNT = "ZELM_PRF_P_PARAMBYPNT";
inline constexpr const char* ZELM_PRF_P_POINT = "ZELM_PRF_P_POINT";
inline constexpr const char* ZELM_PRF_P_RA = "ZELM_PRF_P_RA";
inline constexpr const char* ZELM_PRF_P_SEC_ID = "ZELM_PRF_P_SEC_ID";
inline constexpr const char* ZELM_PRF_P_SEC_SCALE = "ZELM_PRF_P_SEC_SCALE";
inline constexpr const char* ZELM_PRF_P_SEC_TYPE = "ZELM_PRF_P_SEC_TYPE";
inline constexpr const char* ZELM_PRF_P_SPOINT = "ZELM_PRF_P_SPOINT";
// VPY, VPZ, VY and VZ resemble the extents in AngleLegs, but AngleLegsOf gets those by section
// name from the structure service. A change to these keys does not reach the legs it measures.
inline constexpr const char* ZELM_PRF_P_VPY = "ZELM_PRF_P_VPY";
inline constexpr const char* ZELM_PRF_P_VPZ = "ZELM_PRF_P_VPZ";
inline constexpr const char* ZELM_PRF_P_VY = "ZELM_PRF_P_VY";
inline constexpr const char* ZELM_PRF_P_VZ = "ZELM_PRF_P_VZ";

inline constexpr const char* ZELM_P_CONN_ID = "ZELM_P_CONN_ID";
inline constexpr const char* ZELM_P_EPLANES = "ZELM_P_EPLANES";
inline constexpr const char* ZELM_P_HPLANES = "ZELM_P_HPLANES";
inline constexpr const char* ZELM_P_MAX = "ZELM_P_MAX";
inline constexpr const char* ZELM_P_MIN = "ZELM_P_MIN";
inline constexpr const char* ZELM_P_VPLANES = "ZELM_P_VPLANES";

inline constexpr const char* ZELM_REP_A_DEFINE = "ZELM_REP_A_DEFINE";
// Here DEFINE stands before the P, unlike the other blocks, where P follows the prefix directly.
// The spelling belongs to the key and must not be evened out.
inline constexpr const char* ZELM_REP_DEFINE_P_DIRECTION = "ZELM_REP_DEFINE_P_DIRECTION";
inline constexpr const char* ZELM_REP_DEFINE_P_NORMAL = "ZELM_REP_DEFINE_P_NORMAL";
inline constexpr const char* ZELM_REP_DEFINE_P_OCS = "ZELM_REP_DEFINE_P_OCS";
inline constexpr const char* ZELM_REP_DEFINE_P_ORIGIN = "ZELM_REP_DEFINE_P_ORIGIN";

// kindKey returns a std::string, so comparing its result with this constant by == compares the
// text.
inline constexpr const char* ZELM_USEROBJ_OBJ = "ZELM_USEROBJ_OBJ";

inline constexpr const char* ZELM_WELD_A_DEFINE = "ZELM_WELD_A_DEFINE";
inline constexpr const char* ZELM_WELD_A_GEN = "ZELM_WELD_A_GEN";
// The only key here spelled with MA; it is distinct from ZELM_WELD_P_WAYPOINT.
inline constexpr const char* ZELM_WELD_MA_WAY = "ZELM_WELD_MA_WAY";
inline constexpr const char* ZELM_WELD_P_MARK = "ZELM_WELD_P_MARK";
inline constexpr const char* ZELM_WELD_P_MASTER = "ZELM_WELD_P_MASTER";
inline constexpr const char* ZELM_WELD_P_SLAVE = "ZELM_WELD_P_SLAVE";
inline constexpr const char* ZELM_WELD_P_STATUS = "ZELM_WELD_P_STATUS";
inline constexpr const char* ZELM_WELD_P_THICK = "ZELM_WELD_P_THICK";
inline constexpr const char* ZELM_WELD_P_TYPE = "ZELM_WELD_P_TYPE";
inline constexpr const char* ZELM_WELD_P_WAYPOINT = "ZELM_WELD_P_WAYPOINT";

// Numbered groups of built-up and compound records (the key Variant then holds a 16-bit integer).
inline constexpr int16_t kBuiltUpGroup = 99;
// The type has to stay int16_t: widened to int, the constant would no longer put a 16-bit integer
// into the key Variant.
inline constexpr int16_t kCompoundGroup = 101;

}  // namespace common::keys
