/*
 * Checks the settings rows behind each sequence type, the texts and effects looked up by type, and
 * the list of nodes that block a change. The settings tests need no sequence manager: Setup turns
 * the rows into a lookup and logs what is missing or repeated, after which Find and GetData answer
 * from it. The other tests run in a SequenceWorld, since they go through its manager or its VM.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/KeyTexts.h"
#include "assets/LocalizeManager.h"
#include "sequence/SequenceFixture.h"
#include "sequence/SequenceSetting.h"
#include "platform/engine/core/Log.h"

namespace sequence_test {
namespace {

using Vantor::PathUtility;
using Vantor::SequenceSetting;
using Vantor::SequenceSettingDataAsset;

TEST(SequenceSettings, ShippedAssetHasOneRowPerType) {
  eng::testing::Host host;
  std::shared_ptr<SequenceSettingDataAsset> data = SequenceSettingDataAsset::Load();
  EXPECT_FALSE(host.log().Contains("SequenceSettings", eng::LogType::Error));
  EXPECT_EQ(data->settings.size(), NameTable(SequenceType{}).size());
  // As many rows as there are types, and each type found, together mean that no type has a second
  // row.
  for (const auto& entry : NameTable(SequenceType{})) EXPECT_NE(data->Find(entry.value), nullptr) << entry.name;
  // The first sequences show no background and lead with the effects the status screens use.
  EXPECT_EQ(data->GetData(SequenceType::Startup).bgPrefabType, PathUtility::BackgroundPrefabType::None);
  EXPECT_EQ(data->GetData(SequenceType::Title).bgPrefabType, PathUtility::BackgroundPrefabType::None);
  EXPECT_EQ(data->GetData(SequenceType::Home).footerSelectType, Vantor::FooterSelectType::Home);
}

TEST(SequenceSettings, SetupKeepsTheFirstRowAndNamesEveryMissingOrRepeatedType) {
  eng::testing::Host host;
  SequenceSettingDataAsset data;
  SequenceSetting home;
  home.sequenceType = SequenceType::Home;
  home.bgPrefabType = PathUtility::BackgroundPrefabType::Home;
  SequenceSetting homeAgain = home;
  // The repeated row differs from the first in its background, so the lookup shows which of the
  // two was kept.
  homeAgain.bgPrefabType = PathUtility::BackgroundPrefabType::Shop;
  SequenceSetting title;
  title.sequenceType = SequenceType::Title;
  data.settings = {home, title, homeAgain};
  data.Setup();

  EXPECT_EQ(data.GetData(SequenceType::Home).bgPrefabType, PathUtility::BackgroundPrefabType::Home);
  EXPECT_EQ(host.log().Count("Home", eng::LogType::Error), 1u);
  // Three rows cover two types, Home and Title, so every other type is reported once: the size of
  // the name table minus 2.
  EXPECT_EQ(host.log().Count("has no row", eng::LogType::Error), NameTable(SequenceType{}).size() - 2);
  EXPECT_TRUE(host.log().Contains("SeasonRanking has no row", eng::LogType::Error));
  EXPECT_FALSE(host.log().Contains("Title", eng::LogType::Error));
  // The two lookups treat a missing row differently: Find returns null, GetData throws.
  EXPECT_EQ(data.Find(SequenceType::Shop), nullptr);
  EXPECT_THROW(data.GetData(SequenceType::Shop), std::out_of_range);
}

TEST(SequenceSettings, ChangeEffectOfAType) {
  SequenceWorld w;
  EXPECT_EQ(w.manager->GetSequenceChangeScreenEffectType(SequenceType::Title), ScreenEffectType::TransitionTitle);
  // A type that has no change effect of its own gives None.
  EXPECT_EQ(w.manager->GetSequenceChangeScreenEffectType(static_cast<SequenceType>(5)), ScreenEffectType::None);
}


TEST(SequenceTypeExtension, NextSequenceText) {
  SequenceWorld w;
  auto texts = Vantor::MakeNode<Vantor::testkit::TextTable>(*w.vm, &w.vm->transform());
  // The keys are "Common_NextSequence" followed by the member name. Deck gets no entry on purpose,
  // to tell a listed type without a text (empty result) from an unlisted one (its name, or its
  // number for 999).
  texts->texts = {{"Common_NextSequenceHome", "ホーム"}, {"Common_NextSequenceWeekEndChallenge", "ウィークエンドチャレンジ"}};
  // GetNextSequenceText takes nothing but the type, so the table has to be in place on the VM
  // before the loop.
  w.vm->localizeManager = texts;
  struct Row {
    SequenceType type;
    const char* text;
  } rows[] = {
      {SequenceType::Home, "ホーム"},
      {SequenceType::WeekEndChallenge, "ウィークエンドチャレンジ"},
      {SequenceType::Deck, ""},  // a listed key without a text has no text
      {SequenceType::TutorialStory, "TutorialStory"},   // not listed: the member name
      {SequenceType::BattleMatch, "BattleMatch"},
      {static_cast<SequenceType>(999), "999"},
  };
  for (const Row& row : rows) EXPECT_EQ(Vantor::SequenceTypeExtension::GetNextSequenceText(row.type), row.text);
}

TEST(SequenceChangeState, DestroyedBlockerLeavesTheListAndOnlyLiveOnesBlock) {
  SequenceWorld w;
  Vantor::SequenceChangeState& blockers = w.manager->GetSequenceChangeState();
  NodeRef<Vantor::NUIBehaviour> a = Vantor::MakeNode<Vantor::NUIBehaviour>(*w.vm, nullptr);
  NodeRef<Vantor::NUIBehaviour> b = Vantor::MakeNode<Vantor::NUIBehaviour>(*w.vm, nullptr);
  blockers.SetDisable(*a);
  blockers.SetDisable(*a);
  blockers.SetDisable(*b);
  // Three calls give a count of 2: registering the same node twice keeps one entry, so one
  // SetEnable is enough to release it.
  EXPECT_EQ(blockers.count(), 2);
  EXPECT_FALSE(blockers.CanChangeSequence());

  blockers.SetEnable(*b);
  // SetEnable takes b off the list at once, without waiting for a frame; a is now the only one
  // blocking.
  EXPECT_EQ(blockers.count(), 1);
  a->Kill();  // killed: no longer blocks, though listed until destroyed
  EXPECT_TRUE(blockers.CanChangeSequence());
  EXPECT_EQ(blockers.count(), 1);
  // The frame destroys the killed node, and that alone removes its entry, with no SetEnable call
  // for it.
  w.host.Frame();
  EXPECT_FALSE(a);
  EXPECT_EQ(blockers.count(), 0);
  EXPECT_TRUE(blockers.CanChangeSequence());
}

}  // namespace
}  // namespace sequence_test
