#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/ResourceManager.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/rx/MainThreadRunner.h"
#include "ui/PresenterHarness.h"
#include "platform/engine/ui/Text.h"
#include "ui/common/StandInFrames.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/view/AnimatorView.h"

namespace presenter_test {
namespace {

using test_support::FrameAnimation;

// Steps a routine on the per-frame runner and reports how many frames it took to end.
struct RoutineProbe {
  bool ended = false;
  int endFrame = -1;
  rx::Disposable Run(eng::Task task, TraceRecorder& trace) {
    return rx::MainThreadRunner::Instance().Run(std::move(task), [this, &trace](std::exception_ptr) {
      ended = true;
      endFrame = trace.Frame();
    });
  }
};

struct ViewTest : ::testing::Test {
  Harness h;
  eng::SceneObject& object = eng::CreateObject("View");
  eng::ui::CanvasGroup& group = object.AddComponent<eng::ui::CanvasGroup>();
  FixtureView& view = object.AddComponent<FixtureView>();

  FrameAnimation& AddAnimation(int frames) {
    auto& anim = object.AddComponent<FrameAnimation>();
    anim.inFrames = anim.outFrames = anim.hideFrames = anim.showFrames = frames;
    anim.trace = &h.trace;
    return anim;
  }

  // A coloured image under the view, with a button on it when `button`.
  eng::ui::Image& Part(const char* name, eng::Color colour, bool button) {
    eng::SceneObject& o = eng::CreateObject(name, &object.transform(), true);
    auto& image = o.AddComponent<eng::ui::Image>();
    image.SetColor(colour);
    if (button) o.AddComponent<eng::ui::Button>();
    return image;
  }

  // The common stand-in atlas with a sprite of each name, loaded through `resources`.
  void LoadStandInAtlas(Vantor::ResourceManager& resources, std::initializer_list<std::string_view> names) {
    auto texture = std::make_shared<eng::Texture2D>(96, 48);
    std::vector<std::shared_ptr<eng::Sprite>> sprites;
    for (std::string_view name : names) {
      sprites.push_back(eng::Sprite::Create(texture, eng::Rect(0, 0, 48, 48), {0.5f, 0.5f}, 100, {12, 12, 12, 12}));
      sprites.back()->SetName(std::string(name));
    }
    h.host.AddTestAsset(std::string(Vantor::kStandInFrameAtlas),
                        std::make_shared<eng::SpriteAtlas>("uicommonslice", texture, sprites));
    resources.LoadAsync(std::string(Vantor::kStandInFrameAtlas), Vantor::AssetType::Of<eng::Object>(),
                        Vantor::AssetLoadType::WithSubAssets);
    for (int i = 0; i < 5 && !resources.IsLoadingDone(); ++i) h.Frames(1);
  }

