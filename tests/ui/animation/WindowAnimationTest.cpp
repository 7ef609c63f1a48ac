/*
 * Drives the window animations phase by phase on a headless host and checks alphas, positions,
 * scales and callbacks at chosen times. A test builds rect objects, attaches an animation
 * component, starts a phase, spends one frame on StartFrame and then counts time with Advance.
 * Times in the checks are therefore measured from that starting frame, not from the call that
 * queued the phase. Start lets tables choose a phase by value, and RunPhase takes a window to the
 * end of a phase when a test needs that as its starting point. Two spare frames usually separate
 * one phase from the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "ui/animation/UIAlphaFadeAnimation.h"
#include "ui/animation/UIDialogAnimation.h"
#include "ui/animation/UIFrontAnimation.h"
#include "ui/animation/UIFullModalAnimation.h"
#include "ui/animation/UIModalAnimation.h"
#include "ui/animation/UISystemDialogAnimation.h"

namespace {

using namespace Vantor;
using window_test::WindowFixture;

enum class Phase { In, Out, Hide, Show };

// Exactly one branch consumes the callback, so moving it in each branch is fine. A phase outside
// the enum would start nothing and drop the callback.
void Start(AnimationBase& anim, Phase phase, std::function<void()> done) {
  switch (phase) {
    case Phase::In: anim.In(std::move(done)); break;
    case Phase::Out: anim.Out(std::move(done)); break;
    case Phase::Hide: anim.Hide(std::move(done)); break;
    case Phase::Show: anim.Show(std::move(done)); break;
  }
}

struct WindowAnimationTest : WindowFixture {
  float Y(eng::SceneObject& o) { return o.rectTransform()->anchoredPosition().y; }
  float X(eng::SceneObject& o) { return o.rectTransform()->anchoredPosition().x; }

  // A full-screen modal with its three groups; built inactive so that the fields are set before it wakes.
  struct FullModal {
    eng::SceneObject* root;
    eng::SceneObject* body;
    eng::ui::CanvasGroup* click;
    eng::ui::CanvasGroup* rect;
    eng::ui::CanvasGroup* arrows;
    UIFullModalAnimation* anim;
  };
  // The struct carries plain pointers into the scene and owns nothing, so it is valid only while
  // the fixture's objects live.
  FullModal MakeFullModal() {
    FullModal m{};
    m.root = &RectObject("FullModal", nullptr, {720, 1280});
    m.root->SetActive(false);
    m.click = &RectObject("Click", m.root, {720, 1280}).AddComponent<eng::ui::CanvasGroup>();
    // The body's 600 by 900 is the size the animation later reports as cellSize, so changing it
    // here means changing that check too.
    m.body = &RectObject("Body", m.root, {600, 900});
    m.rect = &m.body->AddComponent<eng::ui::CanvasGroup>();
    m.arrows = &RectObject("Arrows", m.root, {720, 100}).AddComponent<eng::ui::CanvasGroup>();
    m.anim = &m.root->AddComponent<UIFullModalAnimation>();
    m.anim->m_Modal = m.body->rectTransform();
    m.anim->m_ClickAreaCanvasGroup = m.click;
    m.anim->m_RectCanvasGroup = m.rect;
    m.anim->m_ArrowAreaCanvasGroup = m.arrows;
    // This wakes the animation with its groups already assigned. The three alphas are expected to
    // be 0 straight after this helper returns, before a frame has run.
    m.root->SetActive(true);
    return m;
  }

  struct SystemDialog {
    eng::SceneObject* window;
    eng::ui::CanvasGroup* click;
    eng::ui::CanvasGroup* modal;
    UISystemDialogAnimation* anim;
  };
  SystemDialog MakeSystemDialog() {
    SystemDialog d{};
    // The root is kept out of the result because the tests reach what they need through the
    // window, the two groups and the animation.
    eng::SceneObject& root = RectObject("SystemDialog", nullptr, {720, 1280});
    root.SetActive(false);
    d.click = &RectObject("Click", &root, {720, 1280}).AddComponent<eng::ui::CanvasGroup>();
    d.window = &RectObject("Window", &root, {640, 420});
    d.modal = &d.window->AddComponent<eng::ui::CanvasGroup>();
    d.anim = &root.AddComponent<UISystemDialogAnimation>();
    d.anim->m_Modal = d.window->rectTransform();
    d.anim->m_ClickAreaCanvasGroup = d.click;
    d.anim->m_ModalCanvasGroup = d.modal;
    root.SetActive(true);
    return d;
  }

  struct Front {
    eng::SceneObject *header, *contents, *footer, *back;
    UIFrontAnimation* anim;
  };
  Front MakeFront() {
    Front f{};
    // The root stays active here, unlike in the two helpers above, so the component is added first
    // and its four rects are filled in afterwards. They must be set before a phase is started.
    eng::SceneObject& root = RectObject("Front", nullptr, {720, 1280});
    f.header = &RectObject("Header", &root, {720, 100});
    f.contents = &RectObject("Contents", &root, {720, 1000});
    f.footer = &RectObject("Footer", &root, {720, 180});
    f.back = &RectObject("Back", &root, {120, 80});
    f.anim = &root.AddComponent<UIFrontAnimation>();
    f.anim->m_Header = f.header->rectTransform();
    f.anim->m_Contents = f.contents->rectTransform();
    f.anim->m_Footer = f.footer->rectTransform();
    f.anim->m_BackBtnArea = f.back->rectTransform();
    return f;
  }

  // Runs a phase to its end.
  void RunPhase(AnimationBase& anim, Phase phase, double seconds) {
    bool done = false;
    Start(anim, phase, [&] { done = true; });
    StartFrame();
    Advance(seconds + 0.01);
    ASSERT_TRUE(done);
  }
};

TEST_F(WindowAnimationTest, EachPhaseCompletesAtItsLengthWithItsCallback) {
  struct Case {
    const char* name;
    // A factory rather than a finished object, so that each row builds its own window just before
    // it is played and its alpha and position start fresh.
    std::function<AnimationBase&()> make;
    Phase phase;
    double seconds;
  };
  // The return type is spelled out because a lambda with a deduced type would return the component
  // by value instead of by reference.
  auto modal = [this]() -> AnimationBase& {
    return RectObject("Modal", nullptr, {400, 300}).AddComponent<UIModalAnimation>();
  };
  auto fullModal = [this]() -> AnimationBase& { return *MakeFullModal().anim; };
  auto systemDialog = [this]() -> AnimationBase& { return *MakeSystemDialog().anim; };
  auto front = [this]() -> AnimationBase& { return *MakeFront().anim; };
  auto dialog = [this]() -> AnimationBase& {
    eng::SceneObject& root = RectObject("Dialog", nullptr, {720, 1280});
    // The window has to exist before the component is added, since the dialog animation picks up
    // this child during its own set-up.
    RectObject("Window", &root, {500, 300});
    return root.AddComponent<UIDialogAnimation>();
  };
  // The lengths are totals over overlapping parts. Full modal in, for example, fades the click
  // area until 0.15 s, moves the body until 0.55 s and fades the arrows from 0.35 s to 0.75 s.
  const Case cases[] = {
      {"modal in", modal, Phase::In, 0.25},          {"modal out", modal, Phase::Out, 0.25},
      {"full modal in", fullModal, Phase::In, 0.75}, {"full modal out", fullModal, Phase::Out, 0.55},
      {"full modal hide", fullModal, Phase::Hide, 0.4}, {"full modal show", fullModal, Phase::Show, 0.4},
      {"system dialog in", systemDialog, Phase::In, 0.7}, {"system dialog out", systemDialog, Phase::Out, 0.7},
      {"front in", front, Phase::In, 0.4},           {"front out", front, Phase::Out, 0.4},
      {"dialog in", dialog, Phase::In, 0.6},         {"dialog out", dialog, Phase::Out, 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationBase& anim = c.make();
    bool done = false;
    Start(anim, c.phase, [&] { done = true; });
    StartFrame();
    // Brackets the end from both sides. With 0.25 s the callback must be silent after 24 frames
    // and must have run after 26.
    Advance(c.seconds - 0.01);
    EXPECT_FALSE(done);
    EXPECT_TRUE(anim.IsPlaying());
    Advance(0.02);
    EXPECT_TRUE(done);
    // IsPlaying is read two frames later, so the test does not require it to drop in the same
    // frame as the callback.
    host.Frames(2);
    EXPECT_FALSE(anim.IsPlaying());
  }
}

// Follows one window through In and Out on a running clock, so each Advance adds to those before
// it and the checks depend on their order.
TEST_F(WindowAnimationTest, FullModalFadesTheClickAreaThenRaisesTheBodyThenShowsTheArrows) {
  FullModal m = MakeFullModal();
  EXPECT_FLOAT_EQ(m.click->alpha, 0);
  EXPECT_FLOAT_EQ(m.rect->alpha, 0);
  EXPECT_FLOAT_EQ(m.arrows->alpha, 0);

  m.anim->In();
  EXPECT_FLOAT_EQ(Y(*m.body), -120);  // placed when the phase is set up
  EXPECT_EQ(m.anim->cellSize, eng::Vector2(600, 900));
  StartFrame();
  Advance(0.15);
  EXPECT_FLOAT_EQ(m.click->alpha, 1);
  EXPECT_NEAR(Y(*m.body), -120, 0.01);
  Advance(0.2);  // 0.35: the body is half way, the arrows begin
  // The body travels from 0.15 s to 0.55 s, so 0.35 s is its middle. Half the way, -60, fits an
  // ease that is symmetric about its middle; OutQuad would already stand at -30.
  EXPECT_NEAR(Y(*m.body), -60, 0.05);
  EXPECT_NEAR(m.arrows->alpha, 0, 0.01);
  Advance(0.2);  // 0.55: the body is in place, the arrows half way (OutQuad)
  EXPECT_NEAR(Y(*m.body), 0, 0.01);
  EXPECT_NEAR(m.rect->alpha, 1, 1e-4);
  // The arrows run for 0.4 s from 0.35 s, so half their time has passed, and OutQuad gives 1 - (1
  // - 0.5)^2 = 0.75.
  EXPECT_NEAR(m.arrows->alpha, 0.75f, 0.01);
  Advance(0.21);
  EXPECT_FLOAT_EQ(m.arrows->alpha, 1);

  host.Frames(2);
  m.anim->Out();
  StartFrame();
  Advance(0.4);  // the body has left; the click area only starts now
  EXPECT_NEAR(Y(*m.body), -120, 0.01);
  EXPECT_NEAR(m.rect->alpha, 0, 1e-4);
  EXPECT_NEAR(m.arrows->alpha, 0, 1e-4);
  EXPECT_NEAR(m.click->alpha, 1, 0.01);
  // The total is now 0.56 s, one frame past the 0.55 s length of Out, which leaves the click area
  // 0.15 s to fade after the body has gone.
  Advance(0.16);
  EXPECT_FLOAT_EQ(m.click->alpha, 0);
}

TEST_F(WindowAnimationTest, FullModalHideAndShowFadeOnlyTheClickArea) {
  FullModal m = MakeFullModal();
  // Hide starts from a fully opened window, otherwise the body and arrows would have alpha 0 and
  // the checks that they stay at 1 would mean nothing.
  RunPhase(*m.anim, Phase::In, 0.75);
  host.Frames(2);

  m.anim->Hide();
  StartFrame();
  Advance(0.2);
  // The middle of the fade is only bounded, so this test does not depend on the ease. It shows
  // that the alpha passes through values between the ends instead of jumping.
  EXPECT_GT(m.click->alpha, 0);
  EXPECT_LT(m.click->alpha, 1);
  EXPECT_FLOAT_EQ(m.rect->alpha, 1);
  EXPECT_FLOAT_EQ(m.arrows->alpha, 1);
  Advance(0.21);
  EXPECT_FLOAT_EQ(m.click->alpha, 0);
  host.Frames(2);

  RunPhase(*m.anim, Phase::Show, 0.4);
  EXPECT_FLOAT_EQ(m.click->alpha, 1);
  EXPECT_FLOAT_EQ(m.rect->alpha, 1);
  EXPECT_FLOAT_EQ(m.arrows->alpha, 1);
  // Show brings the click area back without replaying the rise: the body still stands where In
  // left it.
  EXPECT_FLOAT_EQ(Y(*m.body), 0);
}

TEST_F(WindowAnimationTest, SystemDialogGrowsFromNinetyPercentAfterTheClickArea) {
  SystemDialog d = MakeSystemDialog();
  EXPECT_FLOAT_EQ(d.click->alpha, 0);
  EXPECT_FLOAT_EQ(d.modal->alpha, 0);

  d.anim->In();
  // The starting scale is applied by the call itself, before a frame has run, so the window is
  // never drawn at full size first.
  EXPECT_EQ(d.window->transform().localScale(), eng::Vector3(0.9f, 0.9f, 0.9f));
  StartFrame();
  Advance(0.2);
  EXPECT_FLOAT_EQ(d.click->alpha, 1);
  EXPECT_NEAR(d.window->transform().localScale().x, 0.9f, 0.001f);
  // Growth runs from 0.2 s to 0.7 s, so 0.45 s is its middle: the scale is half way from 0.9 to 1,
  // while the alpha, on an OutQuad curve, is already at 0.75.
  Advance(0.25);  // half way through the growth
  EXPECT_NEAR(d.window->transform().localScale().y, 0.95f, 0.001f);
  EXPECT_NEAR(d.modal->alpha, 0.75f, 0.01f);
  Advance(0.26);
  EXPECT_EQ(d.window->transform().localScale(), eng::Vector3(1, 1, 1));
  EXPECT_FLOAT_EQ(d.modal->alpha, 1);
  host.Frames(2);

  d.anim->Out();
  StartFrame();
  // Out reverses the order: the window shrinks and fades for 0.5 s, and the click area takes the
  // remaining 0.2 s.
  Advance(0.5);
  EXPECT_NEAR(d.window->transform().localScale().z, 0.9f, 0.001f);
  EXPECT_FLOAT_EQ(d.modal->alpha, 0);
  EXPECT_NEAR(d.click->alpha, 1, 0.01);
  Advance(0.21);
  EXPECT_FLOAT_EQ(d.click->alpha, 0);
}

TEST_F(WindowAnimationTest, FrontOutMovesFooterAndBackAreaWithTheOpeningDurationAndEase) {
  Front f = MakeFront();
  // In brings the parts to their resting places and records the measured sizes, which gives the
  // Out below a known start.
  RunPhase(*f.anim, Phase::In, 0.4);
  EXPECT_FLOAT_EQ(Y(*f.header), 0);
  EXPECT_FLOAT_EQ(X(*f.back), 0);
  EXPECT_EQ(f.anim->headerSize, eng::Vector2(720, 100));
  EXPECT_EQ(f.anim->backAreaSize, eng::Vector2(120, 80));
  host.Frames(2);

  f.anim->Out();
  StartFrame();
  Advance(0.3);
  // Header and contents are out after 0.3 s; footer and back area are still on their way (OutQuint).
  EXPECT_FLOAT_EQ(Y(*f.header), 100);
  EXPECT_FLOAT_EQ(Y(*f.contents), -120);
  EXPECT_FLOAT_EQ(f.anim->BaseCanvasGroup->alpha, 0);
  // At 0.3 s of 0.4 s OutQuint has (1 - 0.75)^5, about 0.001, of the way left. That is about 0.2
  // of 200 for the footer and 0.12 of 120 for the back area, so both lie within one unit of their
  // ends without having arrived.
  EXPECT_GT(Y(*f.footer), -200);
  EXPECT_LT(Y(*f.footer), -199);
  EXPECT_GT(X(*f.back), -120);
  EXPECT_LT(X(*f.back), -119);
  Advance(0.11);
  EXPECT_FLOAT_EQ(Y(*f.footer), -200);
  EXPECT_FLOAT_EQ(X(*f.back), -120);
}

TEST_F(WindowAnimationTest, ModalFamilyStartAndEndPositions) {
  struct Case {
    const char* name;
    // Returning the base type lets one loop run four different components. Each lambda adds the
    // derived one, so the overridden positions are what gets tested.
    std::function<UIModalAnimation&(eng::SceneObject&)> add;
    // Y when In is called, after In and after Out. For the modal that is -300, 64, -300; the snack
    // bar comes from 0 to 64 but leaves to 300.
    float inFrom, inTo, outTo;
  };
  // The modal's measured height is 300.
  const Case cases[] = {
      {"modal", [](eng::SceneObject& o) -> UIModalAnimation& { return o.AddComponent<UIModalAnimation>(); },
       -300, 64, -300},
      {"help modal",
       [](eng::SceneObject& o) -> UIModalAnimation& { return o.AddComponent<UIHelpModalAnimation>(); }, -300, 64,
       -300},
      {"top modal", [](eng::SceneObject& o) -> UIModalAnimation& { return o.AddComponent<UITopModalAnimation>(); },
       64, 0, 64},
      {"snack bar",
       [](eng::SceneObject& o) -> UIModalAnimation& { return o.AddComponent<UITopSnackBarAnimation>(); }, 0, 64,
       300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SceneObject& o = RectObject(c.name, nullptr, {400, 300});
    UIModalAnimation& anim = c.add(o);
    // The group is added at wake and hides the window.
    auto* group = o.GetComponent<eng::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(anim.BaseCanvasGroup.get(), group);
    EXPECT_FLOAT_EQ(group->alpha, 0);

    anim.In();
    EXPECT_EQ(anim.cellSize, eng::Vector2(400, 300));
    EXPECT_FLOAT_EQ(Y(o), c.inFrom);
    StartFrame();
    Advance(0.26);
    EXPECT_FLOAT_EQ(Y(o), c.inTo);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    host.Frames(2);
    RunPhase(anim, Phase::Out, 0.25);
    EXPECT_FLOAT_EQ(Y(o), c.outTo);
    EXPECT_FLOAT_EQ(group->alpha, 0);
  }
}

// Out is started while In is still moving the same window. In is not cut short, and its callback
// comes at its usual time.
TEST_F(WindowAnimationTest, ClosingAModalDuringInLetsBothPhasesRunToTheirEnds) {
  eng::SceneObject& o = RectObject("Modal", nullptr, {400, 300});
  auto& anim = o.AddComponent<UIModalAnimation>();
  bool inDone = false, outDone = false;
  anim.In([&] { inDone = true; });
  StartFrame();
  Advance(0.1);
  // What a view does when it closes.
  anim.Stop();
  anim.Out([&] { outDone = true; });
  host.Frame(window_test::kStep);  // Out starts here, 0.11 s into In
  // In now stands at 0.24 s (0.11 + 0.13), one frame short of its 0.25 s, and Out at 0.13 s.
  Advance(0.13);
  EXPECT_FALSE(inDone);
  Advance(0.02);  // 0.25 s into In
  EXPECT_TRUE(inDone);
  EXPECT_FALSE(outDone);
  Advance(0.1);  // 0.25 s into Out
  EXPECT_TRUE(outDone);
  // In ended about 0.1 s before Out, so the last values written to the position and the alpha are
  // Out's.
  EXPECT_FLOAT_EQ(Y(o), -300);
  EXPECT_FLOAT_EQ(anim.BaseCanvasGroup->alpha, 0);
}

TEST_F(WindowAnimationTest, AlphaFadeTargetHoldsForTheNextInUntilReset) {
  eng::SceneObject& o = RectObject("Fader", nullptr, {720, 1280});
  auto& anim = o.AddComponent<UIAlphaFadeAnimation>();
  // Changes the alpha at which In ends. It must be set before the phase starts, and the last In
  // shows that Reset restores the end value of 1.
  anim.SetToApha(0.5f);
  RunPhase(anim, Phase::In, 0.3);
  EXPECT_FLOAT_EQ(anim.BaseCanvasGroup->alpha, 0.5f);
  host.Frames(2);
  RunPhase(anim, Phase::Out, 0.2);
  host.Frames(2);
  anim.Reset();
  RunPhase(anim, Phase::In, 0.3);
  EXPECT_FLOAT_EQ(anim.BaseCanvasGroup->alpha, 1);
}

TEST_F(WindowAnimationTest, DialogBuildsItsOverlaysOnlyOnARootObject) {
  eng::SceneObject& root = RectObject("Dialog", nullptr, {720, 1280});
  eng::SceneObject& window = RectObject("Window", &root, {500, 300});
  // X and z are given values other than 0 so that the later checks show that only y is moved, from
  // 0 to -60 and back to 0.
  window.transform().SetLocalPosition(eng::Vector3(10, 0, 5));
  auto& anim = root.AddComponent<UIDialogAnimation>();

  // No frame has run since the component was added, so the overlays are built, ordered and hidden
  // within AddComponent itself.
  ASSERT_EQ(root.transform().childCount(), 3);
  EXPECT_EQ(root.transform().GetChild(0).sceneObject().name(), "Black");
  EXPECT_EQ(root.transform().GetChild(1).sceneObject().name(), "Panel");
  EXPECT_EQ(&root.transform().GetChild(2).sceneObject(), &window);  // drawn on top
  ASSERT_TRUE(anim.black && anim.panel);
  EXPECT_EQ(anim.dialog.get(), &window);
  EXPECT_EQ(anim.black->transform().localScale(), eng::Vector3(1.1f, 1.1f, 1));
  EXPECT_EQ(anim.black->GetComponent<eng::ui::Image>()->color(), eng::Color(0, 0, 0, 0.5f));
  EXPECT_EQ(anim.black->rectTransform()->anchorMax(), eng::Vector2(1, 1));
  EXPECT_EQ(window.transform().localPosition(), eng::Vector3(10, -60, 5));
  EXPECT_EQ(anim.dialogPotision, eng::Vector3(10, -60, 5));
  EXPECT_FLOAT_EQ(anim.dialogCanvasGroup->alpha, 0);
  EXPECT_FALSE(anim.black->activeSelf());
  EXPECT_FALSE(anim.panel->activeSelf());
  EXPECT_FALSE(window.activeSelf());

  anim.In();
  EXPECT_TRUE(anim.black->activeSelf());
  EXPECT_TRUE(window.activeSelf());
  StartFrame();
  Advance(0.61);
  EXPECT_FALSE(anim.black->activeSelf());  // the dark overlay goes once the dialog is in
  EXPECT_TRUE(anim.panel->activeSelf());
  EXPECT_FLOAT_EQ(window.transform().localPosition().y, 0);
  EXPECT_FLOAT_EQ(anim.dialogCanvasGroup->alpha, 1);
  host.Frames(2);

  RunPhase(anim, Phase::Out, 0.2);
  EXPECT_FALSE(anim.panel->activeSelf());
  EXPECT_FALSE(window.activeSelf());
  EXPECT_FLOAT_EQ(window.transform().localPosition().y, -60);

  // Under a parent nothing is built.
  eng::SceneObject& nested = RectObject("Nested", &root, {720, 1280});
  // The same layout as above except for the parent, which is therefore what decides. The single
  // child counted below is this Window.
  RectObject("Window", &nested, {500, 300});
  auto& inner = nested.AddComponent<UIDialogAnimation>();
  EXPECT_EQ(nested.transform().childCount(), 1);
  EXPECT_FALSE(inner.black);
  EXPECT_FALSE(inner.dialog);
}

}  // namespace
