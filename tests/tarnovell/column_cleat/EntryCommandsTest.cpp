// The parameter table, the cleat-kind flags, the bolt sets and the entry commands' handling of failures, for both
// one-sided column-cleat types.
#include "host/ZeLMBoltDefinition.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Screen.h"
#include "tests/tarnovell/column_cleat/ColumnCleatTypes.h"

namespace columncleattest {

// Adds nothing to the shared fixture; the derived name only gives these tests their own suite, run
// once for each entry of ColumnCleatTypes. Members of the base have to be reached through this->
// because the base depends on T.
template <class T>
class EntryCommands : public ColumnCleatTypedTest<T> {};
TYPED_TEST_SUITE(EntryCommands, ColumnCleatTypes, TypeName);

// Checks the order of registration as well as the content: the ids are collected in the order the
// table yields them and compared as a whole list, so a swapped pair fails even when each parameter
// is right by itself.
TYPED_TEST(EntryCommands, ParameterTableRegistersItsIdsInOrderWithTheirDefaultsUnitsAndFlags) {
  using Conn = typename TypeParam::Conn;
  auto d = std::make_shared<Conn>();
  d->initWithOutForm();
  const auto table = d->parameterTable();
  ASSERT_EQ(table.size(), TypeParam::tableSize);
  // The fifth id is registered fourth, right after the site options.
  std::vector<int32_t> expected{1, 2, 3, 4, TypeParam::fifthId};
  // The remaining ids follow in ascending order with fifthId left out, since it is already in the
  // list. With a fifthId of 8 and a table of 10 the expected order would be 1, 2, 3, 4, 8, 5, 6,
  // 7, 9, 10.
  for (int32_t id = 5; id <= static_cast<int32_t>(TypeParam::tableSize); ++id)
    if (id != TypeParam::fifthId) expected.push_back(id);
  std::vector<int32_t> ids;
  for (const auto& [id, p] : table) {
    ids.push_back(id);
    EXPECT_EQ(p->ParameterId(), id);
  }
  EXPECT_EQ(ids, expected);

  // A fresh object shows the registered defaults: welded to both, the Left web cleat only, gap 10, the Beam family.
  std::vector<DefaultRow> rows{
      {d->ctBolted, "False", "***", 8, 0},           {d->ctWeldCol, "False", "***", 8, 0},
      {d->ctWeldBeam, "False", "***", 8, 0},         {d->ctWeldBoth, "True", "***", 8, 0},
      {d->CTchkLeng, "False", "***", 8, 0},          {d->ctMaterial, "STEEL", "***", 8, 0},
      {d->ctGapProf, "10", "mm", 0, 0},              {d->ctLeftAng, "True", "***", 8, 0},
      {d->ctcboProfileFamily, "Beam", "***", 0, 0},  {d->CTtxtRotateBeamColW, "0", "mm", 0, 0},
  };
  for (const DefaultRow& r : TypeParam::defaults(*d)) rows.push_back(r);
  for (const DefaultRow& r : rows) {
    SCOPED_TRACE(r.p->ParameterId());
    EXPECT_EQ(r.p->Value().toString(), r.value);
    EXPECT_EQ(r.p->Unit(), r.unit);
    // Only type 8 is told apart from the rest: a value type other than 8 counts as 0, so a row
    // with 0 does not pin the exact type.
    EXPECT_EQ(r.p->ValueType() == 8 ? 8 : 0, r.type);
    EXPECT_EQ(r.p->SpacingListFlag(), r.spacing);
  }
  TypeParam::moreDefaults(*d);
}

TYPED_TEST(EntryCommands, DesignCodeOptionOfTheBoltSetsFollowsOnlyTheExactCodeName) {
  this->checkDesignCodeOption(TypeParam::beamWebBolts);
}

TYPED_TEST(EntryCommands, EmptyProfileFamilyGroupStillRegistersTheWholeTable) {
  // The group must be emptied before initWithOutForm runs, because that call registers the family
  // parameter and gives it its value.
  this->host.familyGroups["Profile"].clear();
  auto c = std::make_shared<typename TypeParam::Conn>();
  c->initWithOutForm();
  EXPECT_EQ(c->ctcboProfileFamily->ParameterId(), TypeParam::familyId);
  EXPECT_EQ(c->ctcboProfileFamily->Value().toString(), "");
  // This parameter carries the last id of the table, so finding it registered shows that the empty
  // family list did not cut the registration short.
  EXPECT_EQ(c->CTtxtRotateBeamColW->ParameterId(), static_cast<int32_t>(TypeParam::tableSize));
  TypeParam::emptyFamilyExtras(*c);
}

// Each case gives the flag value before and after a section is read. flgSide has to end at the
// after value for both types, while flgUp moves only where upperKindFollows is set and otherwise
// keeps the before value.
TYPED_TEST(EntryCommands, CleatKindFlagsFollowTheSectionTypeAndKeepTheirValueForNoSection) {
  auto c = this->connection(this->column, this->beam);
  TypeParam::prepareKinds(*this, *c);
  for (const KindCase& k : TypeParam::kindCases()) {
    SCOPED_TRACE(k.section);
    TypeParam::readKinds(*this, *c, k);
    // A fatal assertion inside readKinds returns from that helper only, so the test has to stop
    // here itself or it would compare flags that were never prepared.
    if (this->HasFatalFailure()) return;
    EXPECT_EQ(c->flgSide, k.after);
    EXPECT_EQ(c->flgUp, TypeParam::upperKindFollows ? k.after : k.before);
  }
}

TYPED_TEST(EntryCommands, FailedGenerationStoresNothingSavesNoDefaultsAndLeavesTheRegenerationFinished) {
  auto c = this->connection(this->column, this->beam);
  this->option(*c, c->ctWeldCol);
  // The right web cleat is welded to the column, but its section names no profile: no cleat, so its weld fails.
  this->cleats(*c, false, true, false, false);
  this->text((*c).*(TypeParam::webSection), "NO SUCH SECTION");
  // The pre-check has to pass, so that the failure below comes out of the generation itself and
  // not from a refused pair.
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  EXPECT_THROW(c->onGen(), com::ComError);
  EXPECT_EQ(forms::Screen::MousePointer(), forms::fmMousePointerDefault);
  EXPECT_EQ(this->host.activeRegeneration(), 0);
  // A record may remain after the failure; what counts is that it holds no parameters and is not
  // finished. The loop also accepts a model with no record at all.
  for (int32_t id : this->host.model().ids(hostsim::ObjectType::Connection)) {
    EXPECT_TRUE(this->host.model().connection(id).parameters.empty());
    EXPECT_FALSE(this->host.model().connection(id).finished);
  }
  EXPECT_FALSE(this->host.model().typeDefaults[TypeParam::typeKey].saved);
}

// The shared check does the work; the type contributes only the way to break its connection, as a
// callback, and the key under which its defaults would be saved.
TYPED_TEST(EntryCommands, ApplyAndOkPastAFailedGenerationStoreNothingAndLeaveTheFailurePending) {
  this->checkApplyAndOkPastAFailedGeneration(
      [&](typename TypeParam::Conn& c) { TypeParam::breakAfterTheRecord(*this, c); }, TypeParam::typeKey);
}

TYPED_TEST(EntryCommands, ApplyOfAGoodConnectionStoresItAndSavesItsBoltSetsAsDefaults) {
  auto c = this->connection(this->column, this->beam);
  this->option(*c, c->ctBolted);
  this->cleats(*c, true, true, false, false);
  ASSERT_EQ(c->PreGenerateCheck(), 0);
  c->onApply();
  EXPECT_EQ(com::Err().Number, 0);
  // Fatal because the id is used to look up the record on the next line.
  ASSERT_NE(c->idc, 0);
  EXPECT_TRUE(this->host.model().connection(c->idc).finished);
  const hostsim::TypeDefaults& d = this->host.model().typeDefaults.at(TypeParam::typeKey);
  EXPECT_TRUE(d.saved);
  EXPECT_EQ(d.boltDefinitions.size(), TypeParam::defaultBoltSets);
  // Together with the size check above, this proves that the saved keys are exactly 0 up to
  // defaultBoltSets - 1.
  for (int32_t set = 0; set < static_cast<int32_t>(TypeParam::defaultBoltSets); ++set)
    EXPECT_TRUE(d.boltDefinitions.count(set)) << set;
}

TYPED_TEST(EntryCommands, CopyBoltsWithTheSourceConnectionsBoltsAndBuildsNothingOnPairsThatDoNotQualify) {
  this->checkCopy(TypeParam::copyBolt, TypeParam::copyGrade, TypeParam::copyHole, TypeParam::copyElsewhere,
                  TypeParam::copyColumnGroup);
}

TYPED_TEST(EntryCommands, MatchPropertiesRetriesWrongPicksAndCopiesAConnectionOfTheType) {
  this->checkMatchProperties(TypeParam::cleatLength, TypeParam::beamBoltDiameter);
}

}  // namespace columncleattest
