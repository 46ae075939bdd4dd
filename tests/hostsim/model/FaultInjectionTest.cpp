// The host can be told to fail: the k-th counted call, or the next call of one operation, fails before it does
// anything, with E_FAIL naming the operation; the undo marks and savepoints are never failed. A savepoint of the
// drawing takes the model and the stored type defaults back.
#include <gtest/gtest.h>

#include "host/PvexApplication.h"
#include "host/PvexDocument.h"
#include "host/ZeLMServiceFactory.h"
#include "host/ZeLMStructureService.h"
#include "hostsim/Host.h"
#include "platform/com/ComError.h"

namespace {

TEST(FaultInjection, TheKthCountedCallFailsBeforeItDoesAnything) {
  hostsim::Host host;
  auto doc = host.pvexApplication()->ActiveDocument();
  auto structure = host.newServiceFactory()->NewStructureService();
  const std::size_t objects = host.model().ids().size();

  host.failCallAt(1);
  doc->StartUndoMark();  // not counted
  try {
    structure->CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
    FAIL() << "the first counted call must fail";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), com::E_FAIL);
    EXPECT_EQ(e.description(), "The host could not carry out CreateConnection");
  }
  EXPECT_TRUE(host.faults().raised);
  EXPECT_EQ(host.faults().operation, "CreateConnection");
  EXPECT_EQ(host.model().ids().size(), objects);
  // Only the k-th call fails.
  EXPECT_GT(structure->CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0}), 0);
  doc->EndUndoMark();

  host.failNextCallOf("ConnectionPoint");
  EXPECT_GT(structure->CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0}), 0);
  EXPECT_THROW(structure->ConnectionPoint(host.model().lastId()), com::ComError);
  host.stopFaultInjection();
  EXPECT_NO_THROW(structure->ConnectionPoint(host.model().lastId()));
}

TEST(DrawingSavepoint, TakesTheModelAndTheStoredDefaultsBack) {
  hostsim::Host host;
  auto doc = host.pvexApplication()->ActiveDocument();
  auto structure = host.newServiceFactory()->NewStructureService();
  EXPECT_THROW(doc->UndoSavepoint(), com::ComError);  // no group open

  doc->StartUndoMark();
  const int32_t kept = structure->CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  const int32_t sp = doc->UndoSavepoint();
  const int32_t dropped = structure->CreateConnection("C_TEST", "Tarnovell#TarnovellBBW", {0, 0, 0});
  host.model().typeDefaults["Tarnovell#TarnovellBBW"].saved = true;
  EXPECT_TRUE(doc->RollbackToSavepoint(sp));
  EXPECT_TRUE(host.model().isLive(kept));
  EXPECT_FALSE(host.model().isLive(dropped));
  EXPECT_TRUE(host.model().typeDefaults.empty());
  doc->EndUndoMark();
  EXPECT_FALSE(doc->RollbackToSavepoint(sp));  // its group has closed
}

}  // namespace
