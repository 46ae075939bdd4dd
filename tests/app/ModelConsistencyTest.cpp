// The final model of every sample script, run with both connection libraries, as a detailer would check it: every
// bolt passes through every part its group lists, every weld lies on both parts it joins and has length, no fitted
// secondary member passes through its main member, and no two connections join the same secondary member to the
// same main member. A test of the host and of all types together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/DorvSim.h"
#include "hostsim/Host.h"
#include "hostsim/MemberGeometry.h"

namespace {

using host::Point3;
namespace fs = std::filesystem;

const fs::path kSamples = fs::path(TQ_SOURCE_DIR) / "data" / "samples";

// A part's real material: the solid pieces of each of its bodies, with the frame they are given in.
struct Piece {
  hostsim::geo::Frame frame;
  hostsim::MemberGeometry::Solid solid;
};

std::vector<Piece> piecesOf(const hostsim::Host& host, int32_t id) {
  std::vector<Piece> out;
  for (const hostsim::MemberGeometry& g : hostsim::memberBodies(host.model(), host.sectionTable(), id))
    for (const auto& s : g.solids()) out.push_back({g.frame, s});
  return out;
}

// How far a point lies from a part's material (0 inside).
double distanceTo(const std::vector<Piece>& pieces, const Point3& p) {
  double best = std::numeric_limits<double>::infinity();
  for (const Piece& piece : pieces) {
    const Point3 l = piece.frame.toLocal(p);
    double d2 = 0;
    for (int k = 0; k < 3; ++k) {
      const double out = std::max({piece.solid.lo[k] - l[k], 0.0, l[k] - piece.solid.hi[k]});
      d2 += out * out;
    }
    best = std::min(best, std::sqrt(d2));
  }
  return best;
}

// The stretch [t0, t1] of the line p + t·dir that runs inside the piece grown by `grow` (shrunk when negative);
// false when it misses.
bool crossing(const Piece& piece, const Point3& p, const Point3& dir, double grow, double& t0, double& t1) {
  const Point3 lp = piece.frame.toLocal(p), ld = piece.frame.toLocal(dir, true);
  t0 = -std::numeric_limits<double>::infinity();
  t1 = std::numeric_limits<double>::infinity();
  for (int k = 0; k < 3; ++k) {
    const double lo = piece.solid.lo[k] - grow, hi = piece.solid.hi[k] + grow;
    if (std::fabs(ld[k]) < 1e-12) {
      if (lp[k] < lo || lp[k] > hi) return false;
      continue;
    }
    double a = (lo - lp[k]) / ld[k], b = (hi - lp[k]) / ld[k];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
  }
  return t0 <= t1;
}

std::string text(const Point3& p) {
  std::ostringstream o;
  o << "(" << p[0] << ", " << p[1] << ", " << p[2] << ")";
  return o.str();
}

// What is wrong with a final model, one list per check.
struct Findings {
  std::vector<std::string> bolts, welds, fits, joints;
};

void checkBolts(const hostsim::Host& host, int32_t id, const hostsim::BoltGroupRecord& g, Findings& f) {
  for (const int32_t part : g.parts) {
    if (!host.model().isLive(part)) {
      f.bolts.push_back("bolt group " + std::to_string(id) + " lists part " + std::to_string(part) + ", gone");
      continue;
    }
    const std::vector<Piece> pieces = piecesOf(host, part);
    for (const Point3& p : g.positions) {
      double t0, t1;
      const bool through = std::any_of(pieces.begin(), pieces.end(), [&](const Piece& piece) {
        return crossing(piece, p, g.axis, 0.5, t0, t1);
      });
      if (!through)
        f.bolts.push_back("bolt group " + std::to_string(id) + ": the bolt at " + text(p) + " misses part " +
                          std::to_string(part));
    }
  }
}

void checkWeld(const hostsim::Host& host, int32_t id, const hostsim::WeldRecord& w, Findings& f) {
  const std::string name = "weld " + std::to_string(id) + " (" + w.creator + ", index " + std::to_string(w.index) + ")";
  double length = 0;
  for (const Point3& a : w.points)
    for (const Point3& b : w.points) length = std::max(length, hostsim::geo::norm(hostsim::geo::sub(a, b)));
  if (!(length > 1e-6)) f.welds.push_back(name + " has no length");
  // Within the weld's size of each part's material (half a millimetre at least: the host's touch tolerance).
  const double within = std::max(w.thickness, 0.5) + 1e-6;
  for (const int32_t part : {w.master, w.slave}) {
    if (!host.model().isLive(part)) {
      f.welds.push_back(name + " joins part " + std::to_string(part) + ", gone");
      continue;
    }
    const std::vector<Piece> pieces = piecesOf(host, part);
    for (const Point3& p : w.points)
      if (const double d = distanceTo(pieces, p); d > within) {
        std::ostringstream o;
        o << name << ": the point " << text(p) << " lies " << d << " off part " << part;
        f.welds.push_back(o.str());
      }
  }
}

// A secondary member that a connection fitted does not run into its main member's material: the stretch of its
// axis between its fitted ends stays out of every piece of the main member (a hundredth of a millimetre spared).
void checkFits(const hostsim::Host& host, int32_t idc, const hostsim::ConnectionRecord& c, Findings& f) {
  if (c.members.size() < 2) return;
  const hostsim::Model& model = host.model();
  const int32_t main = c.members[0];
  if (!model.isLive(main)) return;
  const hostsim::Object& mainObject = model.get(main);
  if (mainObject.member && (mainObject.member->bulge != 0.0 || mainObject.member->fold)) return;
  for (std::size_t i = 1; i < c.members.size(); ++i) {
    const int32_t sec = c.members[i];
    if (!model.isLive(sec) || sec == main) continue;
    const hostsim::Object& o = model.get(sec);
    if (!o.member || o.member->bulge != 0.0 || o.member->fold) continue;
    const bool fitted = std::any_of(o.machinings.begin(), o.machinings.end(),
                                    [&](const hostsim::Machining& m) { return m.fit && m.owner == idc; });
    if (!fitted) continue;
    const hostsim::MemberGeometry g = hostsim::memberGeometry(model, host.sectionTable(), sec);
    const Point3 a = g.fittedStart(), dir = g.frame.x;
    for (const Piece& piece : piecesOf(host, main)) {
      double t0, t1;
      if (crossing(piece, a, dir, -0.01, t0, t1) && t1 > 0 && t0 < g.fittedLength())
        f.fits.push_back("connection " + std::to_string(idc) + ": secondary member " + std::to_string(sec) +
                         ", fitted from " + text(g.fittedStart()) + " to " + text(g.fittedEnd()) +
                         ", runs into main member " + std::to_string(main));
    }
  }
}

// One joint, one connection: two connections on the same main member and a secondary member they share put their
// cleats or angles in the same place.
void checkJoints(const std::vector<std::pair<int32_t, const hostsim::ConnectionRecord*>>& connections, Findings& f) {
  for (std::size_t i = 0; i < connections.size(); ++i)
    for (std::size_t j = i + 1; j < connections.size(); ++j) {
      const hostsim::ConnectionRecord &a = *connections[i].second, &b = *connections[j].second;
      if (a.members.size() < 2 || b.members.size() < 2 || a.members[0] != b.members[0]) continue;
      for (std::size_t k = 1; k < a.members.size(); ++k)
        if (std::find(b.members.begin() + 1, b.members.end(), a.members[k]) != b.members.end()) {
          f.joints.push_back("connections " + std::to_string(connections[i].first) + " and " +
                             std::to_string(connections[j].first) + " both join member " +
                             std::to_string(a.members[k]) + " to member " + std::to_string(a.members[0]));
          break;
        }
    }
}

Findings check(const hostsim::Host& host) {
  Findings f;
  std::vector<std::pair<int32_t, const hostsim::ConnectionRecord*>> connections;
  for (const int32_t id : host.model().ids()) {
    const hostsim::Object& o = host.model().get(id);
    if (o.bolts) checkBolts(host, id, *o.bolts, f);
    if (o.weld) checkWeld(host, id, *o.weld, f);
    if (o.connection) checkFits(host, id, *o.connection, f);
    if (o.connection && !o.builtUp) connections.emplace_back(id, &*o.connection);
  }
  checkJoints(connections, f);
  return f;
}

// A sample script names its scene in its opening comment ("... (bbw.json) ...").
std::string sceneOf(const fs::path& script) {
  std::ifstream in(script);
  const std::string head((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::smatch m;
  if (!std::regex_search(head, m, std::regex(R"(([A-Za-z0-9_-]+\.json))"))) return "";
  return m[1];
}

std::vector<std::string> sampleScripts() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(kSamples))
    if (e.path().extension() == ".txt") out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Each sample runs once; its three checks read what the run found.
struct SampleResult {
  int status = -1;
  std::string err;
  Findings findings;
  bool checked = false;
};

const SampleResult& runOnce(const std::string& script) {
  static std::map<std::string, SampleResult> done;
  auto [it, fresh] = done.try_emplace(script);
  if (!fresh) return it->second;
  SampleResult& r = it->second;
  const std::string scene = sceneOf(kSamples / script);
  std::ostringstream out, err;
  dorvsim::Options options{(kSamples / scene).string(), (kSamples / script).string(), "",
                           {TQ_TARNOVELL_LIBRARY, TQ_QUISTORBEN_LIBRARY}};
  options.finished = [&r](const hostsim::Host& host) {
    r.findings = check(host);
    r.checked = true;
  };
  r.status = dorvsim::DorvSim(out, err).run(options);
  r.err = err.str();
  return r;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "  " + l + "\n";
  return s;
}

class ModelConsistency : public ::testing::TestWithParam<std::string> {
 protected:
  const SampleResult& sample() {
    const SampleResult& r = runOnce(GetParam());
    EXPECT_EQ(r.status, dorvsim::kExitOk) << r.err;
    EXPECT_TRUE(r.checked) << "the run ended before the script did";
    return r;
  }
};

TEST(ModelConsistencySamples, EverySampleScriptNamesASceneOfTheSamples) {
  const std::vector<std::string> scripts = sampleScripts();
  ASSERT_FALSE(scripts.empty());
  for (const std::string& s : scripts) {
    const std::string scene = sceneOf(kSamples / s);
    EXPECT_TRUE(!scene.empty() && fs::exists(kSamples / scene)) << s << " names no scene of data/samples";
  }
}

TEST_P(ModelConsistency, EveryBoltPassesThroughEveryPartItsGroupLists) {
  const SampleResult& r = sample();
  EXPECT_TRUE(r.findings.bolts.empty()) << joined(r.findings.bolts);
}

TEST_P(ModelConsistency, EveryWeldLiesOnBothPartsAndHasLength) {
  const SampleResult& r = sample();
  EXPECT_TRUE(r.findings.welds.empty()) << joined(r.findings.welds);
}

TEST_P(ModelConsistency, NoFittedSecondaryMemberRunsIntoItsMainMember) {
  const SampleResult& r = sample();
  EXPECT_TRUE(r.findings.fits.empty()) << joined(r.findings.fits);
}

TEST_P(ModelConsistency, NoTwoConnectionsJoinTheSameMembers) {
  const SampleResult& r = sample();
  EXPECT_TRUE(r.findings.joints.empty()) << joined(r.findings.joints);
}

INSTANTIATE_TEST_SUITE_P(Samples, ModelConsistency, ::testing::ValuesIn(sampleScripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(0, info.param.size() - 4);
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
