/*
 * Builds the opening of the box as one long sequence on the object's own child parts; nothing here
 * starts it. SetupAction finds the parts by path, puts them in a start pose, fills six partial
 * sequences and appends them in order to m_Sequence. Many tweens are relative, so each stage
 * counts on the pose and on where the stage before left the part. Changing one angle or distance
 * therefore shifts what follows. The small helpers put up with a missing part when finding or
 * posing it.
 */
#include "features/shop/gacha/UIGachaAnimationTween.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/korvet/ext/nsListExtensions.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace Vantor {

namespace {

using eng::Vector3;
using tw::Ease;
using tw::RotateMode;

// A missing parent gives null for its children too, so one absent node does not stop the search
// for the others.
eng::Transform* BoxFind(eng::Transform* root, std::string_view path) { return root ? root->Find(path) : nullptr; }

eng::ui::Image* BoxImage(eng::Transform* t) { return t ? t->sceneObject().GetComponent<eng::ui::Image>() : nullptr; }

// Restores full alpha as well as colour, which matters for the parts that a previous run faded
// out.
void BoxWhite(eng::Transform* t) {
  if (auto* image = BoxImage(t)) image->SetColor({1, 1, 1, 1});
}

void BoxAngle(eng::Transform* t, float z) {
  if (t) t->SetLocalEulerAngles({0, 0, z});
}

void BoxScale(eng::Transform* t, Vector3 scale) {
  if (t) t->SetLocalScale(scale);
}

void BoxPlace(eng::Transform* t, Vector3 position) {
  if (t) t->SetLocalPosition(position);
}

// Takes the array by value because Shuffle works in place; the caller's list is untouched and the
// shuffled copy is returned.
template <size_t N>
std::array<float, N> BoxShuffled(std::array<float, N> values) {
  Korvet::nsListExtensions::Shuffle(values);
  return values;
}

tw::Tween BoxScaleTo(eng::Transform* t, float to, float d, Ease e) {
  return tw::Scale(t, Vector3::one * to, d).SetEase(e);
}
// Here `z` is the angle to arrive at; BoxTurnBy uses the same number as an amount to add.
tw::Tween BoxTurn(eng::Transform* t, float z, float d, Ease e, RotateMode mode = RotateMode::Shortest,
                  bool local = true) {
  return tw::Rotate(t, {0, 0, z}, d, mode, local).SetEase(e);
}
// A turn by `z` from wherever the part is when the tween begins.
tw::Tween BoxTurnBy(eng::Transform* t, float z, float d, Ease e, bool local = true) {
  // FullTurns goes with the relative amount because some amounts reach a whole turn, such as the
  // 360 in kBackCornerBy.
  return BoxTurn(t, z, d, e, RotateMode::FullTurns, local).SetRelative();
}
// A turn by `z` that adds to whatever else turns the part meanwhile, so that two at once add up.
tw::Tween BoxTurnAdding(eng::Transform* t, float z, float d, Ease e) {
  // Holds how much of the turn has been applied so far. Both lambdas need the same number after
  // this function has returned, hence the shared pointer. Each step adds only the difference: if
  // 20 degrees are done and the tween reports 30, the part turns by 10 from wherever it now
  // stands.
  auto done = std::make_shared<float>(0.0f);
  eng::Ref<eng::Transform> target(t);
  return tw::To<float>([done] { return *done; },
                       [done, target](float v) {
                         if (eng::Transform* part = target.get()) {
                           Vector3 angles = part->localEulerAngles();
                           angles.z += v - *done;
                           part->SetLocalEulerAngles(angles);
                         }
                         *done = v;
                       },
                       z, d)
      .SetEase(e);
}
tw::Tween BoxMoveY(eng::Transform* t, float y, float d, Ease e) { return tw::MoveY(t, y, d, true).SetEase(e); }
tw::Tween BoxFade(eng::Transform* t, float to, float d) { return tw::Fade(BoxImage(t), to, d); }

}  // namespace

