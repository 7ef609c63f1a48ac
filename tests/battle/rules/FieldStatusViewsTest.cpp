/*
 * Checks the number panels of units and avatars: which look a value is drawn in, which effect a
 * change plays, and whether the texts can be read. Some tests instantiate a panel prefab directly
 * and call its setters. Others go through a BattleFieldStatus node, which loads its view later, so
 * view() is null until frames have run. Changes are written to the node's value and reach the
 * panel with UpdateDisplay. The helpers at the top reduce a panel or a node to plain values that
 * can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/PathUtility.h"
#include "battle/direction/effects/FieldEffectPlayer.h"
#include "battle/rules/BattleFieldStatus.h"
#include "battle/rules/BattleFieldStatusView.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/FieldWorld.h"
#include "data/master/MCard.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/Transform.h"
#include "support/Legibility.h"

namespace Vantor::Tests {
namespace {

using Look = BattleFieldStatusCount::Type;

// The look shown and the texts of the other looks.
struct CountShown {
  Look look;
  std::string text;
  int visible;
};
CountShown ShownOf(const BattleFieldStatusCount& count) {
  CountShown s{count.dispType(), "", 0};
  // Visits the four looks rather than just the reported one, so that a text left on from an
  // earlier look is counted too.
  for (Look l : {Look::Default, Look::Damage, Look::Buff, Look::Debuff}) {
    eng::ui::Text* t = count.GetText(l);
    if (t && t->sceneObject().activeSelf()) {
      ++s.visible;
      if (l == count.dispType()) s.text = t->text();
    }
  }
  return s;
}

// Builds a status from current values and a card's printed ones. StatusOf(2, 3, 3, 2, 3) is an
// unchanged unit with power 2 and 3 of 3 hp; StatusOf(5, 3, 3, 2, 3) has its power raised from 2
// to 5.
FieldPermanentStatus StatusOf(int32_t power, int32_t hp, int32_t maxHp, int32_t defaultPower, int32_t defaultHp) {
  FieldObject record;
  record.Power = power;
  record.Life = hp;
  record.MaxLife = maxHp;
  record.NormalAttackRange = 1;
  MasterData::MCard card;
  card.power = defaultPower;
  card.toughness = defaultHp;
  return FieldPermanentStatus(record, &card);
}

// The effect players under a node, in creation order: where each plays and what it loaded.
struct PlayedEffect {
  eng::Transform* at;
  std::string effect;
};
// Looks at direct children only. A player whose effect has not loaded yet is listed with an empty
// name, so callers wait for the names and not just for the number of entries.
std::vector<PlayedEffect> EffectsUnder(IBehaviour& node) {
  std::vector<PlayedEffect> out;
  for (IBehaviour* c = node.child(); c; c = c->next())
    if (auto* player = dynamic_cast<FieldEffectPlayer*>(c))
      out.push_back({player->refTransform(), player->instance() ? player->instance()->name() : ""});
  return out;
}

class FieldStatusViewsTest : public ::testing::Test {
 protected:
  template <class T>
  T& Panel(const std::string& name) {
    // Works without waiting for a load. The component is dereferenced, so the prefab's root has to
    // carry a T.
    auto prefab = eng::Engine::Current().Service<eng::PrefabRegistry>().Get(PathUtility::GetFieldPermanentUtility(name));
    eng::SceneObject& made = eng::Instantiate(*prefab, &world.anchor->transform());
    return *made.GetComponent<T>();
  }
  // Returns once the view is there, so callers may use view() at once. The node belongs to the
  // world's root, and its panel goes under the canvas made here.
  NodeRef<BattleFieldStatus> LoadedStatus(const FieldPermanentStatus& status, SummonFrom from) {
    eng::SceneObject& canvas = eng::CreateObject("UnitCanvas", &world.anchor->transform());
    NodeRef<BattleFieldStatus> node = MakeNode<BattleFieldStatus>(*world.root, &canvas.transform());
    node->Setup(status, from);
    EXPECT_TRUE(world.w.host.RunUntil([&] { return node->view() != nullptr; }, 30));
    return node;
  }

  FieldWorld world;
};

TEST_F(FieldStatusViewsTest, EachNumberShowsTheLookItsValuesGiveAndOnlyThatText) {
  auto& view = Panel<BattleMinionStatusView>("minionstatus");
  struct Case {
    int32_t hp, maxHp, defaultHp;
    Look look;
  };
  // Being below maxHp comes first: 1/3/1 equals the printed 1 and 2/3/1 is above it, yet both are
  // Damage. At full hp the printed value decides: 4/4/3 is Buff, 2/2/3 is Debuff and 3/3/3 is
  // Default.
  const Case cases[] = {{2, 3, 3, Look::Damage}, {4, 4, 3, Look::Buff}, {2, 2, 3, Look::Debuff},
                        {3, 3, 3, Look::Default}, {1, 3, 1, Look::Damage}, {2, 3, 1, Look::Damage}};
  // Before any Setup the panel already shows one text, in the default look.
  EXPECT_EQ(ShownOf(*view.toughness()).visible, 1);
  EXPECT_EQ(ShownOf(*view.toughness()).look, Look::Default);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hp) + "/" + std::to_string(c.maxHp) + "/" + std::to_string(c.defaultHp));
    EXPECT_EQ(BattleFieldStatusCount::LookOf(c.hp, c.maxHp, c.defaultHp), c.look);
    // The same view is reused for each case, so a look that was not switched off would raise the
    // visible count to 2.
    view.Setup(StatusOf(2, c.hp, c.maxHp, 2, c.defaultHp));
    const CountShown s = ShownOf(*view.toughness());
    EXPECT_EQ(s.look, c.look);
    EXPECT_EQ(s.text, std::to_string(c.hp));
    EXPECT_EQ(s.visible, 1);
  }
  // Power is drawn against itself: only its printed value tells raised from lowered.
  view.Setup(StatusOf(5, 3, 3, 2, 3));
  EXPECT_EQ(ShownOf(*view.power()).look, Look::Buff);
  view.Setup(StatusOf(1, 3, 3, 2, 3));
  EXPECT_EQ(ShownOf(*view.power()).look, Look::Debuff);
  EXPECT_EQ(ShownOf(*view.power()).text, "1");
  EXPECT_NE(view.canvasGroup(), nullptr);
}

// A unit's numbers read from the field camera: two-digit values are laid out whole in type as large as a card's
// corner digits at hand size, power and toughness apart (they were small print beside the figure).
TEST_F(FieldStatusViewsTest, AUnitsTwoDigitNumbersAreLargeWholeAndApart) {
  auto& view = Panel<BattleMinionStatusView>("minionstatus");
  view.Setup(StatusOf(12, 10, 10, 12, 10));
  std::vector<const eng::ui::Text*> shown;
  // Power is collected before toughness, so shown[0] is power and shown[1] is toughness.
  // activeInHierarchy also rules out a text hidden by an inactive parent.
  for (const BattleFieldStatusCount* count : {view.power(), view.toughness()})
    for (Look l : {Look::Default, Look::Damage, Look::Buff, Look::Debuff})
      if (eng::ui::Text* t = count->GetText(l); t && t->sceneObject().activeInHierarchy()) shown.push_back(t);
  ASSERT_EQ(shown.size(), 2u);
  for (const eng::ui::Text* t : shown) {
    EXPECT_EQ(t->text().size(), 2u);
    EXPECT_GE(t->fontSize(), 40) << t->sceneObject().name();
    EXPECT_EQ(legibility::Problems(*t, eng::Color(0.1f, 0.1f, 0.1f, 1)), "");
  }
  EXPECT_FALSE(legibility::Overlap(legibility::WorldRect(*shown[0]->sceneObject().rectTransform()),
                                   legibility::WorldRect(*shown[1]->sceneObject().rectTransform())));
}

TEST_F(FieldStatusViewsTest, UpdateDisplayPlaysTheChangeOfHpAtToughnessThenOfPowerAtPower) {
  NodeRef<BattleFieldStatus> status = LoadedStatus(StatusOf(2, 3, 3, 2, 3), SummonFrom::Hand);
  BattleMinionStatusView& view = *status->view();
  EXPECT_TRUE(view.sceneObject().activeSelf());
  EXPECT_EQ(ShownOf(*view.toughness()).text, "3");

  // Setting the value it already has is no change, so even an update that may play effects plays
  // none.
  status->value.SetPower(2);
  status->UpdateDisplay(true);
  EXPECT_TRUE(EffectsUnder(*status).empty());

  status->value.SetPower(1);
  status->value.SetHp(4);
  // A silent update redraws the numbers but does not use up the change: the update with true that
  // follows still plays both effects.
  status->UpdateDisplay(false);
  EXPECT_TRUE(EffectsUnder(*status).empty());
  EXPECT_EQ(ShownOf(*view.power()).text, "1");
  status->UpdateDisplay(true);
  // The players load their effects over the next frames, so the wait is for two players with both
  // names filled in.
  ASSERT_TRUE(world.w.host.RunUntil(
      [&] {
        const auto played = EffectsUnder(*status);
        return played.size() == 2 && !played[0].effect.empty() && !played[1].effect.empty();
      },
      30));
  const auto played = EffectsUnder(*status);
  // Hp comes first although power was set first. Hp went from 3 to 4 and plays the rising effect;
  // power went from 2 to 1 and plays the falling one.
  EXPECT_EQ(played[0].at, &view.toughness()->transform());
  EXPECT_EQ(played[0].effect, "g_eff_up");
  EXPECT_EQ(played[1].at, &view.power()->transform());
  EXPECT_EQ(played[1].effect, "g_eff_down");
  // The second child is the power player. Its effect hangs on the power number with no offset, so
  // it moves along with the panel.
  eng::SceneObject* effect = dynamic_cast<FieldEffectPlayer*>(status->child()->next())->instance();
  EXPECT_EQ(effect->transform().parent(), &view.power()->transform());
  EXPECT_EQ(effect->transform().localPosition(), eng::Vector3(0, 0, 0));
  // The players leave the node by themselves when their effects are over.
  EXPECT_TRUE(world.w.host.RunUntil([&] { return EffectsUnder(*status).empty(); }, 120));
}

TEST_F(FieldStatusViewsTest, AnAmbushArrivalKeepsThePanelHiddenAndNothingIsDrawnBeforeItLoads) {
  eng::SceneObject& canvas = eng::CreateObject("UnitCanvas", &world.anchor->transform());
  NodeRef<BattleFieldStatus> early = MakeNode<BattleFieldStatus>(*world.root, &canvas.transform());
  // This node was never set up, so the call must do nothing rather than reach for a view.
  early->UpdateDisplay(true);  // no panel yet
  EXPECT_EQ(early->view(), nullptr);
  NodeRef<BattleFieldStatus> ambush = LoadedStatus(StatusOf(2, 3, 3, 2, 3), SummonFrom::Ambush);
  // The panel is loaded but switched off, unlike the arrival from the hand in the test above,
  // whose panel is active as soon as it loads.
  EXPECT_FALSE(ambush->view()->sceneObject().activeSelf());
  EXPECT_EQ(ambush->view()->transform().parent()->sceneObject().name(), "UnitCanvas");
}

TEST_F(FieldStatusViewsTest, TheAvatarPanelStartsTransparentAndFollowsItsNumbers) {
  auto& view = Panel<BattleFieldStatusView>("playerstatus");
  ASSERT_NE(view.canvasGroup(), nullptr);
  EXPECT_FLOAT_EQ(view.canvasGroup()->alpha, 0.0f);
  EXPECT_FALSE(view.m_SecretAnchor->sceneObject().activeSelf());
  // The second argument is hp and the third is mana. Mana 3 over a maximum of 0 is shown as given,
  // without clamping.
  view.Setup(0, 20, 3, 0, 0);
  EXPECT_EQ(view.hpText->text(), "20");
  EXPECT_EQ(view.manaText->text(), "3");
  EXPECT_EQ(view.manaMaxText->text(), "0");
  EXPECT_EQ(view.powerText->text(), "0");
  EXPECT_EQ(view.gauge()->nowMana, 3);

  // The secret marker depends on the count: hidden at 0, shown at 2.
  view.OnChangedSecret(0);
  EXPECT_FALSE(view.m_SecretAnchor->sceneObject().activeSelf());
  view.OnChangedSecret(2);
  EXPECT_TRUE(view.m_SecretAnchor->sceneObject().activeSelf());

  // Show() makes the panel opaque but leaves the hp part hidden; that has a switch of its own,
  // DispHP().
  view.Show(true);
  EXPECT_FLOAT_EQ(view.canvasGroup()->alpha, 1.0f);
  EXPECT_FALSE(view.m_ToughnessAnchor->sceneObject().activeSelf());
  view.DispHP(true);
  EXPECT_TRUE(view.m_ToughnessAnchor->sceneObject().activeSelf());
  view.OnHPChanged(17);
  view.OnManaChanged(5);
  view.OnManaMaxChanged(6);
  // Reserve mana has no part in the numbers checked below: mana stays at 5 and its maximum at 6.
  view.OnReserveManaChanged(2);
  EXPECT_EQ(view.hpText->text(), "17");
  EXPECT_EQ(view.manaText->text(), "5");
  EXPECT_EQ(view.manaMaxText->text(), "6");
  EXPECT_EQ(view.gauge()->nowMana, 5);
  view.gauge()->SetMaxMana(9);
  EXPECT_EQ(view.gauge()->ManaMax, 0);

  view.PlayManaDownEffect();
  EXPECT_EQ(world.w.host.log().Count("PlayManaDownEffect in status view"), 1u);
  ASSERT_TRUE(world.w.host.RunUntil(
      [&] {
        const auto played = EffectsUnder(view);
        return played.size() == 1 && !played[0].effect.empty();
      },
      30));
  // The effect plays on the gauge, not on the mana number.
  EXPECT_EQ(EffectsUnder(view)[0].at, &view.gauge()->transform());
  EXPECT_EQ(EffectsUnder(view)[0].effect, "g_eff_Lostmana");
  // Both sides use the same component, and an instance keeps the plain name of its prefab.
  EXPECT_EQ(Panel<BattleFieldStatusView>("opponentstatus").sceneObject().name(), "opponentstatus");
}

// The avatar's numbers stood in smaller type than a unit's, under 12 pixels on the runs' pictures: they take the
// units' size, their captions over them, each whole and apart from the others.
TEST_F(FieldStatusViewsTest, TheAvatarsNumbersReadInTheUnitsTypeUnderTheirCaptions) {
  for (const char* name : {"playerstatus", "opponentstatus"}) {
    SCOPED_TRACE(name);
    auto& view = Panel<BattleFieldStatusView>(name);
    // Two digits in power, hp and both mana numbers, the wider case for the overlap check. Show()
    // and DispHP() are both needed before the whole panel is visible.
    view.Setup(10, 20, 10, 10, 0);
    view.Show(true);
    view.DispHP(true);
    world.w.host.Frame();
    std::vector<const eng::ui::Text*> texts = {view.powerText.get(), view.hpText.get(), view.manaText.get(),
                                               view.manaMaxText.get()};
    for (const eng::ui::Text* number : texts) {
      ASSERT_NE(number, nullptr);
      EXPECT_GE(number->fontSize(), 40) << number->sceneObject().name();
    }
    // Captions join the list after the size check on the numbers, so they only have to reach 26
    // instead of 40.
    for (const char* caption : {"PowerCaption", "HPCaption", "ManaCaption"}) {
      const eng::Transform* found = view.transform().Find(caption);
      ASSERT_NE(found, nullptr) << caption;
      const auto* text = found->sceneObject().GetComponent<eng::ui::Text>();
      EXPECT_GE(text->fontSize(), 26) << caption;
      texts.push_back(text);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
      // Light on the field's dark green, outlined.
      EXPECT_EQ(legibility::Problems(*texts[i], eng::Color(0.15f, 0.35f, 0.2f, 1)), "");
      // Starting at i + 1 compares each pair once: four numbers and three captions give 7 texts
      // and 21 pairs.
      for (size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(legibility::Overlap(legibility::WorldRect(*texts[i]->sceneObject().rectTransform()),
                                         legibility::WorldRect(*texts[j]->sceneObject().rectTransform())))
            << texts[i]->sceneObject().name() << " / " << texts[j]->sceneObject().name();
    }
  }
}

}  // namespace
}  // namespace Vantor::Tests
