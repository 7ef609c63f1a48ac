/*
 * Checks how a card action turns a data asset into a tween sequence, and how such assets are read
 * from JSON. The fixture holds one world, one card and one lazily made action; tests usually make
 * an asset resident, start it through Played and then step the host's frames, which moves the
 * tweens. Results are read from the card's transform, the host's log and the completion counter.
 * The last two tests need no card: one walks the assets the battle preloads, the other feeds the
 * reader good and bad text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/PathUtility.h"
#include "battle/direction/BattleCardActionBase.h"
#include "battle/direction/CardActionWorld.h"
#include "battle/flow/BattlePreloader.h"
#include "cards/CardView.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/testing/Host.h"

namespace Vantor::Tests {
namespace {

using P = BattleCardActionParamType;
// Tests that need several variants append a suffix, so that each variant is resident under a key
// of its own.
constexpr const char* kAssetPath = "battle/ui/actiondata/player/testsequence";

class BattleCardActionBaseTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes the test body be skipped, so the tests can use `card` without
  // checking it again.
  void SetUp() override {
    card = w.Card(1);
    ASSERT_NE(card, nullptr);
  }
  // A plain action below the manager, driven by the test.
  BattleCardActionBase& Action() {
    // Made on first use and then kept, so the sequences of one test run on the same action.
    if (!action) action = MakeNode<BattleCardActionBase>(*w.actions, nullptr);
    return *action;
  }
  // Play is called here because a sequence does not run until told to. The model is passed on by
  // pointer; callers keep it in scope while they step the frames.
  tw::Sequence Played(const std::string& path, const BattleCardActionSequenceModel* model) {
    tw::Sequence sequence = Action().DoCardSequence(card, path, model);
    sequence.OnComplete([this] { ++completions; });
    sequence.Play();
    return sequence;
  }
  // Frames of at most a quarter second (the engine caps one frame's delta).
  void Run(double seconds) {
    // Run(0.6) steps 0.25, 0.25 and 0.1, and Run(0) steps no frame. The 1e-9 limit stops a
    // rounding remainder of the subtractions from adding one more tiny frame.
    for (; seconds > 1e-9; seconds -= 0.25) w.host.Frame(seconds < 0.25 ? seconds : 0.25);
  }
  // The count covers the log since it was last cleared, so a test that reuses cue names clears the
  // log first.
  size_t Sounds(const std::string& cue) { return w.host.log().Count("[Sound] PlaySE:" + cue); }

  // Declared first so that it is destroyed last: `card` points into it and `action` is a node
  // below its manager.
  CardActionWorld w;
  BattleCard* card = nullptr;
  NodeRef<BattleCardActionBase> action;
  int completions = 0;
};

TEST_F(BattleCardActionBaseTest, TheModelRewritesAPrivateCopyKeepingTimesAndTangents) {
  // x runs 0 -> 50 over a second as a straight line (tangents 50 per second).
  auto shared = w.Resident(kAssetPath, LineAsset(0, 50, 1));
  struct Case {
    bool start;
    float startValue;
    float atStart, atHalf, atEnd;
  };
  for (const Case& c : {Case{false, 0, 100, 125, 150}, Case{true, 20, 120, 135, 150}}) {
    BattleCardActionDataAsset asset = LineAsset(0, 50, 1);
    asset.actionDataList[0].isRelative = true;
    asset.actionDataList[0].isStartVariable = c.start;
    w.Resident(kAssetPath + std::string(c.start ? "s" : "r"), asset);
    BattleCardActionSequenceModel model;
    model.SetRelativeValue(P::PositionX, 100);
    model.SetStartValue(P::PositionX, c.startValue);
    model.SetEndValue(P::PositionY, 7);  // another property: never read by this curve
    Played(kAssetPath + std::string(c.start ? "s" : "r"), &model);
    // A frame of zero length applies the curve at time 0 before the clock moves, so the starting
    // value can be seen.
    w.host.Frame(0.0);
    EXPECT_NEAR(CardActionWorld::X(*card), c.atStart, 1e-3f) << c.start;
    Run(0.5);
    EXPECT_NEAR(CardActionWorld::X(*card), c.atHalf, 1e-2f) << c.start;
    Run(0.5);
    EXPECT_NEAR(CardActionWorld::X(*card), c.atEnd, 1e-3f) << c.start;
  }
  ASSERT_EQ(shared->value().actionDataList.size(), 1u);
  const auto& keys = shared->value().actionDataList[0].animationCurve.keys();
  EXPECT_FLOAT_EQ(keys.front().value, 0.0f);
  EXPECT_FLOAT_EQ(keys.back().value, 50.0f);
  EXPECT_EQ(completions, 2);
}

TEST_F(BattleCardActionBaseTest, AStartWaitDelaysTheMovementAndZeroOrLessAddsNone) {
  for (float wait : {0.4f, 0.0f, -1.0f}) {
    // The event sits at time 0 of the movement, so the moment it sounds shows when the movement
    // really starts.
    BattleCardActionDataAsset asset = LineAsset(0, 10, 0.2f);
    asset.functionList.push_back({0.0f, "OnCardBattleSE", "Begin"});
    // The suffixes come out as 4, 0 and -10, so the three waits do not share an asset.
    const std::string path = kAssetPath + std::to_string(static_cast<int>(wait * 10));
    w.Resident(path, asset);
    w.host.log().Clear();
    BattleCardActionSequenceModel model;
    model.startWait = wait;
    tw::Sequence sequence = Played(path, &model);
    // A wait of 0.4 gives 0.4 + 0.2 = 0.6 seconds; 0 and -1 both give 0.2, so a negative wait does
    // not shorten the sequence.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.2f + (wait > 0 ? wait : 0.0f)) << wait;
    w.host.Frame(0.0);
    // Even if this step is cut to a quarter second, the sounds tell the cases apart: here the
    // clock is still short of the 0.4 wait, and the next step takes it to at least 0.45. The last
    // step goes past 0.6, so the sequence is over before the model leaves scope.
    w.host.Frame(0.3);
    EXPECT_EQ(Sounds("Begin"), wait > 0 ? 0u : 1u) << wait;
    w.host.Frame(0.2);
    EXPECT_EQ(Sounds("Begin"), 1u) << wait;
    w.host.Frame(0.2);
  }
}

TEST_F(BattleCardActionBaseTest, EventsFireOnceInListOrderWhenTheirTimeIsReached) {
  BattleCardActionDataAsset asset = LineAsset(0, 10, 1);
  // Events are worked through from the front of the list, so one that is not yet due holds back
  // those behind it. D is due at 0.2 but sounds only after B and C at 0.3, which is why asset
  // authors must keep the list sorted by time.
  asset.functionList = {{0.0f, "OnCardBattleSE", "A"},
                        {0.3f, "OnCardBattleSE", "B"},
                        {0.3f, "OnCardBattleSE", "C"},
                        {0.2f, "OnCardBattleSE", "D"},  // behind a later one: waits for it
                        {1.5f, "OnCardBattleSE", "E"}};  // past the end: never
  w.Resident(kAssetPath, asset);
  w.host.log().Clear();
  Played(kAssetPath, nullptr);
  w.host.Frame(0.0);
  EXPECT_EQ(Sounds("A"), 1u);
  w.host.Frame(0.2);
  EXPECT_EQ(Sounds("B") + Sounds("D"), 0u);
  w.host.Frame(0.1);
  // The order is taken from the log. rfind at position 0 is a prefix test, and 15 is the length of
  // "[Sound] PlaySE:", so what remains is the cue name.
  std::vector<std::string> order;
  for (const auto& line : w.host.log().lines())
    if (line.message.rfind("[Sound] PlaySE:", 0) == 0) order.push_back(line.message.substr(15));
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "D"}));
  // Takes the clock to 1.3, past the movement's end at 1. The sequence completes once, A is not
  // repeated, and E at 1.5 is out of reach.
  Run(1.0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Sounds("A"), 1u);
  EXPECT_EQ(Sounds("E"), 0u);
}

TEST_F(BattleCardActionBaseTest, AMissingOrLateAssetLeavesAnEmptySequenceThatCompletes) {
  const float before = CardActionWorld::X(*card);
  // Without an asset the caller still gets a valid sequence. It has length 0 and completes in the
  // next frame, so code that waits for the completion is not left hanging.
  tw::Sequence missing = Played("battle/ui/actiondata/player/none", nullptr);
  EXPECT_FLOAT_EQ(missing.Duration(), 0.0f);
  w.host.Frame(0.1);
  EXPECT_EQ(completions, 1);

  // Not resident: it comes a frame after the caller started the sequence.
  w.Offer(kAssetPath, LineAsset(0, 100, 1));
  // This sequence has already completed empty when the asset arrives, so the counter reaches 2 and
  // the late curve is dropped. The card must not jump towards 100 afterwards.
  tw::Sequence late = Played(kAssetPath, nullptr);
  EXPECT_TRUE(w.host.RunUntil([&] { return w.host.log().Contains("arrived after its sequence started"); }, 10));
  EXPECT_EQ(completions, 2);
  Run(0.5);
  EXPECT_FLOAT_EQ(CardActionWorld::X(*card), before);
}

TEST_F(BattleCardActionBaseTest, EachParameterWritesOnlyItsOwnComponent) {
  BattleCardFacade& view = *card->view();
  eng::Transform& t = view.transform();
  eng::RectTransform& rect = *view.sceneObject().rectTransform();
  struct Case {
    P type;
    float value;
  };
  // The last two cases, None and a number without an enumerator, must leave all nine components as
  // they were.
  const Case cases[] = {{P::PositionX, 11}, {P::PositionY, 12}, {P::PositionZ, 13}, {P::RotationX, 14},
                        {P::RotationY, 15}, {P::RotationZ, 16}, {P::ScaleX, 0.7f}, {P::ScaleY, 0.8f},
                        {P::CanvasAlpha, 0.4f}, {P::None, 99}, {static_cast<P>(42), 99}};
  for (const Case& c : cases) {
    // Each pass resets the nine components to known values that differ from the one being written,
    // so a write to the wrong component shows up.
    rect.SetAnchoredPosition({1, 2});
    // x and y are read back from the rect because setting the anchored position has just placed
    // them; only z is meant to change here.
    t.SetLocalPosition({rect.localPosition().x, rect.localPosition().y, 3});
    t.SetLocalEulerAngles({4, 5, 6});
    t.SetLocalScale({0.5f, 0.5f, 0.5f});
    view.canvasGroup()->alpha = 1;
    // A single key makes the curve constant, so evaluating it at 0.5 gives exactly the value of
    // the case.
    BattleCardActionDataAsset asset = OneCurveAsset(c.type, {{0, c.value, 0, 0}}, 1);
    Action().OnUpdateCardParam(card, asset.actionDataList[0], 0.5f);
    const eng::Vector2 a = rect.anchoredPosition();
    const eng::Vector3 e = t.localEulerAngles();
    const eng::Vector3 s = t.localScale();
    const float expected[] = {1, 2, 3, 4, 5, 6, 0.5f, 0.5f, 1};
    const float got[] = {a.x, a.y, t.localPosition().z, e.x, e.y, e.z, s.x, s.y, view.canvasGroup()->alpha};
    // Turns the enumerator into an index of the two arrays. This relies on PositionX to
    // CanvasAlpha being numbered 1 to 9 in the order listed above; a type outside that range
    // matches no index.
    const int written = static_cast<int>(c.type) - 1;
    for (int i = 0; i < 9; ++i)
      EXPECT_NEAR(got[i], i == written ? c.value : expected[i], 1e-3f) << static_cast<int>(c.type) << " " << i;
  }
  BattleCardActionDataAsset asset = OneCurveAsset(P::PositionX, {{0, 5, 0, 0}}, 1);
  Action().OnUpdateCardParam(nullptr, asset.actionDataList[0], 0);  // no card: nothing
}

TEST_F(BattleCardActionBaseTest, EventNamesChooseFromTheFixedTableOnly) {
  for (const char* name : {"OnCardBreakEffect", "OnCardBoneyardEffect", "OnCardBounceEffect", "OnCardAppendDrawEffect",
                           "OnCardBattleSE", "OnCardActionEnd"})
    EXPECT_NE(BattleCardActionBase::FindEventOperation(name), nullptr) << name;
  // Lookup is exact: a different case, a trailing space or a mere part of a name finds nothing.
  for (const char* name : {"", "End", "onCardActionEnd", "Kill", "OnCardActionEnd "})
    EXPECT_EQ(BattleCardActionBase::FindEventOperation(name), nullptr) << name;
  // An unknown name is logged and otherwise ignored. "Kill" is tried because the action does have
  // a killed state, which event data must not be able to set this way.
  Action().CallEvent("Kill", card, {""});
  EXPECT_TRUE(w.host.log().Contains("Unknown card action event: Kill"));
  EXPECT_FALSE(Action().IsKilled());
  EXPECT_FALSE(Action().ended);
  Action().CallEvent("OnCardActionEnd", card, {""});
  EXPECT_TRUE(Action().ended);
  EXPECT_TRUE(Action().IsEnd());
}

TEST_F(BattleCardActionBaseTest, SoundAndEffectEventsPlayWhatTheirArgumentsSay) {
  w.host.log().Clear();
  // An empty cue name and a missing argument are both silent. An asset without a parameter leads
  // to the first form, since the reader gives an empty string there.
  Action().OnCardBattleSE(card, {""});
  Action().OnCardBattleSE(card, {});
  EXPECT_FALSE(w.host.log().Contains("[Sound] PlaySE"));
  Action().OnCardBattleSE(card, {"Focus"});
  EXPECT_EQ(Sounds("Focus"), 1u);

  struct Case {
    BattleCardActionBase::Arguments args;
    eng::Vector3 scale;
  };
  // Each scale component is parsed by itself and falls back to 0.5 when it is missing or not a
  // number. So {"x", "1", "2"} becomes 0.5, 1, 2 and a lone empty string becomes 0.5 three times.
  const Case cases[] = {{{"0.8", "0.8", "0.8"}, {0.8f, 0.8f, 0.8f}},
                        {{""}, {0.5f, 0.5f, 0.5f}},  // as an asset calls it
                        {{"x", "1", "2"}, {0.5f, 1, 2}}};
  for (const Case& c : cases) {
    Action().OnCardAppendDrawEffect(card, c.args);
    std::vector<FieldEffectPlayer*> effects = w.Effects();
    ASSERT_FALSE(effects.empty());
    EXPECT_EQ(effects.back()->param.initScale, c.scale);
    EXPECT_EQ(effects.back()->param.initPosition, card->view()->transform().position());
  }
  Action().OnCardBounceEffect(card, {""});
  EXPECT_EQ(w.Effects().back()->param.initScale, (eng::Vector3{0.5f, 0.5f, 0.5f}));
}

TEST_F(BattleCardActionBaseTest, BoneyardAndBreakEffectsPlaceThemselvesAndBreakBlackensTheFace) {
  BattlePlayerView* own = w.hud().playerPresenter->view();
  // Asserted because the first anchor is indexed below; the boneyard effect belongs there and not
  // at the card.
  ASSERT_TRUE(own && !own->m_CemeteryAnchors.empty());
  Action().OnCardBoneyardEffect(card, {""});
  ASSERT_EQ(w.Effects().size(), 1u);
  EXPECT_EQ(w.Effects()[0]->param.initPosition, own->m_CemeteryAnchors[0]->position());

  // The boneyard effect is still in the list, so the break effect is the second entry. It is
  // placed at the card itself.
  Action().OnCardBreakEffect(card, {""});
  ASSERT_EQ(w.Effects().size(), 2u);
  EXPECT_EQ(w.Effects()[1]->param.initPosition, card->view()->transform().position());
  CardView* face = card->view()->cardView();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->overrideColor(), eng::Color::black);
}

TEST_F(BattleCardActionBaseTest, GoingToTheBoneyardStartsFromWhereTheCardIs) {
  BattleCardActionDataAsset asset;
  // Five curves from 0 to 1 with a variable start are gathered into one asset. Only the curve data
  // is copied over, so the duration has to be set separately below.
  for (P type : {P::PositionX, P::PositionY, P::PositionZ, P::ScaleX, P::ScaleY}) {
    BattleCardActionDataAsset one = OneCurveAsset(type, {{0, 0, 0, 0}, {0.5f, 1, 0, 0}}, 0.5f);
    one.actionDataList[0].isStartVariable = true;
    asset.actionDataList.push_back(one.actionDataList[0]);
  }
  asset.duration = 0.5f;
  w.Resident(PathUtility::GetBattleCardActionDataAssetPath("BattleCardGoBoneyardActionDataAsset", true), asset);
  BattleCardFacade& view = *card->view();
  view.sceneObject().rectTransform()->SetAnchoredPosition({30, 40});
  view.transform().SetLocalScale({0.6f, 0.7f, 1});
  // No model is passed in, so the start values must come from the card. At time 0 it stands at 30,
  // 40 with its y scale at 0.7 instead of at the curves' own 0, and after half a second x has
  // reached the last key, 1.
  tw::Sequence sequence = Action().DoGoBoneyardSequence(card, true);
  sequence.Play();
  w.host.Frame(0.0);
  EXPECT_NEAR(CardActionWorld::X(*card), 30, 1e-3f);
  EXPECT_NEAR(view.sceneObject().rectTransform()->anchoredPosition().y, 40, 1e-3f);
  EXPECT_NEAR(view.transform().localScale().y, 0.7f, 1e-3f);
  Run(0.5);
  EXPECT_NEAR(CardActionWorld::X(*card), 1, 1e-3f);
}

TEST_F(BattleCardActionBaseTest, TheModelGivesZeroForMissingEntriesAndTablesMayBeReplaced) {
  BattleCardActionSequenceModel model;
  EXPECT_EQ(model.GetStartValue(P::PositionX), 0.0f);
  EXPECT_EQ(model.GetEndValue(P::ScaleY), 0.0f);
  EXPECT_EQ(model.GetRelativeValue(P::CanvasAlpha), 0.0f);
  EXPECT_EQ(model.startWait, 0.0f);
  // A second value for the same parameter replaces the first.
  model.SetEndValue(P::ScaleY, 2);
  model.SetEndValue(P::ScaleY, 3);
  EXPECT_EQ(model.GetEndValue(P::ScaleY), 3.0f);
  // Assigning the dictionary replaces the whole table at once instead of going through the setter.
  model.relativeValueDic = {{P::PositionX, 4}, {P::PositionY, 5}};
  EXPECT_EQ(model.GetRelativeValue(P::PositionY), 5.0f);
}

// The shipped assets: every one the battle preloads reads, is short, and names only known events in order.
TEST(BattleCardActionDataAssetTest, EveryPreloadedAssetLoadsAsAShortMovement) {
  eng::testing::Host shipped;  // on the repository's resources
  int assets = 0;
  for (const PreloadData& entry : BattlePreloader::CreatePreloadList()) {
    if (entry.preloadAssetType != PreloadAssetType::SettingsAsset) continue;
    ++assets;
    auto loaded = eng::Resources::Load<eng::Settings<BattleCardActionDataAsset>>(entry.filePath);
    // A fatal check, because the next line dereferences the pointer.
    ASSERT_NE(loaded, nullptr) << entry.filePath;
    const BattleCardActionDataAsset& a = loaded->value();
    EXPECT_GT(a.duration, 0.0f) << entry.filePath;
    EXPECT_LE(a.duration, 1.0f) << entry.filePath;
    EXPECT_FALSE(a.actionDataList.empty()) << entry.filePath;
    for (const BattleCardActionData& curve : a.actionDataList) {
      EXPECT_NE(curve.paramType, P::None) << entry.filePath;
      EXPECT_FALSE(curve.animationCurve.empty()) << entry.filePath;
      // A key behind the duration would lie outside the stated length of the movement.
      EXPECT_LE(curve.animationCurve.endTime(), a.duration) << entry.filePath;
    }
    float last = 0;
    for (const BattleCardFunctionData& event : a.functionList) {
      EXPECT_NE(BattleCardActionBase::FindEventOperation(event.functionName), nullptr) << entry.filePath;
      // Times may repeat but not fall, because an event behind a later one waits for it; and one
      // past the duration would not fire.
      EXPECT_GE(event.time, last) << entry.filePath;
      EXPECT_LE(event.time, a.duration) << entry.filePath;
      last = event.time;
    }
  }
  // The exact count also guards the loop itself: with an empty list the checks above would pass
  // without having looked at an asset.
  EXPECT_EQ(assets, 32);  // 11 in both folders, 9 more for the player (the cemetery draw again), 1 for the opponent
}

TEST(BattleCardActionDataAssetTest, BadFilesAreErrorsNamingTheKey) {
  struct Case {
    const char* json;
    const char* key;
  };
  // The key is a dotted path with zero-based list indexes, so a fault in the second curve key is
  // reported under keys.1. The cases cover wrong types, an unknown name, an enumerator given as a
  // number, and numbers such as 1e39 that are valid JSON but beyond the range of a float, about
  // 3.4e38.
  const Case cases[] = {
      {R"({"duration": "1"})", "duration"},
      {R"({"actionDataList": [{"paramType": "Width"}]})", "actionDataList.0.paramType"},
      {R"({"actionDataList": [{"paramType": 1}]})", "actionDataList.0.paramType"},
      {R"({"actionDataList": [{"keys": [{"time": 0}, {"value": 1e39}]}]})", "actionDataList.0.keys.1.value"},
      {R"({"functionList": [{"time": 0, "functionName": 3}]})", "functionList.0.functionName"},
      {R"({"functionList": [{"time": -1e300}]})", "functionList.0.time"},
      {R"({"duration": 1e39})", "duration"},
  };
  for (const Case& c : cases) {
    try {
      // Returning normally is the failure here, so the line after the call reports it. An
      // exception of another type is not caught and fails the test as well.
      BattleCardActionDataAsset::Read(c.json, "x.json");
      ADD_FAILURE() << c.json;
    } catch (const eng::SettingsError& e) {
      EXPECT_EQ(e.key(), c.key) << c.json;
    }
  }
  // The keys are given with time 0.5 before time 0, so finding the tangent 3 on the first key
  // proves the sorting. Members left out take defaults: flags are false, the event's parameter is
  // empty and the interpolation is Hermite.
  const BattleCardActionDataAsset read = BattleCardActionDataAsset::Read(
      R"({"actionDataList": [{"paramType": "ScaleY", "keys": [{"time": 0.5, "value": 2}, {"time": 0, "value": 1,
          "outTangent": 3}], "isEndVariable": true}], "functionList": [{"time": 0.1, "functionName": "OnCardActionEnd"}],
          "duration": 0.5})",
      "x.json");
  ASSERT_EQ(read.actionDataList.size(), 1u);
  const BattleCardActionData& curve = read.actionDataList[0];
  EXPECT_EQ(curve.paramType, P::ScaleY);
  EXPECT_TRUE(curve.isEndVariable);
  EXPECT_FALSE(curve.isStartVariable || curve.isRelative);
  ASSERT_EQ(curve.animationCurve.length(), 2);
  EXPECT_FLOAT_EQ(curve.animationCurve.keys()[0].outTangent, 3.0f);  // sorted by time
  EXPECT_EQ(curve.animationCurve.keys()[0].interpolation, eng::anim::Interpolation::Hermite);
  EXPECT_EQ(read.functionList.at(0).functionParam, "");
  EXPECT_FALSE(BattleCardActionDataAsset::FromLoaded(nullptr).has_value());
}

}  // namespace
}  // namespace Vantor::Tests
