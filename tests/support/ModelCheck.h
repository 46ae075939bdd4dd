#pragma once
// A final model checked as a detailer would check it, through the host's own view of each part's material
// (memberBodies and their solids(): members between their fitted ends and without what their copes took away, plates,
// angles, the legs of folded plates):
// - every bolt passes through every part its group lists (through a contour plate's outline, not its box);
// - every hole lies wholly in the material of each part its bolt passes (`holes`): the rim of the hole (its radius
//   round the bolt, the bolt's own at least; a slot draws it out by the slot's length along the group's direction
//   turned by the slot's rotation in degrees, its straight sides as well as its round ends) within the part's
//   pieces, to the touch tolerance, where the bolt passes the part (a member's end, a flange's tip, a cope's edge,
//   a cleat's end, toe or heel, a plate's edge all bound it), on both faces of the piece it is cut in (an edge cut at
//   an angle across the thickness leans over the hole on one face); in a rolled angle each hole on its own leg's
//   flat, outside the other leg's thickness and the root's radius, and in a folded plate on its own leg beyond the
//   bend; a hole a library drilled in a part itself, outside any bolt group (a mounting hole), is judged alike;
// - no two holes cut in one piece of a part (bolts' and drilled, slots drawn out) share its area beyond the touch
//   tolerance (`sharedHoles`);
// - a contour plate's outline is one loop: no two of its edges cross (`outlines`);
// - every weld lies on both parts it joins (a contour plate within its outline) and has length;
// - the welds of two parts together cover the larger part of their largest face-to-face contact: a face of a piece of
//   one against a piece of the other, a piece being all the slices a skewed end cut it into (so their union), a
//   contour plate touching within its outline. A weld covers what its points span seen along the face's normal; a
//   weld along a line or path that spans no width (a fillet along an edge) the stretch of the contact beside it, when
//   its ends and middle lie within its size of the contact (whose edge lies up to a sample's cell out along each
//   axis from the samples that touched). A contact is measured on samples refined over where it lies, so a narrow
//   one is not counted by cells far wider,
//   first taken over the shadow of the part of the other piece within the touch tolerance of the face, so a strip
//   where a plate's edge meets a face at an angle is not stepped over;
// - no fitted secondary member runs along its axis into its main member;
// - a connection's bolts and welds hold together what it joins: every part it made, and each secondary member, is
//   joined to the main member through a chain of its bolt groups (each joins the parts it lists) and welds;
// - no two connections join the same secondary member to the same main member (their cleats or angles would take
//   the same place);
// - no two bodies share volume beyond touching faces: a part a connection made against any other body, and the
//   members of one connection among themselves. Bolts are no bodies, so a bolt through its holes is no overlap.
//   How deep two bodies share volume is the thickness of the thinnest slab their pieces share (see solidOverlap).
// - no body stands on a bolt's line where its head, washer, nut or end stands (`headRoom`): past one face of its grip
//   the head, past the other the washer, the nut and the end (common::BoltEndsOf, from the bolt's diameter), the
//   head on whichever face leaves the least reach; a part the bolt lists counts outside the piece its hole is cut in.
//   The same room round the line as far as the rims of the washer, the head, the nut and the end reach: for the
//   types RimsFail names it is part of `headRoom` (a washer half on another part does not sit flat, and a wrench
//   finds no room to turn its nut), for the rest it is listed in `headRims`, which only informs;
//   A curved member is not checked: the host stands it in by one box over its chord, which is not its material.
// Scene members that only cross each other, with no connection between them, are the scene's own; they are listed
// apart and fail nothing. Every slack and sample size of these checks is a length in the drawing: in an inch drawing
// the host's touch tolerance and the millimetres of a metric one, in inches.
//
// runAndCheck plays a scene and a script in this process with both connection libraries, as dorv-sim does, and
// checks the model the script leaves; the test target defines TQ_TARNOVELL_LIBRARY and TQ_QUISTORBEN_LIBRARY.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/DrawingUnits.h"

namespace hostsim {
class Host;
}

