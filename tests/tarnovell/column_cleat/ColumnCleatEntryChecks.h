#pragma once
// Checks of the entry commands that the two one-sided column-cleat types share, run by each type's tests with the
// parameters that differ between them.
#include <memory>
#include <string>

#include "host/ZeLMBoltDefinition.h"
#include "host/ZeLMConnectionUtils.h"
#include "host/ZeLMFormParamSet.h"
#include "host/ZeLMParamSet.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
#include "tests/tarnovell/column_cleat/ColumnCleatFixture.h"

namespace columncleattest {

template <class Conn, class Switches>
class ColumnCleatEntryTest : public ColumnCleatTest<Conn, Switches> {
 protected:
  using Base = ColumnCleatTest<Conn, Switches>;
  using Base::Base;
  using typename Base::Site;
  using Base::beam;
  using Base::column;
  using Base::host;
  using Base::set;
  using Base::text;

  // The connection's values stored with it, as an entry command stores them.
  static void store(Conn& c) {
    com::ObjectPtr stored = c.pparam;
    c.utils->ExchangeParameters(c.idc, stored, 0);
  }

  // Match properties retries a pick that is no connection and takes the values of the connection picked: the cleat
  // length and the beam web's bolt diameter; Escape leaves everything as it was.
  void checkMatchProperties(ParamPtr Conn::* length, ParamPtr Conn::* beamBolt) {
    auto source = this->built(Site::Bolted, {true, false, false, false}, [&](const std::shared_ptr<Conn>& s) {
      set((*s).*length, 170);
      set((*s).*beamBolt, 20);
    });
    store(*source);

    auto c = this->connection(column, beam);
    // The dialog's set knows the parameters as the dialog registers them.
    for (const auto& [id, p] : c->parameterTable()) c->param->Register(p, p->Value(), p->Unit(), id);
    host.queuePick(beam);         // a member
    host.queuePick(source->idc);  // the connection
    std::string prompt = "Select Connection:", notConnection = "Selected item is not Connection.",
                otherType = "Type of selected connection is diferent.";
    c->MatchProperties(prompt, notConnection, otherType);
    EXPECT_NE(host.transcriptText(hostsim::Channel::Prompt).find(notConnection), std::string::npos);
    EXPECT_EQ(((*c).*length)->NumericValue(), 170);
    EXPECT_EQ(((*c).*beamBolt)->NumericValue(), 20);
    EXPECT_EQ(host.pendingPicks(), 0u);

    set((*c).*length, 90);
    host.queuePick(-1);
    c->MatchProperties(prompt, notConnection, otherType);
    EXPECT_EQ(((*c).*length)->NumericValue(), 90);
  }

  // A copy bolts with the copied connection's column bolts (diameter 20, grade 8.8, hole 22: its group
  // `columnGroup`), on a pair `elsewhere` from the fixture's; a pair that does not qualify gets nothing and no id.
  void checkCopy(ParamPtr Conn::* bolt, ParamPtr Conn::* grade, ParamPtr Conn::* hole, const host::Vector3& elsewhere,
                 int32_t columnGroup) {
    auto c = this->built(Site::Bolted, {true, false, false, false}, [&](const std::shared_ptr<Conn>& s) {
      set((*s).*bolt, 20);
      text((*s).*grade, "8.8");
      set((*s).*hole, 22);
      s->BoltC->SetDiameterAndGrade(20, "8.8", s->struct_);
    });
    store(*c);
    const int32_t source = c->idc;

    auto moved = [&](host::Point3 p) {
      for (int i = 0; i < 3; ++i) p[i] += elsewhere[i];
      return p;
    };
    const hostsim::MemberRecord& b = *host.model().get(beam).member;
    const int32_t column2 = this->addMember("HEB 300", moved({0, 0, 0}), moved({0, 0, 4000}));
    const int32_t beam2 = this->addMember("IPE 300", moved(b.start), moved(b.end));
    auto copy = this->template fresh<Conn>(column2, beam2);  // idc 0: the sets take nothing stored
    int32_t newCon = 0, from = source;
    copy->onCopy(newCon, from);
    ASSERT_NE(copy->idc, 0);
    ASSERT_NE(copy->idc, source);
    const hostsim::BoltGroupRecord* g = this->group(copy->idc, columnGroup);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->diameter, 20);
    EXPECT_TRUE(host.model().connection(copy->idc).finished);

    // A beam along the column's axis does not qualify: nothing is built, no id comes back, the host hears nothing.
    const int32_t along = this->addMember("IPE 300", {0, 0, 5000}, {0, 0, 7000});
    auto rejected = this->template fresh<Conn>(column, along);
    const auto before = host.model().ids(hostsim::ObjectType::Connection).size();
    rejected->onCopy(newCon, from);
    EXPECT_EQ(rejected->idc, 0);
    EXPECT_EQ(host.model().ids(hostsim::ObjectType::Connection).size(), before);
  }

  // The design-code option of the bolt sets: on for the beam's sets (`beamWebBolts` and BoltF) unless the code is
  // exactly "CM 66", never for the column's set (BoltC).
  void checkDesignCodeOption(std::shared_ptr<host::ZeLMBoltDefinition> Conn::* beamWebBolts) {
    struct Case {
      std::string code;
      bool beam;
    };
    for (const Case& k : {Case{"CM 66", false}, Case{"cm 66", true}, Case{"Eurocode 3", true}, Case{"", true}}) {
      host.model().designCode = k.code;
      auto c = std::make_shared<Conn>();
      c->initWithOutForm();
      EXPECT_EQ(tarnovell::gCM66, k.code == "CM 66" ? -1 : 0) << k.code;
      EXPECT_EQ(((*c).*beamWebBolts)->DesignCodeOption(), k.beam) << k.code;
      EXPECT_EQ(c->BoltF->DesignCodeOption(), k.beam) << k.code;
      EXPECT_FALSE(c->BoltC->DesignCodeOption()) << k.code;
    }
  }

  // Apply and OK past a generation that fails once the record is made (`breakIt` sets the connection up so):
  // nothing stored, no defaults saved, the failure pending, the regeneration finished and the pointer restored.
  void checkApplyAndOkPastAFailedGeneration(const std::function<void(Conn&)>& breakIt, const char* typeKey) {
    for (const bool ok : {false, true}) {
      SCOPED_TRACE(ok);
      auto c = this->connection(column, beam);
      breakIt(*c);
      ASSERT_EQ(c->PreGenerateCheck(), 0);
      com::Err().Clear();
      if (ok)
        EXPECT_NO_THROW(c->onOk());
      else
        EXPECT_NO_THROW(c->onApply());
      EXPECT_NE(com::Err().Number, 0);
      com::Err().Clear();
      EXPECT_EQ(forms::Screen::MousePointer(), forms::fmMousePointerDefault);
      EXPECT_EQ(host.activeRegeneration(), 0);  // the regeneration was finished
      ASSERT_NE(c->idc, 0);
      EXPECT_FALSE(host.model().connection(c->idc).finished);
      EXPECT_TRUE(host.model().connection(c->idc).parameters.empty());
      EXPECT_FALSE(host.model().typeDefaults.count(typeKey) && host.model().typeDefaults.at(typeKey).saved);
    }
  }
};

}  // namespace columncleattest