void UIGachaAnimationTween::SetupAction() {
  // Comes first because the last line appends to m_Sequence without testing it.
  InitSequence();
  eng::Transform* root = &transform();
  eng::Transform* anchor = BoxFind(root, "Anchor");
  eng::Transform* box = BoxFind(anchor, "Box");
  eng::Transform* lid = BoxFind(box, "BoxTop");
  eng::Transform* bottom = BoxFind(box, "BoxBottom");
  eng::Transform* key = BoxFind(anchor, "Box/Key");
  eng::Transform* ring = BoxFind(key, "Ring");
  eng::Transform* jewel = BoxFind(key, "Bord/Mask/CenterJewelry");
  eng::Transform* jewelImage = BoxFind(jewel, "Image");
  eng::Transform* backWrapTop = BoxFind(key, "RingWrapBack/Top");
  eng::Transform* frontWrap = BoxFind(key, "RingWrapFront");
  eng::Transform* frontWrapTop = BoxFind(frontWrap, "Top");
  eng::Transform* frontPanels = BoxFind(key, "Bord/PanelSetFront");
  eng::Transform* frontCorners = BoxFind(key, "Bord/CornSetFront");
  eng::Transform* backPanels = BoxFind(key, "Bord/PanelSetBack");
  eng::Transform* backCorners = BoxFind(key, "Bord/CornSetBack");
  eng::Transform* pies = BoxFind(key, "Bord/Mask/PieSet");
  eng::Transform* outCircles = BoxFind(key, "Bord/OutCircleSet");
  eng::Transform* gears = BoxFind(key, "Bord/Mask/GearSet");
  // Collects the parts numbered from 1, so part n sits at index n - 1. A missing part stays in the
  // list as null, which keeps the indices right and the length at `count`; the loops below index
  // these lists without a check.
  auto numbered = [](eng::Transform* parent, int count, const std::string& prefix, const std::string& suffix) {
    std::vector<eng::Transform*> out;
    for (int n = 1; n <= count; ++n) out.push_back(BoxFind(parent, prefix + std::to_string(n) + suffix));
    return out;
  };
  // The first of these is "CornerJewelrySet/CornerJewelry1/Image".
  const auto cornerJewels = numbered(key, 4, "CornerJewelrySet/CornerJewelry", "/Image");
  const auto lockPies = numbered(pies, 8, "Anchor", "/GachaLockPie/Anchor");
  const auto circles = numbered(outCircles, 4, "Anchor", "/GachaOutCircle");
  const auto gearAnchors = numbered(gears, 5, "Anchor", "");
  const std::vector<eng::Transform*> gearWheels = [&] {
    std::vector<eng::Transform*> out;
    for (eng::Transform* g : gearAnchors) out.push_back(BoxFind(g, "Gear"));
    return out;
  }();
  const auto frontCornerParts = numbered(frontCorners, 4, "Anchor", "");
  const auto backCornerParts = numbered(backCorners, 4, "Anchor", "");
  const auto frontPanelParts = numbered(frontPanels, 4, "Anchor", "");
  const auto backPanelParts = numbered(backPanels, 4, "Anchor", "");
  // Cards 1 to 4 hang under the back position and 5 to 7 under the front one, but the numbering
  // runs on, so the front starts at Anchor5.
  std::vector<eng::Transform*> cards;
  for (int n = 1; n <= 7; ++n)
    cards.push_back(BoxFind(anchor, std::string("Box/Inner/") + (n <= 4 ? "CardPositionBack" : "CardPositionFront") +
                                        "/Anchor" + std::to_string(n)));

  // The start pose: where every part is at time 0, and what the relative tweens add to.
  BoxPlace(anchor, {0, -170, 0});
  BoxScale(anchor, Vector3::one);
  BoxScale(box, Vector3::one * 0.8f);
  // Stage E leaves the lid and the wrap tops high up with alpha 0, so both the place and the
  // colour have to be put back for another run.
  BoxPlace(lid, {4, 160, 0});
  BoxWhite(lid);
  BoxPlace(bottom, {4, -130, 0});
  BoxScale(key, Vector3::one);
  BoxAngle(ring, 0);
  BoxScale(ring, Vector3::one);
  BoxWhite(ring);
  BoxAngle(jewel, 0);
  BoxScale(jewelImage, Vector3::one);
  for (eng::Transform* top : {backWrapTop, frontWrapTop}) {
    BoxPlace(top, {0, 0, 0});
    BoxWhite(top);
  }
  for (eng::Transform* set : {frontPanels, backPanels}) {
    BoxAngle(set, 45);
    BoxScale(set, Vector3::one);
  }
  BoxAngle(frontCorners, 45);
  BoxAngle(backCorners, 45);
  BoxAngle(pies, 0);
  // Tested here because SetActive is called on the object directly, without a helper that checks
  // for null.
  if (outCircles) {
    outCircles->sceneObject().SetActive(true);
    BoxAngle(outCircles, -70);
    BoxScale(outCircles, Vector3::zero);
  }
  BoxAngle(gears, 0);
  BoxPlace(gears, {0, 0, 0});
  // Stage A lifts these from 70 to 100 and then fades them out.
  for (eng::Transform* j : cornerJewels) {
    BoxPlace(j, {0, 70, 0});
    BoxWhite(j);
  }
  for (eng::Transform* p : lockPies) BoxPlace(p, {0, 0, 0});
  for (const auto* group : {&circles, &gearAnchors, &gearWheels})
    for (eng::Transform* t : *group) BoxAngle(t, 0);
  // The four parts of a set stand a quarter turn apart, at 90, 180, 270 and 360. Stage D relies on
  // these angles to bring the corners together. The panels' scale is restored because stage D
  // flattens them.
  for (int n = 1; n <= 4; ++n) {
    BoxAngle(frontCornerParts[n - 1], 90.0f * n);
    BoxAngle(backCornerParts[n - 1], 90.0f * n);
    for (eng::Transform* panel : {frontPanelParts[n - 1], backPanelParts[n - 1]}) {
      BoxAngle(panel, 90.0f * n);
      BoxScale(panel, Vector3::one);
    }
  }
  // The first four entries are the back row at height 130, the last three the front row at 85, in
  // the order of `cards`.
  constexpr std::array<float, 7> kCardX0 = {-225, -75, 75, 225, -155, 0, 155};
  constexpr std::array<float, 7> kCardY0 = {130, 130, 130, 130, 85, 85, 85};
  for (size_t i = 0; i < cards.size(); ++i) {
    BoxPlace(cards[i], {kCardX0[i], kCardY0[i], 0});
    BoxScale(cards[i], {0.45f, 0.45f, 1});
  }

  // A: the strike.
  tw::Sequence a = tw::NewSequence();
  // The anchor's scale works as the camera's zoom and runs through the stages: 1.6, 1.8 and 2
  // here, 2.2 in B, 2.5 in C, then back to 1.2 in E and 1 in F.
  a.Insert(0, BoxScaleTo(anchor, 1.6f, 0.2f, Ease::InExpo));
  // The front wrap gets no start scale above; it dips to 0.7 and returns to 1, so it ends ready
  // for the next run.
  a.Insert(0, BoxScaleTo(frontWrap, 0.7f, 0.2f, Ease::InExpo));
  a.Insert(0.2f, BoxScaleTo(anchor, 1.8f, 0.2f, Ease::OutExpo));
  a.Insert(0.2f, BoxScaleTo(frontWrap, 1, 0.2f, Ease::OutExpo));
  // This turn ends at 1.8 seconds, later than the rest of the stage, and so decides when B begins.
  a.Insert(0.2f, BoxTurn(ring, 180, 1.6f, Ease::Linear));
  for (eng::Transform* t : {frontPanels, frontCorners}) {
    a.Insert(0.3f, BoxTurnBy(t, -130, 0.3f, Ease::Linear));
    a.Insert(0.6f, BoxTurnBy(t, -5, 0.4f, Ease::OutElastic));
    a.Insert(0.8f, BoxTurnBy(t, -45, 0.5f, Ease::InCubic));
  }
  for (eng::Transform* t : {backPanels, backCorners}) a.Insert(0.8f, BoxTurnBy(t, 45, 0.5f, Ease::InCubic));
  for (eng::Transform* j : cornerJewels) {
    // The fade starts at 1.2 seconds, just as the lift ends.
    a.Insert(1.0f, BoxMoveY(j, 100, 0.2f, Ease::InBack));
    a.Insert(1.2f, BoxFade(j, 0, 0.1f));
  }
  for (eng::Transform* t : {frontPanels, backPanels}) a.Insert(1.0f, BoxScaleTo(t, 0.85f, 0.5f, Ease::InOutElastic));
  a.Insert(1.3f, BoxScaleTo(anchor, 2, 0.4f, Ease::OutElastic));

  // B: the lock turns.
  tw::Sequence b = tw::NewSequence();
  // The jewel's turns add up over three stages: -70 here, -50 in C, then -55 and -5 in D, which
  // makes half a turn, -180.
  b.Insert(0, BoxTurnBy(jewel, -70, 0.6f, Ease::Linear));
  // Front and back sets get the same turn at the same time, so they keep their angle to each
  // other.
  for (eng::Transform* t : {frontPanels, frontCorners, backPanels, backCorners})
    b.Insert(0.1f, BoxTurnBy(t, 90, 0.5f, Ease::InCubic, false));
  b.Insert(0.1f, BoxTurn(pies, -45, 0.5f, Ease::Linear));
  b.Insert(0.1f, BoxScaleTo(anchor, 2.2f, 0.4f, Ease::OutElastic));

  // C: the ring snaps; the two turns of the outer circles run together, 360 in all.
  tw::Sequence c = tw::NewSequence();
  c.Insert(0, BoxScaleTo(ring, 0.95f, 0.2f, Ease::OutElastic));
  c.Insert(0, BoxScaleTo(key, 1.1f, 0.4f, Ease::OutElastic));
  // Plain tweens on one angle would overwrite each other, so both use BoxTurnAdding. One eases in
  // and the other out: halfway through they have done about 6 and 174 degrees, 180 together. The
  // circles move fast at both ends and slowly in the middle, and finish where they began.
  c.Insert(0, BoxTurnAdding(outCircles, 180, 0.5f, Ease::InExpo));
  c.Insert(0, BoxTurnAdding(outCircles, 180, 0.5f, Ease::OutExpo));
  c.Insert(0, BoxScaleTo(anchor, 2.5f, 0.4f, Ease::OutElastic));
  c.Insert(0, BoxTurnBy(jewel, -50, 0.5f, Ease::Linear));

  // D: the lock opens. The pies move in their own turned frames, so one target spreads them apart.
  tw::Sequence d = tw::NewSequence();
  // One entry per gear in the three-way order of the loop below: the wheel's spin, the turn of its
  // anchor, the knock at the end and the angle it settles at. The anchors carry their wheels, so a
  // wheel shows both turns.
  constexpr std::array<float, 5> kGearSpin = {-300, 300, -700, 300, 600};
  constexpr std::array<float, 5> kGearAnchorBy = {100, -75, -80, 90, 45};
  constexpr std::array<float, 5> kGearKnock = {-10, 10, -10, 10, 10};
  constexpr std::array<float, 5> kGearSettle = {100, 150, -150, 150, -150};
  // These amounts undo the quarter-turn spacing. The front corners go from 90, 180, 270 and 360 by
  // 315, 225, 135 and 45, each to 405, which is 45. The back ones reach 180 or 540, the same
  // direction. They fan out again with the snap and rest, which add up to 45, 90, -45 and -90.
  constexpr std::array<float, 4> kFrontCornerBy = {315, 225, 135, 45};
  constexpr std::array<float, 4> kBackCornerBy = {90, 360, 270, 180};
  constexpr std::array<float, 4> kBackCornerSnap = {43, 88, -43, -88};
  constexpr std::array<float, 4> kBackCornerRest = {2, 2, -2, -2};
  for (eng::Transform* p : lockPies) d.Insert(0, tw::Move(p, {-100, 30, 0}, 0.6f, true).SetEase(Ease::Linear));
  for (size_t i = 0; i < 5; ++i) {
    d.Insert(0, BoxTurn(gearWheels[i], kGearSpin[i], 1.0f, Ease::InOutCubic, RotateMode::FullTurns));
    d.Insert(0, BoxTurnBy(gearAnchors[i], kGearAnchorBy[i], 1.0f, Ease::Linear));
    d.Insert(1.0f, BoxTurnBy(gearWheels[i], kGearKnock[i], 0.5f, Ease::OutElastic, false));
    // The fourth gear takes the short way back.
    d.Insert(1.3f, BoxTurn(gearWheels[i], kGearSettle[i], 1.0f, Ease::Linear,
                           i == 3 ? RotateMode::Shortest : RotateMode::FullTurns));
  }
  for (size_t i = 0; i < 4; ++i) {
    // The panels are squeezed to no width between 0.2 and 0.5 seconds, while the corners start to
    // close at 0.4.
    for (eng::Transform* panel : {frontPanelParts[i], backPanelParts[i]})
      d.Insert(0.2f, tw::ScaleX(panel, 0, 0.3f).SetEase(Ease::OutCubic));
    d.Insert(0.4f, BoxTurnBy(frontCornerParts[i], kFrontCornerBy[i], 0.7f, Ease::OutCubic));
    d.Insert(0.4f, BoxTurnBy(backCornerParts[i], kBackCornerBy[i], 0.7f, Ease::OutCubic));
    // Relative turns of one part must not overlap here: the closing turn ends at 1.1 seconds, the
    // snap runs from 1.3 to 1.6, and the rest follows straight after.
    d.Insert(1.3f, BoxTurnBy(backCornerParts[i], kBackCornerSnap[i], 0.3f, Ease::Linear));
    d.Insert(1.6f, BoxTurnBy(backCornerParts[i], kBackCornerRest[i], 0.5f, Ease::OutElastic));
  }
  // The lid first pops up a little, from 160 to 180. It has settled by 1.7 seconds, before the
  // stage ends at 2.3, so E's relative flight of 1600 takes it to 1780.
  d.Insert(1.0f, BoxMoveY(lid, 20, 0.7f, Ease::OutElastic).SetRelative());
  for (eng::Transform* top : {backWrapTop, frontWrapTop})
    d.Insert(1.0f, BoxMoveY(top, 20, 0.3f, Ease::OutCubic).SetRelative());
  d.Insert(1.1f, BoxTurnBy(jewel, -55, 0.5f, Ease::Linear));
  d.Insert(1.6f, BoxTurnBy(jewel, -5, 0.5f, Ease::OutElastic));

  // E: the lid flies off. The fades keep the tween layer's default ease.
  tw::Sequence e = tw::NewSequence();
  e.Insert(0, BoxMoveY(lid, 1600, 1.2f, Ease::OutExpo).SetRelative());
  for (eng::Transform* top : {backWrapTop, frontWrapTop})
    e.Insert(0, BoxMoveY(top, 1333.3333f, 1.2f, Ease::OutExpo).SetRelative());
  e.Insert(0, BoxScaleTo(anchor, 1.2f, 0.6f, Ease::OutQuart));
  // The parts are gone by 0.6 seconds, halfway through a flight that lasts 1.2.
  for (eng::Transform* t : {lid, backWrapTop, frontWrapTop}) e.Insert(0.5f, BoxFade(t, 0, 0.1f));

  // F: the box drops away and the cards shoot out along paths drawn now.
  tw::Sequence f = tw::NewSequence();
  // The first drop is relative, from -170 to -870, and the second goes to the fixed height -2800.
  // They meet at 0.5 seconds.
  f.Insert(0, BoxMoveY(anchor, -700, 0.5f, Ease::InExpo).SetRelative());
  f.Insert(0.5f, BoxMoveY(anchor, -2800, 0.5f, Ease::OutExpo));
  f.Insert(0, BoxScaleTo(anchor, 1, 0.5f, Ease::InQuart));
  // The offsets are drawn when the sequence is built, so replaying the same sequence repeats the
  // paths. Shuffling uses each offset once, so no two cards share one.
  const auto y1 = BoxShuffled<7>({210, 140, 70, 0, -70, -140, -210});
  const auto y2 = BoxShuffled<7>({400, 200, 100, 0, -100, -200, -400});
  const auto x1 = BoxShuffled<7>({60, 30, 15, 0, -15, -30, -60});
  // Three columns: cards 1 and 6 go left, 2, 5 and 7 to the middle, 3 and 4 right. The x1 offsets
  // differ by at least 15, which keeps cards of one column apart.
  constexpr std::array<float, 7> kX2 = {-400, 0, 400, 400, 0, -400, 0};
  for (size_t i = 0; i < cards.size(); ++i) {
    // The heights are relative and the x is absolute. Card 1, if it draws y1 = 210, x1 = 60 and y2
    // = 400, rises from 130 by 490 to 620, drifts to x = -340, and then flies up by 5400 to 6020.
    f.Insert(0, BoxMoveY(cards[i], 700 - y1[i], 0.5f, Ease::InExpo).SetRelative());
    f.Insert(0.2f, tw::MoveX(cards[i], kX2[i] + x1[i], eng::Random::Range(0.3f, 0.5f), true).SetEase(Ease::InExpo));
    f.Insert(0.3f, BoxScaleTo(cards[i], 1, 1.0f, Ease::InExpo));
    f.Insert(0.5f, BoxMoveY(cards[i], y2[i] + 5000, 0.3f, Ease::Linear).SetRelative());
  }

  // The times inside each stage count from that stage's own start, so the order here sets the
  // course. The stages last 1.8, 0.6, 0.5, 2.3, 1.2 and 1.3 seconds, 7.7 in all.
  m_Sequence->Append(a).Append(b).Append(c).Append(d).Append(e).Append(f);
}

}  // namespace Vantor
