// The service factory hands out every service a command asks for, from one host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionSolver.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/PvexApplication.h"
#include "host/PvexPreferenceGroup.h"
#include "host/PvexPreferences.h"
#include "host/ZeLMTemplateService.h"
#include "hostsim/Host.h"

// Only the presence of each service is checked here, not its behaviour. The checks are EXPECT
// rather than ASSERT, so one null result does not hide the state of the services listed after it.
TEST(ServiceFactory, HandsOutEveryServiceOfACommand) {
  hostsim::Host host;
  auto factory = host.newServiceFactory();
  EXPECT_NE(factory->NewStructureService(), nullptr);
  EXPECT_NE(factory->NewGeometryService(), nullptr);
  EXPECT_NE(factory->NewCoordSystem(), nullptr);
  EXPECT_NE(factory->NewPartGeometry(), nullptr);
  EXPECT_NE(factory->NewProfileGeometry(), nullptr);
  EXPECT_NE(factory->NewProfileShape(), nullptr);
  EXPECT_NE(factory->NewSectionCatalogue(), nullptr);
  EXPECT_NE(factory->NewRegenSession(), nullptr);
  EXPECT_NE(factory->NewParamValue(), nullptr);
  EXPECT_NE(factory->NewParamSet(), nullptr);
  EXPECT_NE(factory->NewFormParamSet(), nullptr);
  EXPECT_NE(factory->NewBoltDefinition(), nullptr);
  EXPECT_NE(factory->NewDefaultsService(), nullptr);
  EXPECT_NE(factory->NewConnectionUtils(), nullptr);
  EXPECT_NE(factory->NewConnectionSolver(), nullptr);
  EXPECT_NE(factory->NewInteractionService(), nullptr);
  EXPECT_NE(factory->NewEventSwitch(), nullptr);
  EXPECT_NE(factory->Translator(), nullptr);
}

// The template service is tied to its factory: repeated calls on one factory give back the same
// object, and with it the same event switch.
TEST(ServiceFactory, OneTemplateServicePerCommand) {
  hostsim::Host host;
  auto factory = host.newServiceFactory();
  auto first = factory->TemplateService();
  EXPECT_EQ(first, factory->TemplateService());
  EXPECT_EQ(first->EventSwitch(), factory->TemplateService()->EventSwitch());
  // This second factory comes from the same host, so the check would fail if the template service
  // were kept per host instead of per factory.
  EXPECT_NE(first, host.newServiceFactory()->TemplateService());
}

// A solve of a pair and mode the host holds answers for takes them into the solver's store; another mode or pair
// keeps what the solver had.
TEST(ServiceFactory, SolverTakesTheHostsAnswersForItsPairAndMode) {
  hostsim::Host host;
  hostsim::MemberRecord column, beam;
  column.section = "HEB 300";
  column.end = {0, 0, 4000};
  beam.section = "IPE 300";
  beam.start = {0, -3000, 2000};
  beam.end = {0, -5.5, 2000};
  beam.bulge = 0.05;
  const int32_t c = host.model().createMember(column), b = host.model().createMember(beam);
  // The key is first member, second member, mode. Answers exist only for the pair (c, b) in mode
  // 2.
  host.solverAnswers[{c, b, 2}] = {{"ConnectionPoint", {50, -150, 2000}}, {"MainNormalA", {0, -1, 0}}};
  auto solver = host.newServiceFactory()->NewConnectionSolver();
  // This seeds a value that differs from the host's answer, so the two solves can be told apart:
  // (1, 2, 3) must survive mode 1 and become (50, -150, 2000) in mode 2.
  solver->SetSolvedVector("ConnectionPoint", {1, 2, 3});
  solver->Solve(c, b, 1, -1);
  EXPECT_EQ(solver->SolvedVector("ConnectionPoint"), (host::Point3{1, 2, 3}));
  solver->Solve(c, b, 2, -1);
  EXPECT_EQ(solver->SolvedVector("ConnectionPoint"), (host::Point3{50, -150, 2000}));
  EXPECT_EQ(solver->SolvedVector("MainNormalA"), (host::Point3{0, -1, 0}));
}

// The drivers' setting is written to and read from the host's preferences under its own name only, whatever other
// preferences the host keeps, before it or after it by name, or with names one character off.
TEST(PreferenceGroup, WritesAndReadsTheSettingAmongOtherPreferences) {
  // Each set puts different neighbours around "Setting": none, names sorting before or after it,
  // and near misses that are one letter short, one letter long, in another case, with a trailing
  // space or with another last letter.
  const std::vector<std::vector<std::string>> others = {
      {}, {"Alpha"}, {"Zeta"}, {"Alpha", "Zeta"}, {"Settin"}, {"Settings"}, {"setting"}, {"Setting "}, {"Settinf"}};
  for (const auto& names : others) {
    // Every set runs twice, without and with a stored value, and each run gets a fresh host so
    // that nothing carries over from the run before.
    for (const bool setBefore : {false, true}) {
      hostsim::Host host;
      // Each neighbour holds its own name as its value, so a write that lands on the wrong entry
      // shows up in the last loop.
      for (const auto& name : names) host.preferences[name] = com::Variant(name);
      if (setBefore) host.preferences["Setting"] = com::Variant(int32_t{3});
      auto group = host.pvexApplication()->Preferences()->PreferenceGroup();
      const std::string trace = (names.empty() ? std::string("none") : names.front()) + (setBefore ? " set" : "");
      EXPECT_EQ(group->Setting(), setBefore ? com::Variant(int32_t{3}) : com::Variant()) << trace;
      // A setting that was never stored reads as an Empty variant instead of raising an error, and
      // a stored one keeps its Long type.
      EXPECT_EQ(group->Setting().vartype(), setBefore ? com::VarType::Long : com::VarType::Empty) << trace;
      // With an argument the call writes, without one it reads. A Long and then a string are
      // written, so the second write must replace both value and type.
      group->Setting(com::Variant(int32_t{7}));
      EXPECT_EQ(group->Setting(), com::Variant(int32_t{7})) << trace;
      group->Setting(com::Variant("x"));
      EXPECT_EQ(group->Setting(), com::Variant("x")) << trace;
      // There must be exactly one entry beyond the neighbours, whether "Setting" existed before or
      // was created by the write: with Alpha and Zeta the size is 3. A write under a slightly
      // different name would break this count.
      ASSERT_EQ(host.preferences.size(), names.size() + 1) << trace;
      EXPECT_EQ(host.preferences.at("Setting"), com::Variant("x")) << trace;
      for (const auto& name : names) EXPECT_EQ(host.preferences.at(name), com::Variant(name)) << trace;
    }
  }
}