namespace tqtest {

// Two bodies share volume when they reach this many millimetres into each other (in an inch model the same length in
// inches); less is a touching face. The library's own refusals judge an overlap by the same figure.
inline constexpr double kOverlapTolerance = common::kOverlapToleranceMillimetres;

// The connection types whose bolts need the whole room of their heads, washers and nuts, rims and all: a body
// within a rim of a bolt such a connection made is a fault (`headRoom`), of any other bolt only reported
// (`headRims`). A type joins once it lays every bolt's washer clear on all the tables; BCW2 does not yet (a web
// cleat's leg 9.3 above a beam's flange over the flange cleat's bolts). BCF keeps its web cleats' legs out of the
// flange cleats' bolts' washers and nuts on a sloped beam, BCPin its bolts clear of a rolled beam's flanges and web,
// StifAngVert its column clear of the main web beside its leg's toe, BBW2 its cleats' legs out of the other side's
// bolts' rims.
inline const std::vector<std::string> kTypesHoldingHeadRims{"Tarnovell#TarnovellBBW", "Tarnovell#TarnovellBBW2",
                                                             "Tarnovell#TarnovellBCW", "Tarnovell#TarnovellBCF",
                                                             "Tarnovell#TarnovellBCPin",
                                                             "Quistorben#ConStifAngHor", "Quistorben#QuistorbenBBW",
                                                             "Quistorben#ConStifAngBFCF", "Quistorben#ConStifAngVert",
                                                             "Quistorben#ConStifAngFlan"};

// What is wrong with a final model, one list per check; `crossings` and `headRims` only inform.
struct ModelFindings {
  std::vector<std::string> bolts, welds, fits, joints, overlaps, crossings;
  std::vector<std::string> contacts;  // two welded parts whose welds cover no more than half their largest contact
  std::vector<std::string> held;  // a part or secondary member that no chain of bolts and welds joins to the main one
  std::vector<std::string> holes;  // a hole that breaks out of the material of a part its bolt passes
  // Two holes of one part that share its material (bolts' and drilled alike).
  std::vector<std::string> sharedHoles;
  // A part or member standing on a bolt's line where its head or nut stands.
  std::vector<std::string> headRoom;
  // The same within the rims of its washer, head, nut and end round its line, for the types RimsFail does not name;
  // only informs (see above).
  std::vector<std::string> headRims;
  // A contour plate whose outline crosses itself.
  std::vector<std::string> outlines;
};

// Names for the messages: the scene's aliases of member ids ("MB", "S1").
using ObjectNames = std::map<int32_t, std::string>;

ModelFindings checkModel(const hostsim::Host& host, const ObjectNames& names = {});

// Whether the bolts a connection of this type key ("Quistorben#ConStifAngHor") made are held to the rims of their
// washers, heads, nuts and ends as well as to their lines: whether kTypesHoldingHeadRims names it.
bool RimsFail(std::string_view typeKey);

// Of two objects' bodies, each pair of pieces that share volume (deeper than kOverlapTolerance), deepest first.
struct PieceOverlap {
  std::string first, second;  // the piece of each ("upper flange", "web", "leg 2"; "" the whole body)
  double depth = 0;           // how thick the material they share is at its thinnest
  double lo[3] = {}, hi[3] = {};  // where, world: the common part of the two pieces' world boxes
};
std::vector<PieceOverlap> overlapsBetween(const hostsim::Host& host, int32_t a, int32_t b);

// A scene and a script played with both libraries and the model they leave checked.
struct CheckedRun {
  int status = -1;
  std::string out, err;
  ModelFindings findings;
  bool checked = false;  // the script ran to its end and the model was checked
};
// `look`, when given, reads the final model too (what the test asks of it beyond the findings); `plant`, when given,
// changes the final model before it is checked (a test of the check itself plants a fault in what a run built).
CheckedRun runAndCheck(const std::string& scene, const std::string& script,
                       const std::function<void(const hostsim::Host&)>& look = {},
                       const std::function<void(hostsim::Host&)>& plant = {});

// One finding a line, for a failure message.
std::string listed(const std::vector<std::string>& lines);

// What makes a built connection unsound, one entry a check that found anything ("bolts:\n  ..."); the scene's own
// crossings and the rims of bolts' heads and nuts left out. Empty: sound.
std::vector<std::string> unsound(const ModelFindings& f);

}  // namespace tqtest
