// The service factory hands out every service a command asks for, from one host.
#include <gtest/gtest.h>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMDefaultsService.h"
#include "host/ZeLMEventSwitch.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamSet.h"
#include "host/ZeLMParamValue.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMTemplateService.h"
#include "hostsim/Host.h"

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

TEST(ServiceFactory, OneTemplateServicePerCommand) {
  hostsim::Host host;
  auto factory = host.newServiceFactory();
  auto first = factory->TemplateService();
  EXPECT_EQ(first, factory->TemplateService());
  EXPECT_EQ(first->EventSwitch(), factory->TemplateService()->EventSwitch());
  EXPECT_NE(first, host.newServiceFactory()->TemplateService());
}
