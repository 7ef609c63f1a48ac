/*
 * Drives the scene-object helpers, the object-to-text helper and the strip layout helper, and
 * checks their results by reading the engine objects back. The scene tests create a Host first and
 * build their objects after it; several of them share the small Tree, whose switched-off branch
 * separates helpers that cover the active part from those that reach everything. Changes are
 * checked straight after the call, and host.Frame() is run only where the end of a frame is what
 * matters. The last two tests need no host, because they work on plain values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/korvet/ext/nsLayoutUtility.h"
#include "core/korvet/ext/nsObjectExtensions.h"
#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "core/korvet/FieldTable.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/testing/Host.h"

namespace scene_object_ext_test {

using Korvet::nsSceneObjectExtensions;

// Carries only a number, so a test can tell from the tag which object's component a finder
// returned.
class Marker : public eng::ComponentT<Marker, eng::Component> {
 public:
  int tag = 0;
};

// Root
//   A
//     B
//   C (inactive)
//     D
struct Tree {
  // Members are initialised in declaration order and each object takes the transform of an earlier
  // one as its parent, so these lines can't be reordered freely. The order also fixes the sibling
  // order that the depth-first lists and GetChild indexes below expect.
  eng::SceneObject& root = eng::CreateObject("Root");
  eng::SceneObject& a = eng::CreateObject("A", &root.transform());
  eng::SceneObject& b = eng::CreateObject("B", &a.transform());
  eng::SceneObject& c = eng::CreateObject("C", &root.transform());
  eng::SceneObject& d = eng::CreateObject("D", &c.transform());
  // Only C's own flag is switched off. D keeps its flag on and is inactive merely through its
  // parent, so a helper that looked at each object's own flag alone would wrongly treat D as
  // active.
  Tree() { c.SetActive(false); }
};

// Compares by name instead of by pointer, so a failed expectation prints a readable list. The
// order is kept, because the order is part of what is tested.
std::vector<std::string> Names(const std::vector<eng::SceneObject*>& list) {
  std::vector<std::string> out;
  for (auto* o : list) out.push_back(o->name());
  return out;
}

TEST(nsSceneObjectExtensionsTest, FindersWalkDepthFirstAndLeaveSelfOutWhereTheySay) {
  eng::testing::Host host;
  Tree t;

  // The list is in pre-order: A's child B comes before A's sibling C, where a breadth-first walk
  // would give A, C, B, D. The starting object is not in its own list.
  EXPECT_EQ(Names(nsSceneObjectExtensions::GetChildren(t.root)), (std::vector<std::string>{"A", "B", "C", "D"}));
  // Leaving out inactive objects drops C together with all that hangs below it, so D goes too.
  EXPECT_EQ(Names(nsSceneObjectExtensions::GetChildren(t.root, false)), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(nsSceneObjectExtensions::GetChildren(t.b).empty());

  // Unlike GetChildren, the search by name begins with the starting object itself.
  EXPECT_EQ(nsSceneObjectExtensions::FindDeep(t.root, "Root"), &t.root);
  EXPECT_EQ(nsSceneObjectExtensions::FindDeep(t.root, "D"), &t.d);
  EXPECT_EQ(nsSceneObjectExtensions::FindDeep(t.root, "D", false), nullptr);
  EXPECT_EQ(nsSceneObjectExtensions::FindDeep(t.root, "nobody"), nullptr);

  EXPECT_EQ(nsSceneObjectExtensions::FindDeepPath(t.root, "A/B"), &t.b);
  // A path is followed from the children of the starting object, one name per level. B lies two
  // levels down, so its bare name finds nothing, although "A/B" does.
  EXPECT_EQ(nsSceneObjectExtensions::FindDeepPath(t.root, "B"), nullptr);
  EXPECT_EQ(nsSceneObjectExtensions::FindDeepPath(t.root, "C/D"), &t.d);  // inactive ones are reached by path
  EXPECT_EQ(nsSceneObjectExtensions::FindSceneObject(t.root, "A"), &t.a);

  // D is only two levels below the root, so the climb has to end at the topmost object even when
  // called with 7.
  EXPECT_EQ(&nsSceneObjectExtensions::GetRoot(t.d, 7), &t.root);
  // The index counts direct children, inactive ones included: 0 is A and 1 is C, not B as in the
  // depth-first list. With two children, index 2 is already out of range and throws instead of
  // returning null.
  EXPECT_EQ(&nsSceneObjectExtensions::GetChild(t.root, 1), &t.c);
  EXPECT_THROW(nsSceneObjectExtensions::GetChild(t.root, 2), std::out_of_range);
  EXPECT_TRUE(nsSceneObjectExtensions::HasChild(t.a));
  EXPECT_FALSE(nsSceneObjectExtensions::HasChild(t.b));
  EXPECT_FALSE(nsSceneObjectExtensions::HasParent(t.root));
  EXPECT_EQ(nsSceneObjectExtensions::GetParent(t.b.transform()), &t.a);
  EXPECT_EQ(nsSceneObjectExtensions::GetParent(t.root.transform()), nullptr);
}

TEST(nsSceneObjectExtensionsTest, ComponentFindersTakeTheNearestAndSkipSelfInTheSubtreeList) {
  eng::testing::Host host;
  Tree t;
  // C gets no Marker on purpose: a search from it has to climb, and a typed path lookup that ends
  // on it has to come back empty.
  t.root.AddComponent<Marker>().tag = 1;  // grandparent of B
  t.a.AddComponent<Marker>().tag = 2;     // parent of B
  t.b.AddComponent<Marker>().tag = 3;
  t.d.AddComponent<Marker>().tag = 4;

  EXPECT_EQ(nsSceneObjectExtensions::FindParent<Marker>(t.b)->tag, 3);  // self first
  // With B's own Marker gone, the same search must climb to A and find tag 2. No frame is run in
  // between, so a removal that waited for the frame end would fail here.
  nsSceneObjectExtensions::RemoveComponent<Marker>(t.b);
  EXPECT_FALSE(nsSceneObjectExtensions::HasComponent<Marker>(t.b));  // removed at once
  EXPECT_EQ(nsSceneObjectExtensions::FindParent<Marker>(t.b)->tag, 2);
  EXPECT_EQ(nsSceneObjectExtensions::FindParent<Marker>(t.d)->tag, 4);
  // C has none of its own, so the search goes up to the root's tag 1; being inactive does not stop
  // it.
  EXPECT_EQ(nsSceneObjectExtensions::FindParent<Marker>(t.c)->tag, 1);
  EXPECT_EQ(nsSceneObjectExtensions::FindDeepPath<Marker>(t.root, "A")->tag, 2);
  // The object at the path exists but has no Marker. The result is null; the lookup does not fall
  // back to the parent's component.
  EXPECT_EQ(nsSceneObjectExtensions::FindDeepPath<Marker>(t.root, "C"), nullptr);

  std::vector<int> tags;
  // The root's tag 1 is missing because the starting object is skipped, and B's was removed above.
  // That leaves A with 2 and, in the inactive branch, D with 4.
  for (auto* m : nsSceneObjectExtensions::GetComponentsInChildrenAll<Marker>(t.root)) tags.push_back(m->tag);
  EXPECT_EQ(tags, (std::vector<int>{2, 4}));
  tags.clear();
  for (auto* m : nsSceneObjectExtensions::GetComponentsInChildrenAll<Marker>(t.root, false)) tags.push_back(m->tag);
  EXPECT_EQ(tags, (std::vector<int>{2}));

  // A already has a Marker, so that one is returned and no second is added: the tag is still 2 and
  // the count stays 1.
  Marker& kept = nsSceneObjectExtensions::AddComponentWithCheck<Marker>(t.a);
  EXPECT_EQ(kept.tag, 2);
  EXPECT_EQ(t.a.GetComponents<Marker>().size(), 1u);
  // A plain AddComponent does allow a second one, which gives RemoveComponentAll two to remove
  // rather than one.
  t.a.AddComponent<Marker>();
  nsSceneObjectExtensions::RemoveComponentAll<Marker>(t.a);
  EXPECT_TRUE(t.a.GetComponents<Marker>().empty());
}

TEST(nsSceneObjectExtensionsTest, DestroyChildrenWaitsForTheFrameEndAndTheImmediateFormDoesNot) {
  eng::testing::Host host;
  eng::SceneObject& later = eng::CreateObject("Later");
  eng::SceneObject& now = eng::CreateObject("Now");
  // A Ref tests false once its object has been destroyed, so these can be asked about the children
  // after the frame, when a raw pointer could not be.
  std::vector<eng::Ref<eng::SceneObject>> laterKids;
  for (int i = 0; i < 4; ++i) {
    laterKids.emplace_back(&eng::CreateObject("k", &later.transform()));
    eng::CreateObject("k", &now.transform());
  }

  // Both forms run before any frame. The first leaves all four children attached and alive until
  // the frame ends; the second empties the parent at once. Four children matter for the second: a
  // loop counting upwards while the list shrinks would stop with two left.
  nsSceneObjectExtensions::DestroyChildren(later);
  nsSceneObjectExtensions::DestroyImmediateChildren(now);
  EXPECT_EQ(later.transform().childCount(), 4);
  EXPECT_TRUE(laterKids[0]);
  EXPECT_EQ(now.transform().childCount(), 0);

  host.Frame();
  EXPECT_EQ(later.transform().childCount(), 0);
  for (auto& k : laterKids) EXPECT_FALSE(k);
}

TEST(nsSceneObjectExtensionsTest, LayersReachInactiveDescendants) {
  eng::testing::Host host;
  Tree t;
  nsSceneObjectExtensions::SetLayerRecursively(t.root, 5);
  for (eng::SceneObject* o : {&t.root, &t.a, &t.b, &t.c, &t.d}) EXPECT_EQ(o->layer, 5) << o->name();
  // The overload taking a name looks up the layer number, here 4 for "Water". It covers C and D
  // only, so A keeps the 5 set before.
  nsSceneObjectExtensions::SetLayerRecursively(t.c, "Water");
  EXPECT_EQ(t.c.layer, 4);
  EXPECT_EQ(t.d.layer, 4);
  EXPECT_EQ(t.a.layer, 5);
  // The form without recursion changes the root alone, which is why A still has 5.
  nsSceneObjectExtensions::SetLayer(t.root, "Ignore Raycast");
  EXPECT_EQ(t.root.layer, 2);
  EXPECT_EQ(t.a.layer, 5);
}

TEST(nsSceneObjectExtensionsTest, VisibilityCoversTheActivePartOrTheWholeSubtree) {
  eng::testing::Host host;
  Tree t;
  auto& rA = t.a.AddComponent<eng::anim::SpriteRenderer>();
  auto& rD = t.d.AddComponent<eng::anim::SpriteRenderer>();
  auto& img = t.d.AddComponent<eng::ui::Image>();
  // Both renderers start switched off, so one that is on afterwards can only have been switched on
  // by the helper.
  rA.SetEnabled(false);
  rD.SetEnabled(false);

  nsSceneObjectExtensions::Disp(t.root);
  EXPECT_TRUE(rA.enabled());
  EXPECT_FALSE(rD.enabled());  // inactive part untouched

  // Here the inactive branch is reached as well, and UI images are covered along with renderers.
  // D's renderer was off already, so the image shows the effect of hiding and both show the effect
  // of making visible again.
  nsSceneObjectExtensions::SetVisible(t.root, false);
  EXPECT_FALSE(rA.enabled());
  EXPECT_FALSE(img.enabled());
  nsSceneObjectExtensions::SetVisible(t.root, true);
  EXPECT_TRUE(rD.enabled());
  EXPECT_TRUE(img.enabled());

  // D's own flag was never off, so switching C on is enough to make D active in the hierarchy.
  nsSceneObjectExtensions::SetActiveWithCheck(t.c, true);
  EXPECT_TRUE(t.d.activeInHierarchy());
  EXPECT_TRUE(nsSceneObjectExtensions::IsActive(t.c));
  t.root.SetActive(false);
  EXPECT_TRUE(nsSceneObjectExtensions::IsActive(t.c));  // its own flag, not the hierarchy's
}

TEST(nsSceneObjectExtensionsTest, ParticlesOfTheActivePartArePlayedAndStopped) {
  eng::testing::Host host;
  Tree t;
  auto& pa = t.a.AddComponent<eng::anim::ParticleSystem>();
  auto& pd = t.d.AddComponent<eng::anim::ParticleSystem>();
  pa.playOnAwake = false;
  pd.playOnAwake = false;
  // Puts the system into a known stopped state with no particles left, so isPlaying() below
  // reflects the helper's call and not an earlier start.
  pa.Stop(true, eng::anim::ParticleSystemStopBehavior::StopEmittingAndClear);

  nsSceneObjectExtensions::PlayAllParticle(t.root);
  EXPECT_TRUE(pa.isPlaying());
  EXPECT_FALSE(pd.isPlaying());
  nsSceneObjectExtensions::StopAllParticle(t.root);
  EXPECT_FALSE(pa.isEmitting());
  nsSceneObjectExtensions::PlayAllParticle(t.b);  // nothing to play: no failure
}

TEST(nsSceneObjectExtensionsTest, TextAndColourGoToTheFirstActiveLabelAndImage) {
  eng::testing::Host host;
  eng::SceneObject& root = eng::CreateObject("Root", nullptr, true);
  // Hidden comes before Shown among the children, so a search that forgot to skip inactive objects
  // would find its label first and the expectations on shownText would fail.
  eng::SceneObject& hidden = eng::CreateObject("Hidden", &root.transform(), true);
  eng::SceneObject& shown = eng::CreateObject("Shown", &root.transform(), true);
  auto& hiddenText = hidden.AddComponent<eng::ui::Text>();
  auto& shownText = shown.AddComponent<eng::ui::Text>();
  auto& image = shown.AddComponent<eng::ui::Image>();
  hidden.SetActive(false);

  // Wrapping each call in a function lets the int, float and string overloads run through one
  // loop, each against the same label.
  struct Case {
    std::function<void()> set;
    std::string expected;
  };
  // Floats are written with up to seven significant digits: 1234567.8f is stored as 1234567.75 and
  // comes out as 1234568, without a fraction.
  const std::vector<Case> cases = {
      {[&] { nsSceneObjectExtensions::SetText(root, -12); }, "-12"},
      {[&] { nsSceneObjectExtensions::SetText(root, 1.5f); }, "1.5"},
      {[&] { nsSceneObjectExtensions::SetText(root, 1234567.8f); }, "1234568"},
      {[&] { nsSceneObjectExtensions::SetText(root, "あいう"); }, "あいう"},
  };
  for (const auto& c : cases) {
    c.set();
    EXPECT_EQ(shownText.text(), c.expected);
  }
  EXPECT_EQ(hiddenText.text(), "");

  nsSceneObjectExtensions::SetImageColor(root, eng::Color::red);
  EXPECT_EQ(image.color(), eng::Color::red);
  // Colours labels as well as images, but again only in the active part: the hidden label keeps
  // its initial white.
  nsSceneObjectExtensions::SetClolorAll(root, eng::Color::green);
  EXPECT_EQ(image.color(), eng::Color::green);
  EXPECT_EQ(shownText.color(), eng::Color::green);
  EXPECT_EQ(hiddenText.color(), eng::Color::white);
  EXPECT_EQ(nsSceneObjectExtensions::FindText(root, "Shown"), &shownText);
  EXPECT_EQ(nsSceneObjectExtensions::FindImage(root, "Hidden"), nullptr);
}

TEST(nsSceneObjectExtensionsTest, AbsentObjectsWarnWithTheExactTextAndChangeNothing) {
  eng::testing::Host host;
  eng::SceneObject& keep = eng::CreateObject("Keep", nullptr, true);
  auto& text = keep.AddComponent<eng::ui::Text>();
  text.SetText("kept");
  // The Ref outlives its object: after DestroyImmediate it counts as null, just like the
  // default-made Ref passed further down. Both kinds must lead to the warning.
  eng::Ref<eng::SceneObject> gone = &eng::CreateObject("Gone", &keep.transform(), true);
  gone->AddComponent<eng::ui::Text>();
  eng::DestroyImmediate(*gone);
  // Drops whatever the set-up logged, so exactly the four calls below account for the lines
  // counted.
  host.log().Clear();

  nsSceneObjectExtensions::SetText(gone, "x");
  nsSceneObjectExtensions::SetText(gone, 3);
  nsSceneObjectExtensions::SetText(eng::Ref<eng::SceneObject>(), 1.0f);
  nsSceneObjectExtensions::SetImageColor(gone, eng::Color::red);

  const auto lines = host.log().Take();
  // Must be an ASSERT, because the lines are indexed up to 3 below.
  ASSERT_EQ(lines.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i].message, "[nsSceneObjectExtensions::SetText] The object was null.");
    EXPECT_EQ(lines[i].type, eng::LogType::Warning);
  }
  EXPECT_EQ(lines[3].message, "[nsSceneObjectExtensions::SetImageColor] The object was null.");
  EXPECT_EQ(lines[3].type, eng::LogType::Warning);
  // The destroyed object was a child of Keep, so an unchanged label here shows that the helper did
  // not fall back to the parent's text.
  EXPECT_EQ(text.text(), "kept");
}

// One member of each kind the text form treats differently: integer, optional string, bool and
// floating point. Fields() pairs each printed name with its member, and that table decides what is
// printed and in which order.
struct Profile {
  int32_t id = 0;
  std::optional<std::string> name;
  bool active = false;
  double rate = 0;
  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<Profile>(Field("id", &Profile::id), Field("name", &Profile::name),
                               Field("active", &Profile::active), Field("rate", &Profile::rate));
  }
};

TEST(nsObjectExtensionsTest, OneLinePerMemberInTableOrderWithNullForAbsentValues) {
  Profile p;
  p.id = 7;
  p.active = true;
  p.rate = 0.25;
  // Each line ends in CR LF, the last one included. An absent optional prints as null, and a bool
  // is written with a capital letter.
  EXPECT_EQ(Korvet::nsObjectExtensions::ToString(p), "id:7\r\nname:null\r\nactive:True\r\nrate:0.25\r\n");
  p.name = "ラン";
  EXPECT_EQ(Korvet::nsObjectExtensions::ToString(p), "id:7\r\nname:ラン\r\nactive:True\r\nrate:0.25\r\n");
}

TEST(nsLayoutUtilityTest, CentresAndSqueezesItemsInTheStrip) {
  struct Case {
    float space, size, width;
    int n;
    float start, offset;
  };
  // Three items of 100 with a gap of 10 step by 110 and fit into 1000, so they start at -110 and
  // the middle one sits at 0. In 250 they don't fit: the step shrinks to (250 - 100) / 2 = 75 and
  // the start becomes -75.
  const Case cases[] = {
      {10, 100, 1000, 3, -110, 110},
      {10, 100, 250, 3, -75, 75},
      {10, 100, 1000, 1, 0, 110},
      {10, 300, 100, 1, 100, 0},  // one item wider than the strip: no step, and no division by zero
  };
  for (const auto& c : cases) {
    // Start from -1, which no case expects, so an output that was never written can't pass as an
    // expected 0.
    float start = -1, offset = -1;
    Korvet::nsLayoutUtility::CalcLayoutCenter(c.space, c.size, c.width, c.n, start, offset);
    EXPECT_FLOAT_EQ(start, c.start) << c.width << " " << c.n;
    EXPECT_FLOAT_EQ(offset, c.offset) << c.width << " " << c.n;
  }
  float s = 0, o = 0;
  // Caught by hand because the message is checked as well as the type; ADD_FAILURE covers the case
  // where nothing is thrown.
  try {
    Korvet::nsLayoutUtility::CalcLayoutCenter(10, 100, 1000, 0, s, o);
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "n == 0");
  }
}

}  // namespace scene_object_ext_test