  // Dresses the view's parts once the common atlas with sprites of those names has loaded; how many took art.
  int DressWithAtlas(std::initializer_list<std::string_view> names) {
    view.Attach(h.vm);
    auto resources = Vantor::MakeNode<Vantor::ResourceManager>(*h.vm, &h.vm->transform());
    h.vm->resources = resources;
    resources->Setup(nullptr);
    LoadStandInAtlas(*resources, names);
    EXPECT_TRUE(resources->IsLoadingDone());
    return Vantor::DressPlainImages(object, resources.get());
  }
  static std::string SpriteOf(const eng::ui::Image& image) {
    return image.sprite() ? image.sprite()->name() : std::string("(none)");
  }
};

TEST_F(ViewTest, InitializeTakesOwnAnimationsInOrderAndResetsThem) {
  auto& first = AddAnimation(1);
  auto& second = AddAnimation(1);
  auto& child = eng::CreateObject("Child", &object.transform()).AddComponent<FrameAnimation>();
  view.Initialize();
  ASSERT_EQ(view.PrefabAnimation().anims.size(), 2u);
  EXPECT_EQ(view.PrefabAnimation().anims[0].get(), &first);
  EXPECT_EQ(view.PrefabAnimation().anims[1].get(), &second);
  EXPECT_EQ(first.resets, 1);
  EXPECT_EQ(child.resets, 0);
  view.Initialize();  // again: the list is rebuilt, not appended
  EXPECT_EQ(view.PrefabAnimation().anims.size(), 2u);
}

// An animation that reports animating while a flag says so.
class FlagAnimation : public eng::ComponentT<FlagAnimation, Vantor::AnimationBase> {
 public:
  void Set(bool v) { SetIsAnimation(v); }
};

TEST_F(ViewTest, AnAnimatingAnimationBlocksTouchesUntilItStops) {
  auto& a = object.AddComponent<FlagAnimation>();
  auto& b = object.AddComponent<FlagAnimation>();
  group.blocksRaycasts = false;
  view.Initialize();
  EXPECT_TRUE(view.IsEnableButton()) << "the current false value enables the buttons at once";
  a.Set(true);
  EXPECT_FALSE(view.IsEnableButton());
  b.Set(true);
  a.Set(false);
  EXPECT_TRUE(view.IsEnableButton()) << "the latest change wins";
  b.Set(false);
  EXPECT_TRUE(view.IsEnableButton());
}

TEST(ViewRoutines, OpenWaitsForTheAnimations) {
  struct Case {
    const char* name;
    int frames;
    bool withAnimation;
    int expectEndFrame;
  };
  // The first step of a routine runs at once (frame 0); the animation starts its entry in frame 1, which
  // ends in the tween pass of frame 1 + k, and the routine sees that in its next step.
  const Case cases[] = {
      {"no animation", 0, false, 0},
      {"one-frame animation", 1, true, 3},
      {"three-frame animation", 3, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness local;
    auto& obj = eng::CreateObject("V");
    auto& v = obj.AddComponent<FixtureView>();
    if (c.withAnimation) {
      auto& anim = obj.AddComponent<FrameAnimation>();
      anim.inFrames = c.frames;
    }
    v.Initialize();
    local.trace.Start();
    RoutineProbe probe;
    probe.Run(v.Open(), local.trace);
    for (int i = 0; i < 10 && !probe.ended; ++i) local.host.Frame();
    EXPECT_TRUE(probe.ended);
    EXPECT_EQ(probe.endFrame, c.expectEndFrame);
    EXPECT_TRUE(v.IsOpened());
  }
}

TEST_F(ViewTest, HideAndShowLeaveIsOpenedAlone) {
  AddAnimation(1);
  view.Initialize();
  h.trace.Start();
  RoutineProbe hide;
  hide.Run(view.Hide(), h.trace);
  h.Frames(4);
  EXPECT_TRUE(hide.ended);
  EXPECT_FALSE(view.IsOpened());
  RoutineProbe show;
  show.Run(view.Show(), h.trace);
  h.Frames(4);
  EXPECT_TRUE(show.ended);
  EXPECT_FALSE(view.IsOpened());
}

TEST_F(ViewTest, CloseEndsAtOnceOnAnInactiveObject) {
  auto& anim = AddAnimation(5);
  view.Initialize();
  object.SetActive(false);
  h.trace.Start();
  RoutineProbe probe;
  probe.Run(view.Close(), h.trace);
  EXPECT_TRUE(probe.ended);
  EXPECT_TRUE(anim.IsPlaying()) << "the queued Out entry is still waiting";
}

TEST_F(ViewTest, CloseStopsWaitingEntriesBeforeItsOut) {
  auto& anim = AddAnimation(2);
  view.Initialize();
  anim.Hide([&] { h.trace.Mark("hide callback"); });
  h.trace.Start();
  RoutineProbe probe;
  probe.Run(view.Close(), h.trace);
  h.Frames(6);
  EXPECT_TRUE(probe.ended);
  EXPECT_FALSE(h.trace.Has("2:hide callback"));
  EXPECT_TRUE(h.trace.Has("3:out done")) << ::testing::PrintToString(h.trace.lines());
}

TEST_F(ViewTest, SoundShortcutsReachTheVMsSoundManager) {
  view.Attach(h.vm);
  h.sound->requests.clear();
  view.PlayBasicSE(Vantor::PlayBasicSEType::PopupClose);
  view.PlaySE("se_ok");
  view.PlayBattleSE("atk");
  view.PlaySpecialSE("sp");
  view.PlayStorySE("st");
  EXPECT_EQ(h.sound->requests,
            (std::vector<std::string>{"PlaySe:SE:PopupClose", "PlaySe:SE:se_ok", "PlaySe:BATTLE:atk",
                                      "PlaySe:SPECIAL:sp", "PlaySe:STORY:st"}));
}

TEST_F(ViewTest, SoundShortcutsOfAViewOutsideAnyVMDoNothing) {
  h.sound->requests.clear();
  view.PlaySE("se_ok");
  EXPECT_TRUE(h.sound->requests.empty());
}

// A view built in code: a coloured button, a hit area, an art slot, a window ground, a cover and an image of no
// known role; once the common frames are loaded, the buttons, the window and the cover take them, nothing else.
TEST_F(ViewTest, PlainControlsTakeTheCommonFramesOnceTheyAreLoaded) {
  eng::ui::Image& ok = Part("OkButton", eng::Color(0.2f, 0.4f, 0.8f, 1), true);
  eng::CreateObject("Label", &ok.transform(), true).AddComponent<eng::ui::Text>();
  eng::ui::Image& menu = Part("MenuButton", eng::Color(0.2f, 0.4f, 0.8f, 1), true);  // an icon button
  eng::ui::Image& hit = Part("HitArea", eng::Color(1, 1, 1, 0), true);
  eng::ui::Image& art = Part("CardImage", eng::Color::white, true);
  eng::ui::Image& window = Part("MainWindow", eng::Color(0.1f, 0.1f, 0.15f, 1), false);
  eng::ui::Image& cover = Part("Cover", eng::Color(0, 0, 0, 0.5f), false);
  // A screen's own ground and a gauge's bar and fill: plain colours, not missing art named on the screen.
  eng::ui::Image& ground = Part("Back", eng::Color(0.06f, 0.07f, 0.11f, 0.94f), false);
  eng::ui::Image& bar = Part("DownloadGuageSlider", eng::Color(0.2f, 0.2f, 0.2f, 1), false);
  eng::ui::Image& fill = Part("Fill", eng::Color::white, false);
  eng::ui::Image& other = Part("Badge", eng::Color::red, false);
  eng::ui::Image& back = Part("BackButton", eng::Color::white, true);
  eng::CreateObject("Label", &back.transform(), true).AddComponent<eng::ui::Text>().SetText("Back");
  cover.sceneObject().SetActive(false);  // inactive parts are dressed too

  view.Attach(h.vm);
  auto resources = Vantor::MakeNode<Vantor::ResourceManager>(*h.vm, &h.vm->transform());
  h.vm->resources = resources;
  resources->Setup(nullptr);
  LoadStandInAtlas(*resources, {Vantor::kButtonFrameSprite, Vantor::kPanelFrameSprite, Vantor::kPlainSprite});
  ASSERT_TRUE(resources->IsLoadingDone());
  EXPECT_EQ(Vantor::DressPlainImages(object, resources.get()), 7);
  for (eng::ui::Image* plain : {&ground, &bar, &fill}) {
    ASSERT_NE(plain->sprite(), nullptr) << plain->sceneObject().name();
    EXPECT_EQ(plain->sprite()->name(), Vantor::kPlainSprite) << plain->sceneObject().name();
    EXPECT_EQ(plain->type(), eng::ui::Image::Type::Simple);
  }
  ASSERT_NE(ok.sprite(), nullptr);
  EXPECT_EQ(ok.sprite()->name(), Vantor::kButtonFrameSprite);
  EXPECT_EQ(ok.type(), eng::ui::Image::Type::Sliced);
  ASSERT_NE(window.sprite(), nullptr);
  EXPECT_EQ(window.sprite()->name(), Vantor::kPanelFrameSprite);
  ASSERT_NE(cover.sprite(), nullptr);
  EXPECT_EQ(cover.sprite()->name(), Vantor::kPlainSprite);
  EXPECT_EQ(cover.type(), eng::ui::Image::Type::Simple);
  EXPECT_EQ(hit.sprite(), nullptr);    // a hit area stays invisible
  EXPECT_EQ(art.sprite(), nullptr);    // an art slot waits for its own art
  EXPECT_EQ(other.sprite(), nullptr);  // no role: the labelled stand-in
  EXPECT_EQ(menu.sprite(), nullptr);   // no label: its icon is the missing art
  EXPECT_EQ(ok.color(), eng::Color(0.2f, 0.4f, 0.8f, 1));  // the frame is tinted by the image's own colour
  EXPECT_EQ(back.sprite()->name(), Vantor::kButtonFrameSprite);
}

// The title, the name prompt, the download question and the tutorial battle open before the asset set is bound
// and drew boxes naming "DecideButton", "Background" or "AvatarButton": the client's own copy of the common atlas
// dresses the same parts by the same sprite names (an art slot still waits for its art), and the downloaded atlas
// dresses what is made once it has loaded.
TEST_F(ViewTest, BeforeTheAtlasIsLoadedTheClientsOwnCopyDressesThePlainParts) {
  const eng::Color dark(0.1f, 0.12f, 0.2f, 0.9f);
  eng::ui::Image& decide = Part("DecideButton", eng::Color(0.2f, 0.4f, 0.8f, 1), true);
  eng::CreateObject("Label", &decide.transform(), true).AddComponent<eng::ui::Text>().SetText("OK");
  eng::ui::Image& avatar = Part("AvatarButton", dark, true);
  eng::ui::Image& close = Part("CloseButton", dark, true);
  eng::ui::Image& window = Part("Window", eng::Color(0.12f, 0.14f, 0.22f, 1), false);
  eng::ui::Image& ground = Part("Background", eng::Color(0.08f, 0.1f, 0.18f, 1), false);
  eng::ui::Image& art = Part("CardImage", eng::Color::white, false);
  // The download question's window and its dim (no button on it).
  eng::ui::Image& modal = Part("CommonScreenModal", eng::Color(0.12f, 0.14f, 0.22f, 1), false);
  eng::ui::Image& dim = Part("ClickArea", eng::Color(0, 0, 0, 0.5f), false);

  view.Attach(h.vm);
  auto resources = Vantor::MakeNode<Vantor::ResourceManager>(*h.vm, &h.vm->transform());
  h.vm->resources = resources;
  resources->Setup(nullptr);
  const auto own = eng::Resources::Load<eng::SpriteAtlas>(Vantor::kBuiltInStandInAtlas);
  ASSERT_NE(own, nullptr);
  ASSERT_GT(own->texture()->width(), 0);
  // Every sprite the dressing asks for by name is in the copy.
  for (std::string_view name : {Vantor::kButtonFrameSprite, Vantor::kPanelFrameSprite, Vantor::kPlainSprite,
                                Vantor::kBadgeSprite, Vantor::kSparkSprite, Vantor::kStampSprite})
    EXPECT_NE(own->GetSprite(name), nullptr) << name;
  for (const auto& [part, sprite] : Vantor::kIconButtonSprites) EXPECT_NE(own->GetSprite(sprite), nullptr) << sprite;

  EXPECT_EQ(Vantor::DressPlainImages(object, resources.get()), 7);
  EXPECT_EQ(SpriteOf(modal), Vantor::kPanelFrameSprite);
  EXPECT_EQ(SpriteOf(dim), Vantor::kPlainSprite);
  EXPECT_EQ(SpriteOf(decide), Vantor::kButtonFrameSprite);
  EXPECT_EQ(decide.type(), eng::ui::Image::Type::Sliced);
  EXPECT_EQ(decide.color(), eng::Color(0.2f, 0.4f, 0.8f, 1));
  EXPECT_EQ(SpriteOf(avatar), "ui_common_icon_avatar");
  EXPECT_EQ(SpriteOf(close), "ui_common_icon_close");
  EXPECT_EQ(SpriteOf(window), Vantor::kPanelFrameSprite);
  EXPECT_EQ(SpriteOf(ground), Vantor::kPlainSprite);
  EXPECT_EQ(SpriteOf(art), "(none)");
  for (eng::ui::Image* image : {&decide, &avatar, &window, &ground})
    EXPECT_EQ(image->sprite()->texture(), own->texture().get()) << image->sceneObject().name();

  LoadStandInAtlas(*resources, {Vantor::kButtonFrameSprite, Vantor::kPanelFrameSprite, Vantor::kPlainSprite});
  ASSERT_TRUE(resources->IsLoadingDone());
  eng::ui::Image& later = Part("OkButton", eng::Color::white, true);
  eng::CreateObject("Label", &later.transform(), true).AddComponent<eng::ui::Text>().SetText("OK");
  EXPECT_EQ(Vantor::DressPlainImages(object, resources.get()), 1);
  EXPECT_EQ(SpriteOf(later), Vantor::kButtonFrameSprite);
  EXPECT_NE(later.sprite()->texture(), own->texture().get());
}

// Buttons without words take the icon their name says (in the icon's own colours, its shape kept), a badge its
// disc, the numbered pips their spark; a wordless button whose name names no icon keeps its labelled stand-in.
TEST_F(ViewTest, WordlessButtonsBadgesAndPipsTakeTheirIconsOnceTheyAreLoaded) {
  const eng::Color dark(0.1f, 0.12f, 0.2f, 0.9f);
  eng::ui::Image& help = Part("HelpButton", dark, true);
  eng::ui::Image& turnEnd = Part("TurnEndButton", dark, true);
  eng::ui::Image& special = Part("SpecialButton", dark, true);  // the leader's special, its name a sibling
  eng::ui::Image& buy = Part("BuyCrystalButton", eng::Color::white, true);
  eng::ui::Image& unknown = Part("SwapButton", dark, true);
  eng::ui::Image& log = Part("LogButton", dark, true);
  eng::ui::Image& login = Part("LoginButton", dark, true);  // "Log" only as a part of another word
  eng::ui::Image& worded = Part("HelpTopicButton", dark, true);
  eng::CreateObject("Label", &worded.transform(), true).AddComponent<eng::ui::Text>().SetText("Topics");
  eng::ui::Image& badge = Part("Badge", eng::Color::white, false);
  eng::CreateObject("Text", &badge.transform(), true).AddComponent<eng::ui::Text>().SetText("!");
  eng::ui::Image& pip = Part("Label3", eng::Color::white, false);
  eng::ui::Image& notPip = Part("LabelArea", eng::Color::white, false);

  view.Attach(h.vm);
  auto resources = Vantor::MakeNode<Vantor::ResourceManager>(*h.vm, &h.vm->transform());
  h.vm->resources = resources;
  resources->Setup(nullptr);
  LoadStandInAtlas(*resources, {Vantor::kButtonFrameSprite, Vantor::kPanelFrameSprite, Vantor::kPlainSprite,
                                std::string_view("ui_common_icon_help"), std::string_view("ui_common_icon_turnend"),
                                std::string_view("ui_common_icon_log"), std::string_view("ui_common_icon_crystal_plus"),
                                std::string_view("ui_common_icon_special"), Vantor::kBadgeSprite, Vantor::kSparkSprite});
  ASSERT_TRUE(resources->IsLoadingDone());
  EXPECT_EQ(Vantor::DressPlainImages(object, resources.get()), 8);
  const auto spriteOf = [](const eng::ui::Image& image) {
    return image.sprite() ? image.sprite()->name() : std::string("(none)");
  };
  EXPECT_EQ(spriteOf(help), "ui_common_icon_help");
  EXPECT_EQ(spriteOf(turnEnd), "ui_common_icon_turnend");
  EXPECT_EQ(spriteOf(special), "ui_common_icon_special");
  EXPECT_EQ(spriteOf(buy), "ui_common_icon_crystal_plus");
  EXPECT_EQ(spriteOf(unknown), "(none)");
  EXPECT_EQ(spriteOf(log), "ui_common_icon_log");
  EXPECT_EQ(spriteOf(login), "(none)");
  EXPECT_EQ(spriteOf(worded), Vantor::kButtonFrameSprite);
  EXPECT_EQ(spriteOf(badge), Vantor::kBadgeSprite);
  EXPECT_EQ(spriteOf(pip), Vantor::kSparkSprite);
  EXPECT_EQ(spriteOf(notPip), "(none)");
  // The icon shows its own colours and shape; the button's alpha stays.
  EXPECT_EQ(help.color(), eng::Color(1, 1, 1, 0.9f));
  EXPECT_TRUE(help.preserveAspect());
  EXPECT_EQ(help.type(), eng::ui::Image::Type::Simple);
  EXPECT_EQ(unknown.color(), dark);
}

// The parts the battle's windows and the result drew as boxes naming their objects: a slider's own bar (a
// selectable without words, once taken for an icon button), a filled time gauge (keeps its fill), a header band,
// a reward slot's frame and its bonus stamp, and a titled panel's title band.
TEST_F(ViewTest, SlidersGaugesHeadersAndStampsTakeThePlainArtOnceItIsLoaded) {
  eng::ui::Image& bar = Part("Slider", eng::Color(0.2f, 0.2f, 0.2f, 1), false);
  bar.sceneObject().AddComponent<eng::ui::Slider>();
  eng::ui::Image& gauge = Part("LimitGuage", eng::Color(0.95f, 0.72f, 0.2f, 1), false);
  gauge.SetType(eng::ui::Image::Type::Filled);
  gauge.SetFillMethod(eng::ui::Image::FillMethod::Horizontal);
  gauge.SetFillAmount(0.4f);
  eng::ui::Image& header = Part("Header", eng::Color(0.1f, 0.1f, 0.15f, 1), false);
  eng::ui::Image& band = Part("TitleBand", eng::Color(0.15f, 0.17f, 0.24f, 1), false);
  eng::ui::Image& slot = Part("Slot0Frame", eng::Color::white, false);
  eng::ui::Image& stamp = Part("Stamp", eng::Color::white, false);
  stamp.sceneObject().transform().SetParent(&slot.transform());
  eng::ui::Image& radial = Part("Timer", eng::Color::white, false);  // a filled image of no gauge name
  radial.SetType(eng::ui::Image::Type::Filled);

  EXPECT_EQ(DressWithAtlas({Vantor::kButtonFrameSprite, Vantor::kPanelFrameSprite, Vantor::kPlainSprite,
                            Vantor::kStampSprite}),
            6);
  const auto spriteOf = SpriteOf;
  EXPECT_EQ(spriteOf(bar), Vantor::kPlainSprite);
  EXPECT_EQ(spriteOf(gauge), Vantor::kPlainSprite);
  EXPECT_EQ(gauge.type(), eng::ui::Image::Type::Filled);
  EXPECT_FLOAT_EQ(gauge.fillAmount(), 0.4f);
  EXPECT_EQ(spriteOf(header), Vantor::kPlainSprite);
  EXPECT_EQ(spriteOf(band), Vantor::kPlainSprite);
  EXPECT_EQ(spriteOf(slot), Vantor::kPanelFrameSprite);
  EXPECT_EQ(spriteOf(stamp), Vantor::kStampSprite);
  EXPECT_TRUE(stamp.preserveAspect());
  EXPECT_EQ(spriteOf(radial), "(none)");
}

// A pooled list's rows (its template, and the rows it names by their index), a tab's count badge and a dialog's dim
// drew as boxes naming "0", "1", "2", "MissionBadge" or "ClickArea": a row's ground and the dim (a wordless button)
// take the plain sprite in their own colours, a badge of any name its disc; a numbered row that is a worded button stays a button, a name that only holds digits among others
// keeps its stand-in.
TEST_F(ViewTest, ListRowsAndCountBadgesTakeTheirArtOnceItIsLoaded) {
  const eng::Color row(0.12f, 0.13f, 0.2f, 1);
  eng::ui::Image& rowTemplate = Part("ItemTemplate", row, false);
  eng::ui::Image& first = Part("0", row, false);
  eng::ui::Image& twelfth = Part("12", row, false);
  eng::ui::Image& pressable = Part("3", row, true);
  eng::CreateObject("Label", &pressable.transform(), true).AddComponent<eng::ui::Text>().SetText("Stage 3");
  eng::ui::Image& countBadge = Part("MissionBadge", eng::Color::white, false);
  eng::ui::Image& notRow = Part("Row2B", row, false);
  eng::ui::Image& dim = Part("ClickArea", eng::Color(0, 0, 0, 0.5f), true);  // a dim that swallows taps

  EXPECT_EQ(DressWithAtlas({Vantor::kButtonFrameSprite, Vantor::kPanelFrameSprite, Vantor::kPlainSprite,
                            Vantor::kBadgeSprite}),
            6);
  const auto spriteOf = SpriteOf;
  for (eng::ui::Image* ground : {&rowTemplate, &first, &twelfth, &dim}) {
    EXPECT_EQ(spriteOf(*ground), Vantor::kPlainSprite) << ground->sceneObject().name();
  }
  for (eng::ui::Image* ground : {&rowTemplate, &first, &twelfth}) EXPECT_EQ(ground->color(), row);
  EXPECT_EQ(spriteOf(pressable), Vantor::kButtonFrameSprite);
  EXPECT_EQ(spriteOf(countBadge), Vantor::kBadgeSprite);
  EXPECT_EQ(spriteOf(notRow), "(none)");
}

// The mulligan's drop fields, the battle log's list, the deck list's empty slots, the story's name plate and the
// battle's tap area drew as boxes naming "KeepDrop", "LogList", "DeckBgArea2", "NamePlate" or "ScreenArea" (the
// battle tab's "Deco", the replays' "Cell", "Bar" and "PlayerViewItem" the same): regions
// and grounds by those names take
// the plain sprite in their own colours, numbered or not; a name that only holds such a word inside keeps its
// stand-in.
TEST_F(ViewTest, RegionsAndPlatesTakeThePlainArtOnceItIsLoaded) {
  const eng::Color ground(0.2f, 0.25f, 0.35f, 0.6f);
  std::vector<eng::ui::Image*> plain;
  for (const char* name :
       {"KeepDrop", "LogList", "DeckBgArea2", "DeckBgArea12", "NamePlate", "Deco2", "Bar", "Cell", "PlayerViewItem"})
    plain.push_back(&Part(name, ground, false));
  plain.push_back(&Part("ScreenArea", ground, true));  // the battle's tap area: a wordless button
  eng::ui::Image& inside = Part("AreaMark", ground, false);
  eng::ui::Image& art = Part("ListIcon", ground, false);

  EXPECT_EQ(DressWithAtlas({Vantor::kButtonFrameSprite, Vantor::kPanelFrameSprite, Vantor::kPlainSprite}), 10);
  for (eng::ui::Image* image : plain) {
    EXPECT_EQ(SpriteOf(*image), Vantor::kPlainSprite) << image->sceneObject().name();
    EXPECT_EQ(image->color(), ground) << image->sceneObject().name();
  }
  EXPECT_EQ(SpriteOf(inside), "(none)");
  EXPECT_EQ(SpriteOf(art), "(none)");
}

// A white face left untinted under white words showed neither: it takes a dark tint, and only then.
TEST_F(ViewTest, AWhiteFaceUnderWhiteWordsIsDarkened) {
  const auto labelled = [this](const char* name, bool button, eng::Color words) -> eng::ui::Image& {
    eng::ui::Image& image = Part(name, eng::Color::white, button);
    auto& label = eng::CreateObject("Label", &image.transform(), true).AddComponent<eng::ui::Text>();
    label.SetText("Invite");
    label.SetColor(words);
    return image;
  };
  const eng::Color dark(0.1f, 0.1f, 0.1f, 1);
  eng::ui::Image& lightButton = labelled("InviteButton", true, eng::Color::white);
  eng::ui::Image& darkButton = labelled("CloseButton", true, dark);
  eng::ui::Image& lightRow = labelled("ItemTemplate", false, eng::Color::white);
  eng::ui::Image& darkRow = labelled("0", false, dark);
  eng::ui::Image& lightList = labelled("InviteFriendScrollView", false, eng::Color::white);
  eng::ui::Image& lightWindow = labelled("MainWindow", false, eng::Color::white);
  eng::ui::Image& darkWindow = labelled("ConfirmWindow", false, dark);

  EXPECT_EQ(DressWithAtlas({Vantor::kButtonFrameSprite, Vantor::kPanelFrameSprite, Vantor::kPlainSprite}), 7);
  for (eng::ui::Image* kept : {&darkButton, &darkRow, &darkWindow})
    EXPECT_EQ(kept->color(), eng::Color::white) << kept->sceneObject().name();
  EXPECT_EQ(lightButton.color(), eng::Color(0.22f, 0.36f, 0.62f, 1));
  for (eng::ui::Image* row : {&lightRow, &lightList, &lightWindow})
    EXPECT_EQ(row->color(), eng::Color(0.15f, 0.17f, 0.24f, 1)) << row->sceneObject().name();
}

TEST(PlayBasicSETypeExtension, GetNameIsTheMemberNameOrEmpty) {
  using Vantor::PlayBasicSEType;
  const std::pair<PlayBasicSEType, const char*> cases[] = {
      {PlayBasicSEType::Back, "Back"},
      {PlayBasicSEType::Sequence, "Sequence"},
      {PlayBasicSEType::CzuzAdainGrab, "CzuzAdainGrab"},
      {PlayBasicSEType::ItemDrop, "ItemDrop"},
      {static_cast<PlayBasicSEType>(101), ""},
      {static_cast<PlayBasicSEType>(-1), ""},
  };
  for (const auto& [type, name] : cases) EXPECT_EQ(Vantor::PlayBasicSETypeExtension::GetName(type), name);
}

struct AnimatorViewTest : ::testing::Test {
  Harness h;
  eng::SceneObject& object = eng::CreateObject("AnimatorView");
  eng::anim::Animator& animator = object.AddComponent<eng::anim::Animator>();
  Vantor::AnimatorView* view = nullptr;

  void SetUp() override {
    object.AddComponent<eng::ui::CanvasGroup>();
    animator.SetController(Vantor::layouts::StandardWindowAnimator());
    view = &object.AddComponent<Vantor::AnimatorView>();
    view->Initialize();
    h.trace.Start();
  }
};

TEST_F(AnimatorViewTest, OpenTakesOneFrameAndTheStatesAnswerTheQueries) {
  EXPECT_TRUE(view->IsOpen());
  EXPECT_FALSE(view->IsOpened());
  RoutineProbe probe;
  probe.Run(view->Open(), h.trace);
  EXPECT_FALSE(probe.ended);
  h.Frames(1);
  EXPECT_TRUE(probe.ended);
  h.host.Seconds(Vantor::layouts::kWindowOpenSeconds + 0.05);
  EXPECT_TRUE(view->IsIdle());
  EXPECT_TRUE(view->IsOpened());
}

TEST_F(AnimatorViewTest, CloseWaitsForTheCloseClipsTerm) {
  int ends = 0;
  view->onCloseAnimationEnd().AddListener([&] { ++ends; });
  view->SetCloseAnimeType(3);
  RoutineProbe probe;
  probe.Run(view->Close(), h.trace);
  EXPECT_EQ(animator.GetInteger("Type"), 3);
  h.Frames(3);
  EXPECT_FALSE(probe.ended);
  EXPECT_TRUE(view->GetTerm());
  h.host.Seconds(Vantor::layouts::kWindowCloseSeconds + 0.05);
  EXPECT_TRUE(probe.ended);
  EXPECT_FALSE(view->GetTerm());
  EXPECT_EQ(ends, 1);
}

// No close clip can call Term on a view without a controller: its close must still end, or the screen never
// leaves and a sequence change that closed it stalls.
TEST(AnimatorViewWithoutClips, CloseEndsInOneFrame) {
  Harness h;
  eng::SceneObject& bare = eng::CreateObject("Bare");
  auto& withoutAnimator = bare.AddComponent<Vantor::AnimatorView>();
  eng::SceneObject& empty = eng::CreateObject("Empty");
  empty.AddComponent<eng::anim::Animator>();
  auto& withoutController = empty.AddComponent<Vantor::AnimatorView>();
  h.trace.Start();
  for (Vantor::AnimatorView* view : {&withoutAnimator, &withoutController}) {
    RoutineProbe probe;
    probe.Run(view->Close(), h.trace);
    h.Frames(1);
    EXPECT_TRUE(probe.ended) << view->sceneObject().name();
  }
}

TEST_F(AnimatorViewTest, ACloneAnswersItsOwnClipEvents) {
  auto& copy = eng::Instantiate(object);
  auto* copied = copy.GetComponent<Vantor::AnimatorView>();
  ASSERT_NE(copied, nullptr);
  copy.SendMessage("Term");
  EXPECT_FALSE(copied->GetTerm());
  EXPECT_TRUE(view->GetTerm());
}

}  // namespace
}  // namespace presenter_test
