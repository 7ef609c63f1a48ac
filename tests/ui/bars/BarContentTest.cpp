#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/ManagedVoice.h"
#include "features/shop/CrystalShopState.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/kits/loc/LocalizedText.h"
#include "platform/testing/LogCapture.h"
#include "ui/bars/FooterCancelObserver.h"
#include "ui/bars/BarsWorld.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/toast/ToastPresenter.h"
#include "core/korvet/Format.h"
#include "support/Legibility.h"

namespace {

using bars_test::BarsWorld;
using bars_test::Item;
using bars_test::Player;
using Vantor::FooterSelectType;
using Vantor::HeaderItemPresenter;
using Vantor::HeaderPresenter;
using Vantor::SequenceType;
using Vantor::UIType;

// ---- header

TEST(HeaderBar, ValuesComeFromTheFirstMasterRowAndPartsWithoutOneAreHidden) {
  // The first pair are ids as the player record holds them, the second the asset ids they should
  // lead to. Icon 30 gives asset 12 and rank 80 gives asset 9; 0 stands for no picture, whether
  // the row is missing or holds 0 itself.
  struct Case {
    int32_t iconId, rankId;
    int32_t iconAsset, rankAsset;
  };
  const Case cases[] = {
      {30, 80, 12, 9},
      {77, 80, 0, 9},   // no icon row
      {30, 5, 12, 0},   // no rank row
      {31, 5, 0, 0},    // an icon row with asset 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("icon " + std::to_string(c.iconId) + " rank " + std::to_string(c.rankId));
    BarsWorld w;
    w.AddAvatar(12);
    w.AddRankImage(9);
    HeaderPresenter* header = w.MakeHeader(Player(c.iconId, c.rankId, "ハル", 1234));
    // The asset ids are resolved while the presenter is being made, so they can be checked before
    // the load. The view is read only after it.
    EXPECT_EQ(header->iconAssetId, c.iconAsset);
    EXPECT_EQ(header->rankAssetId, c.rankAsset);
    ASSERT_TRUE(w.UntilSelect(*header));
    w.host.Frames(2);
    Vantor::HeaderView* view = header->view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->UserName()->text(), "ハル");
    EXPECT_EQ(view->PlayerPoint()->text(), "1234");
    // A missing avatar must leave no empty frame behind: the anchor is switched off and nothing is
    // created under it.
    EXPECT_EQ(view->AvatarAnchor()->sceneObject().activeSelf(), c.iconAsset != 0);
    EXPECT_EQ(view->AvatarAnchor()->childCount(), c.iconAsset != 0 ? 1 : 0);
    EXPECT_EQ(view->RankImage().m_Image->sceneObject().activeSelf(), c.rankAsset != 0);
    EXPECT_EQ(view->RankImage().m_Image->sprite() != nullptr, c.rankAsset != 0);
  }
}

// On the 648-pixel picture of the runs the name and the points stood in 14-unit type at the top left: the name
// is large, the points larger than the counts and captioned, each whole, apart and light on the dark ground.
TEST(HeaderBar, TheNameAndThePointsReadBesideTheAvatar) {
  BarsWorld w;
  w.AddAvatar(12);
  // Seven digits make the points wide enough for an overlap with their neighbours to show.
  HeaderPresenter* header = w.MakeHeader(Player(30, 80, "Rowan", 1234567));
  ASSERT_TRUE(w.UntilSelect(*header));
  w.host.Frames(2);
  Vantor::HeaderView* view = header->view();
  ASSERT_NE(view, nullptr);
  const eng::Transform* caption = view->transform().Find("PointCaption");
  ASSERT_NE(caption, nullptr);
  const auto* captionText = caption->sceneObject().GetComponent<eng::ui::Text>();
  ASSERT_NE(captionText, nullptr);
  EXPECT_EQ(captionText->text(), "Points");
  EXPECT_GE(view->UserName()->fontSize(), 28);
  EXPECT_GE(view->PlayerPoint()->fontSize(), 22);
  const eng::Color ground(0.13f, 0.31f, 0.26f, 1);  // the home screen's background under the bar
  // World rectangles are compared because the texts and pictures may hang under different parents,
  // where local positions could not be set against each other.
  auto rectOf = [](const eng::SceneObject& o) { return legibility::WorldRect(*o.rectTransform()); };
  const eng::ui::Text* texts[] = {view->UserName(), captionText, view->PlayerPoint()};
  for (const eng::ui::Text* text : texts) {
    // Problems returns a description, so a failing check prints what is wrong with the text
    // instead of a bare false.
    EXPECT_EQ(legibility::Problems(*text, ground), "");
    EXPECT_FALSE(legibility::Overlap(rectOf(text->sceneObject()), rectOf(view->AvatarAnchor()->sceneObject())))
        << text->sceneObject().name();
    EXPECT_FALSE(legibility::Overlap(rectOf(text->sceneObject()), rectOf(view->RankImage().m_Image->sceneObject())))
        << text->sceneObject().name();
  }
  EXPECT_FALSE(
      legibility::Overlap(rectOf(view->UserName()->sceneObject()), rectOf(view->PlayerPoint()->sceneObject())));
  EXPECT_FALSE(legibility::Overlap(rectOf(captionText->sceneObject()), rectOf(view->PlayerPoint()->sceneObject())));
}

TEST(HeaderBar, PlayerEventsBeforeTheLoadOnlyStoreAndLaterOnesReloadTheAvatar) {
  BarsWorld w;
  w.AddAvatar(12);
  w.AddAvatar(13);
  // Without a player the presenter starts with icon asset 0, and before the load it has no view.
  // The next event must therefore be kept in the presenter's own fields.
  HeaderPresenter* header = w.MakeHeader(nullptr);
  EXPECT_EQ(header->iconAssetId, 0);
  ASSERT_EQ(header->view(), nullptr);
  w.vm->subscription->Notify(Player(30, 80, "カイ", 7));
  EXPECT_EQ(header->iconAssetId, 12);
  EXPECT_EQ(header->userName, "カイ");

  // The load picks up the values stored by the early event, so no second event is needed for the
  // view to show them.
  ASSERT_TRUE(w.UntilSelect(*header));
  w.host.Frames(2);
  Vantor::HeaderView* view = header->view();
  EXPECT_EQ(view->UserName()->text(), "カイ");
  EXPECT_EQ(view->PlayerPoint()->text(), "7");
  EXPECT_EQ(view->Avatar().path(), "character/icon/prefab/usericon12");

  // A null record changes nothing.
  w.vm->subscription->Notify(Vantor::SubscriptionManager::TPlayer{});
  EXPECT_EQ(header->userName, "カイ");
  EXPECT_EQ(view->UserName()->text(), "カイ");

  // Icon 32 leads to asset 13, so this event changes both the avatar and the points.
  w.vm->subscription->Notify(Player(32, 80, "カイ", 8));
  w.host.Frames(2);
  EXPECT_EQ(view->Avatar().path(), "character/icon/prefab/usericon13");
  // One child means that the old avatar has been removed and not merely covered by the new one.
  ASSERT_EQ(view->AvatarAnchor()->childCount(), 1);
  // Searching backwards from position 0 is a starts-with test, which lets the created object carry
  // a suffix after its name.
  EXPECT_EQ(view->AvatarAnchor()->GetChild(0).sceneObject().name().rfind("Avatar13", 0), 0u);
  EXPECT_EQ(view->PlayerPoint()->text(), "8");
}

TEST(HeaderBar, AvatarTapOpensTheProfileAndATapMeanwhileReopensItAfterReturn) {
  BarsWorld w;
  HeaderPresenter* header = w.MakeHeader(w.data->t_player);
  ASSERT_TRUE(w.UntilSelect(*header));
  eng::testing::LogCapture log;
  header->view()->OnPressAvatarIcon();
  EXPECT_TRUE(log.Contains("アバターアイコンがクリックされました"));
  // The tap is logged at once but only noted. The profile screen is opened in the following frame.
  EXPECT_EQ(w.Count(UIType::Menu_Profile), 0);
  w.host.Frame();
  auto* profile = w.Front<test_support::FakeMenuProfilePresenter>(UIType::Menu_Profile);
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->setups, 1);
  EXPECT_EQ(profile->player, w.data->t_player);
  EXPECT_EQ(header->profilePresenter.get(), profile);

  // Taps while it is open wait for the return to Main.
  header->view()->OnPressAvatarIcon();
  w.host.Frames(2);
  EXPECT_EQ(w.Count(UIType::Menu_Profile), 1);
  // Closing brings the header back to Main, where the tap made in the meantime is taken up and
  // opens a second, new profile screen.
  profile->Close(nullptr, true);
  w.host.Frames(2);
  auto* again = w.Front<test_support::FakeMenuProfilePresenter>(UIType::Menu_Profile);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, profile);
  EXPECT_EQ(w.Count(UIType::Menu_Profile), 1);
  again->Close(nullptr, true);
  // No tap was waiting this time, so nothing reopens and the header's reference to the closed
  // profile becomes empty.
  w.host.Frames(3);
  EXPECT_EQ(w.Count(UIType::Menu_Profile), 0);
  EXPECT_FALSE(header->profilePresenter);
}

TEST(HeaderBar, OnlyASwitchedProfileRaisesTheNewbieNotice) {
  struct Case {
    const char* name;
    int ending;  // 0 switched answer, 1 unswitched answer, 2 default answer, 3 guide event
    int notices;
  };
  const Case cases[] = {
      {"switched", 0, 1}, {"not switched", 1, 0}, {"closed without answer", 2, 0}, {"guide battle", 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BarsWorld w;
    int notices = 0;
    // Counts the notices through the public event, as another listener would receive them.
    auto sub = w.vm->subscription->OnUpdateNewbieMission().Subscribe([&notices] { ++notices; });
    HeaderPresenter* header = w.MakeHeader(w.data->t_player);
    ASSERT_TRUE(w.UntilSelect(*header));
    header->view()->OnPressAvatarIcon();
    w.host.Frame();
    auto* profile = w.Front<test_support::FakeMenuProfilePresenter>(UIType::Menu_Profile);
    ASSERT_NE(profile, nullptr);
    // Built for each row but handed over only in the first two; the others end without an answer,
    // and there the flag has no effect.
    auto answer = std::make_shared<Vantor::UIAnswer::ProfileSwitched>();
    answer->isSwitched = c.ending == 0;
    switch (c.ending) {
      case 0:
      case 1: profile->Close(answer, false); break;
      case 2: profile->Close(nullptr, false); break;
      // The guide battle is raised as an event of the profile screen, not through Close, and must
      // still take the header back to Main.
      case 3: profile->m_OnGuideTutorialBattle.Invoke(); break;
    }
    // Read before a frame has run: the return to Main happens within the call that ends the
    // profile.
    EXPECT_EQ(header->selectState()->GetState(), static_cast<int>(HeaderPresenter::State::Main));
    // Several frames pass before counting so that a notice arriving late would be seen too, which
    // matters for the rows that expect none.
    w.host.Frames(6);
    EXPECT_EQ(notices, c.notices);
    // The listener refers to the local counter, and the world, declared earlier, outlives that
    // counter. Disposing ends the link while both still exist.
    sub.Dispose();
  }
}

// ---- header item

// Home's picture showed a bare "10" beside the crystals: the stamina carries its caption, over its number,
// both light on the ground and clear of the counts and the buy button.
TEST(HeaderItemBar, TheStaminaIsCaptioned) {
  BarsWorld w;
  HeaderItemPresenter* bar = w.MakeHeaderItem({Item(2001, 500)}, nullptr);
  ASSERT_TRUE(w.UntilSelect(*bar));
  Vantor::HeaderItemView* view = bar->view();
  ASSERT_NE(view, nullptr);
  const eng::Transform* caption = view->transform().Find("StaminaCaption");
  ASSERT_NE(caption, nullptr);
  const auto* captionText = caption->sceneObject().GetComponent<eng::ui::Text>();
  ASSERT_NE(captionText, nullptr);
  EXPECT_EQ(captionText->text(), "Stamina");
  const eng::Transform* buy = view->transform().Find("BuyCrystalButton");
  ASSERT_NE(buy, nullptr);
  const eng::Color ground(0.13f, 0.31f, 0.26f, 1);
  auto rectOf = [](const eng::SceneObject& o) { return legibility::WorldRect(*o.rectTransform()); };
  const eng::ui::Text* stamina = view->StaminaPoint();
  for (const eng::ui::Text* text : {captionText, stamina}) {
    EXPECT_EQ(legibility::Problems(*text, ground), "") << text->sceneObject().name();
    // Both the caption and the number are held against the crystal count and the buy button, the
    // neighbours they could run into.
    for (const eng::SceneObject* other : {&view->CrystalAmount()->sceneObject(), &buy->sceneObject()})
      EXPECT_FALSE(legibility::Overlap(rectOf(text->sceneObject()), rectOf(*other)))
          << text->sceneObject().name() << " over " << other->name();
  }
  EXPECT_FALSE(legibility::Overlap(rectOf(captionText->sceneObject()), rectOf(stamina->sceneObject())));
  // Home's moon lies under the stamina: the counts stand on a dark band of their own, and the caption is no small
  // print over it.
  EXPECT_GE(captionText->fontSize(), 20);
  const eng::Transform* band = view->transform().Find("CountsBand");
  ASSERT_NE(band, nullptr);
  const auto* bandImage = band->sceneObject().GetComponent<eng::ui::Image>();
  ASSERT_NE(bandImage, nullptr);
  EXPECT_EQ(band->GetSiblingIndex(), 0);  // under the texts
  const eng::Color moon(0.86f, 0.86f, 0.72f, 1);
  // The cast gives the three pointers one type, which a braced list in a range-for needs. Each
  // text is judged against the band's colour blended over the moon's, so a band that is too
  // transparent fails.
  for (const eng::ui::Text* text : {captionText, stamina, static_cast<const eng::ui::Text*>(view->CrystalAmount())})
    EXPECT_EQ(legibility::Problems(*text, legibility::Over(bandImage->color(), moon)), "")
        << text->sceneObject().name();
}

// The bars' captions were fixed English words: each is a phrase the demo's language package holds.
TEST(HeaderBars, TheCaptionsArePhrasesOfTheDemosPackage) {
  BarsWorld w;
  HeaderPresenter* header = w.MakeHeader(Player(30, 80, "Rowan", 1234567));
  HeaderItemPresenter* bar = w.MakeHeaderItem({Item(2001, 500)}, nullptr);
  ASSERT_TRUE(w.UntilSelect(*header));
  ASSERT_TRUE(w.UntilSelect(*bar));
  // Only the keys matter here: the test asks whether the package knows the phrase, not what it
  // says.
  const std::map<std::string, std::string> demo = Vantor::testkit::DemoEnglishTexts();
  const std::pair<const eng::Transform*, const char*> captions[] = {
      {header->view()->transform().Find("PointCaption"), "Header_PointCaption"},
      {bar->view()->transform().Find("StaminaCaption"), "Header_StaminaCaption"},
  };
  for (const auto& [node, key] : captions) {
    SCOPED_TRACE(key);
    ASSERT_NE(node, nullptr);
    // The caption has to carry the component that names its phrase. A text set by hand could look
    // the same in English but would not follow the language.
    const auto* phrase = node->sceneObject().GetComponent<kit::loc::LocalizedText>();
    ASSERT_NE(phrase, nullptr);
    EXPECT_EQ(phrase->phraseName(), key);
    EXPECT_TRUE(demo.count(key));
  }
}

TEST(HeaderItemBar, TextsFollowTheRowsAndTheEvents) {
  BarsWorld w;
  HeaderItemPresenter* bar = w.MakeHeaderItem({Item(2001, 500)}, nullptr);
  ASSERT_TRUE(w.UntilSelect(*bar));
  Vantor::HeaderItemView* view = bar->view();
  ASSERT_NE(view, nullptr);
  // Joins all four texts, so each step also proves that the values it did not touch have stayed as
  // they were.
  auto shown = [view] {
    return view->DustAmount()->text() + "|" + view->GoldAmount()->text() + "|" + view->CrystalAmount()->text() + "|" +
           view->StaminaPoint()->text();
  };
  // Only gold has a row at the start; the other items and the stamina fall back to 0 instead of
  // staying blank.
  EXPECT_EQ(shown(), "0 dust|500 G|0 crystals|0");

  struct Step {
    const char* name;
    std::shared_ptr<PlayerData::TItem> item;  // else a story status event
    int32_t stamina;                          // -1: a null story status
    std::string expected;
  };
  // The steps build on one another: the 30 crystals of the first are still expected after the
  // dust, the unknown item and the stamina events.
  const Step steps[] = {
      {"crystals", Item(1001, 30), 0, "0 dust|500 G|30 crystals|0"},
      {"dust", Item(3001, 8), 0, "8 dust|500 G|30 crystals|0"},
      {"an item the bar does not show refreshes unchanged", Item(4001, 99), 0, "8 dust|500 G|30 crystals|0"},
      {"stamina", nullptr, 12, "8 dust|500 G|30 crystals|12"},
      {"a null story status keeps the stamina", nullptr, -1, "8 dust|500 G|30 crystals|12"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // Overwriting two texts shows that the bar writes them anew on each event. Even the null story
    // status must replace "stale" with the 12 stamina kept from the step before.
    view->StaminaPoint()->SetText("stale");
    view->GoldAmount()->SetText("stale");
    if (s.item) {
      w.vm->subscription->Notify(s.item);
    } else if (s.stamina >= 0) {
      PlayerData::TStoryStatus status;
      status.stamina_point = s.stamina;
      w.vm->subscription->Notify(bars_test::Row(status));
    } else {
      w.vm->subscription->Notify(Vantor::SubscriptionManager::TStoryStatus{});
    }
    // No frame runs between the event and this check, so the refresh has to happen inside Notify.
    EXPECT_EQ(shown(), s.expected);
  }
}

TEST(HeaderItemBar, BuyPressGivesTheLimitToastOrTheCrystalShop) {
  struct Case {
    const char* name;
    int64_t now;
    bool limited;
  };
  // The two times lie on either side of the edge: 100 after kNow is still limited, 101 is not, so
  // the last moment counts as part of the limit.
  const Case cases[] = {{"limit in force", bars_test::kNow + 100, true}, {"limit over", bars_test::kNow + 101, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BarsWorld w;
    Vantor::TimeData::SetTimestamp(c.now);
    HeaderItemPresenter* bar = w.MakeHeaderItem({}, nullptr);
    ASSERT_TRUE(w.UntilSelect(*bar));
    eng::testing::LogCapture log;
    bar->view()->OnPressBuyCrystal();
    // The purchase line is logged only when the press gets past the limit.
    EXPECT_EQ(log.Contains("クリスタル購入がクリックされました"), !c.limited);
    // Right after the press only the toast's sub-state may exist. The shop state is not created
    // within the press in either case; it appears in the frames that follow.
    EXPECT_EQ(static_cast<bool>(bar->uiSubState()), c.limited);
    EXPECT_FALSE(bar->crystalShopState());
    w.host.Frames(3);
    if (c.limited) {
      auto* toast = w.Front<Vantor::ToastPresenter>(UIType::Toast);
      ASSERT_NE(toast, nullptr);
      EXPECT_EQ(toast->data->titleText, "休止中");
      EXPECT_EQ(toast->data->subText, "メンテナンス中です");
      EXPECT_FALSE(bar->crystalShopState());
      EXPECT_EQ(w.Count(UIType::Shop_CrystalStore), 0);
      // The rest of the loop belongs to the shop, which a limited press never reaches.
      continue;
    }
    ASSERT_TRUE(bar->crystalShopState());
    EXPECT_EQ(w.Count(UIType::Shop_CrystalStore), 1);
    EXPECT_EQ(bar->selectState()->GetState(), static_cast<int>(HeaderItemPresenter::State::CrystalShop));

    // The shop's close ends the state; the bar goes back to waiting and a new press opens it again.
    Vantor::NodeRef<Vantor::CrystalShopState> state = bar->crystalShopState().As<Vantor::CrystalShopState>();
    ASSERT_TRUE(state);
    w.Front<test_support::WaitingScreen>(UIType::Shop_CrystalStore)->Close(nullptr, true);
    w.host.Frames(2);
    EXPECT_FALSE(state);
    EXPECT_FALSE(bar->crystalShopState());
    EXPECT_EQ(bar->selectState()->GetState(), static_cast<int>(HeaderItemPresenter::State::WaitSelect));
    // A second press proves that the bar really accepts input again, beyond reporting the waiting
    // state.
    bar->view()->OnPressBuyCrystal();
    w.host.Frames(2);
    EXPECT_EQ(w.Count(UIType::Shop_CrystalStore), 1);
  }
}

TEST(HeaderItemBar, AShopScreenThatCannotBeMadeDoesNotStrandTheBar) {
  BarsWorld w;
  // With no maker registered for the shop, the press leads to a state that cannot get its screen.
  // The bar has to give that state up and return to waiting, or later presses would go nowhere.
  Vantor::UIPresenterFactory::Unregister(UIType::Shop_CrystalStore);
  HeaderItemPresenter* bar = w.MakeHeaderItem({}, nullptr);
  ASSERT_TRUE(w.UntilSelect(*bar));
  bar->view()->OnPressBuyCrystal();
  w.host.Frames(3);
  EXPECT_FALSE(bar->crystalShopState());
  EXPECT_EQ(bar->selectState()->GetState(), static_cast<int>(HeaderItemPresenter::State::WaitSelect));
}

TEST(HeaderItemBar, ClerkVoicePlaysARandomCueOfItsListOnceLoaded) {
  BarsWorld w;
  HeaderItemPresenter* bar = w.MakeHeaderItem({}, nullptr);
  EXPECT_EQ(bar->VareridVoice().cueSheet(), "VoiceVarerid");
  EXPECT_EQ(bar->VareridVoice().acbFile(), "VoiceVarerid.acb");
  // Asked for before the voice data has loaded, both calls must pass without a sound request.
  bar->PlayShopPurchaseVoice();
  bar->PlayShopOpenVoice();
  EXPECT_TRUE(w.sound->requests.empty());
  ASSERT_TRUE(w.host.RunUntil([bar] { return bar->VareridVoice().IsLoadingDone(); }, 5));

  struct Case {
    // A member function pointer lets one loop run the three methods, each with the set of cues it
    // may choose from.
    void (HeaderItemPresenter::*play)();
    std::set<std::string> cues;
  };
  const Case cases[] = {
      {&HeaderItemPresenter::PlayShopOpenVoice, {"Varerid001", "Varerid002"}},
      {&HeaderItemPresenter::PlayShopPurchaseVoice, {"Varerid003", "Varerid004"}},
      {&HeaderItemPresenter::PlayShopCloseVoice, {"Varerid023"}},
  };
  for (const Case& c : cases) {
    std::set<std::string> seen;
    // Repeats so that both cues of a list turn up. If they are equally likely, 40 plays yield just
    // one of them with a chance of 2 in 2^40, so comparing the exact set is reliable.
    for (int i = 0; i < 40; ++i) {
      // Cleared each time so that the size check means one request per call, and so that entry 0
      // is the current one.
      w.sound->requests.clear();
      (bar->*c.play)();
      ASSERT_EQ(w.sound->requests.size(), 1u);
      const std::string prefix = "PlayVoice:VoiceVarerid:";
      ASSERT_EQ(w.sound->requests[0].rfind(prefix, 0), 0u) << w.sound->requests[0];
      // What follows the prefix is the cue name: "PlayVoice:VoiceVarerid:Varerid001" adds
      // "Varerid001".
      seen.insert(w.sound->requests[0].substr(prefix.size()));
    }
    EXPECT_EQ(seen, c.cues);
  }
}

// ---- footer

struct FooterWorld : BarsWorld {
  // A constructor cannot use the fatal assertions, so the outcome of the load is stored in loaded,
  // and each test has to assert it before touching the view.
  explicit FooterWorld(FooterSelectType select = FooterSelectType::Home) {
    footer = MakeFooter(select);
    loaded = UntilSelect(*footer);
  }
  Vantor::FooterView* view() const { return footer->view(); }
  // The player taps a tab: its toggle switches on.
  void Tap(Vantor::UIEvent::FooterSelectType tab) { view()->ToggleOf(tab)->Toggle()->SetIsOn(true); }
  // Takes the view's tab type, which shares its short name with the type the constructor takes but
  // is a separate one in UIEvent.
  bool IsOn(Vantor::UIEvent::FooterSelectType tab) const { return view()->ToggleOf(tab)->Toggle()->isOn(); }
  // Describes the change that is reserved, not one that has been carried out. A plain tap on the
  // deck tab reads "Deck,None,False": target, screen effect and force flag.
  std::string Requested() const {
    const auto& r = sequence->reserveChangeSequence();
    if (!r) return "none";
    return Korvet::Format("{0},{1},{2}", r->nextSequenceType, r->screenEffectType, r->force);
  }

  Vantor::FooterPresenter* footer = nullptr;
  bool loaded = false;
};

using Tab = Vantor::UIEvent::FooterSelectType;

TEST(FooterBar, EachTabRequestsItsSequenceAndLogsItsName) {
  struct Case {
    Tab tab;
    const char* request;
    const char* line;
  };
  const Case cases[] = {
      {Tab::Deck, "Deck,None,False", "Deckが選択されました"},
      {Tab::Single, "Single,None,False", "Singleが選択されました"},
      {Tab::Multi, "Multi,None,False", "Multiが選択されました"},
      {Tab::Shop, "Shop,None,False", "Shopが選択されました"},
      {Tab::Other, "Menu,None,False", "Otherが選択されました"},
      // The current tab without cancel observers is not exempt.
      {Tab::Home, "Home,None,False", "Homeが選択されました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A new world for each row, so that the request read below cannot be left over from the tab
    // before.
    FooterWorld w;
    ASSERT_TRUE(w.loaded);
    EXPECT_TRUE(w.IsOn(Tab::Home));
    eng::testing::LogCapture log;
    // Home is already on, and switching it on again would change nothing. The view's event is
    // raised directly to stand for a press on the current tab.
    if (c.tab == Tab::Home)
      w.view()->m_OnSelectFooterMenu.Invoke(Tab::Home);
    else
      w.Tap(c.tab);
    EXPECT_EQ(w.Requested(), c.request);
    // Exactly one line, so a tap that is handled twice fails here even though the reserved request
    // would look the same.
    EXPECT_EQ(log.Count(c.line), 1u);
  }
}

TEST(FooterBar, ViewSetupLabelsTheTabsAndSwitchesTheCurrentOneOnQuietly) {
  FooterWorld w(FooterSelectType::Deck);
  ASSERT_TRUE(w.loaded);
  const std::pair<Tab, const char*> labels[] = {{Tab::Home, "ホーム"}, {Tab::Single, "シングル"},
                                                {Tab::Multi, "バトル"}, {Tab::Deck, "デッキ"},
                                                {Tab::Shop, "ショップ"}, {Tab::Other, "メニュー"}};
  for (const auto& [tab, label] : labels) EXPECT_EQ(w.view()->ToggleOf(tab)->Label()->text(), label);
  // None is a value of the tab type without a toggle, and the lookup answers it with null, so
  // callers must not pass it on unchecked.
  EXPECT_EQ(w.view()->ToggleOf(Tab::None), nullptr);
  EXPECT_TRUE(w.IsOn(Tab::Deck));
  EXPECT_FALSE(w.IsOn(Tab::Home));
  // Setting the toggles up must not be mistaken for a tap, which would reserve a change to the
  // screen already shown.
  EXPECT_EQ(w.Requested(), "none");

  // Moving the selection from code is just as quiet: the toggles and the stored type follow, but
  // nothing is requested.
  w.footer->Update(FooterSelectType::Shop);
  EXPECT_TRUE(w.IsOn(Tab::Shop));
  EXPECT_FALSE(w.IsOn(Tab::Deck));
  EXPECT_EQ(w.Requested(), "none");
  EXPECT_EQ(w.footer->selectType(), FooterSelectType::Shop);
}

// The strip stands on the bottom edge of what holds it (its pivot on its lower edge, no offset below it), so
// the whole strip and every tab's label lie above that edge.
TEST(FooterBar, TheStripAndItsTabLabelsLieInsideItsParent) {
  FooterWorld w;
  ASSERT_TRUE(w.loaded);
  eng::RectTransform* strip = w.view()->sceneObject().rectTransform();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->anchorMin().y, 0.0f);
  EXPECT_EQ(strip->pivot().y, 0.0f);
  EXPECT_GE(strip->anchoredPosition().y, 0.0f);
  const auto bar = strip->GetWorldCorners();
  // Corner 0 is the lower left and corner 2 the upper right. A strip without height is ruled out
  // first, since the label checks below need a real span.
  ASSERT_GT(bar[2].y, bar[0].y);
  for (Tab tab : {Tab::Home, Tab::Other}) {
    const auto label = w.view()->ToggleOf(tab)->Label()->sceneObject().rectTransform()->GetWorldCorners();
    // The small margin absorbs rounding in the world coordinates.
    EXPECT_GE(label[0].y, bar[0].y - 0.01f);
    EXPECT_LE(label[2].y, bar[2].y + 0.01f);
  }
}

TEST(FooterBar, ABlockedChangePutsTheCurrentTabBackAndRequestsNothing) {
  FooterWorld w;
  ASSERT_TRUE(w.loaded);
  // The block is placed and later lifted with the same object as its argument.
  w.sequence->GetSequenceChangeState().SetDisable(*w.invites);
  eng::testing::LogCapture log;
  w.Tap(Tab::Deck);
  // The tap itself has already switched Deck on, so the footer must actively put Home back, not
  // just ignore the choice.
  EXPECT_TRUE(w.IsOn(Tab::Home));
  EXPECT_FALSE(w.IsOn(Tab::Deck));
  EXPECT_EQ(w.Requested(), "none");
  // Searches for the ending that the selection lines share, so it also catches a line written when
  // Home is switched back on.
  EXPECT_FALSE(log.Contains("が選択されました"));

  w.sequence->GetSequenceChangeState().SetEnable(*w.invites);
  w.Tap(Tab::Deck);
  EXPECT_EQ(w.Requested(), "Deck,None,False");
}

TEST(FooterBar, CancelObserverTakesTheCurrentTabWhileEnabled) {
  FooterWorld w;
  ASSERT_TRUE(w.loaded);
  eng::SceneObject& screen = eng::CreateObject("Screen");
  auto& observer = screen.AddComponent<Vantor::FooterCancelObserver>();
  int cancels = 0;
  observer.m_OnPressCancel.AddListener([&cancels] { ++cancels; });
  // Adding the component is enough to register it. The observer finds the footer from an object
  // outside it, before a frame has run.
  EXPECT_EQ(w.footer->cancelCallbackCount(), 1);

  // While an observer is registered, pressing the current tab calls it instead of reserving a
  // change to the same screen.
  w.view()->m_OnSelectFooterMenu.Invoke(Tab::Home);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(w.Requested(), "none");
  // Another tab is an ordinary change.
  w.Tap(Tab::Shop);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(w.Requested(), "Shop,None,False");

  observer.SetEnabled(false);
  EXPECT_EQ(w.footer->cancelCallbackCount(), 0);
  // With the observer disabled the same press is an ordinary request again, and it replaces the
  // Shop change reserved before.
  w.view()->m_OnSelectFooterMenu.Invoke(Tab::Home);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(w.Requested(), "Home,None,False");

  observer.SetEnabled(true);
  EXPECT_EQ(w.footer->cancelCallbackCount(), 1);
  eng::Destroy(screen);
  // Destruction takes effect by the end of a frame, so the count is read after one. A callback
  // left behind would point to an object that is gone.
  w.host.Frame();
  EXPECT_EQ(w.footer->cancelCallbackCount(), 0);
}

TEST(FooterBar, AnObserverRegistersOnceAndCallbacksRunInRegistrationOrder) {
  FooterWorld w;
  ASSERT_TRUE(w.loaded);
  auto& first = eng::CreateObject("First").AddComponent<Vantor::FooterCancelObserver>();
  auto& second = eng::CreateObject("Second").AddComponent<Vantor::FooterCancelObserver>();
  std::vector<std::string> order;
  first.m_OnPressCancel.AddListener([&order] { order.push_back("first"); });
  second.m_OnPressCancel.AddListener([&order] { order.push_back("second"); });
  // A second registration of an observer is ignored, whatever its callback.
  w.footer->AddCancelCallback(first, [&order] { order.push_back("duplicate"); });
  EXPECT_EQ(w.footer->cancelCallbackCount(), 2);
  w.view()->m_OnSelectFooterMenu.Invoke(Tab::Home);
  // Also shows that the duplicate callback was neither added nor put in place of the first one.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  w.footer->RemoveCancelCallback(first);
  // Removing an observer that is no longer registered does nothing: the count goes from 2 to 1 and
  // stays there.
  w.footer->RemoveCancelCallback(first);
  EXPECT_EQ(w.footer->cancelCallbackCount(), 1);
}

TEST(FooterBar, InvitationBadgeFollowsTheManagerOnceLoaded) {
  // The plain world is used because this test has to act before the footer has loaded, which
  // FooterWorld would already have done.
  BarsWorld w;
  Vantor::FooterPresenter* footer = w.MakeFooter(FooterSelectType::Home);
  w.invites->hasInvite = true;
  // Before the load: nothing to show, nothing breaks.
  w.vm->subscription->Notify(Vantor::SubscriptionManager::Invites{});
  ASSERT_TRUE(w.UntilSelect(*footer));
  Vantor::CommonBadgeIcon* badge = footer->view()->InviteBadge();
  EXPECT_TRUE(badge->sceneObject().activeSelf());  // the load reads the manager
  struct Step {
    bool has;
    bool shown;
  };
  for (const Step& s : {Step{false, false}, Step{true, true}, Step{false, false}}) {
    w.invites->hasInvite = s.has;
    // Changing the manager alone must not move the badge. In the first step it is still on from
    // the load although the flag is now false, and it goes off only with the event.
    EXPECT_NE(badge->sceneObject().activeSelf(), s.shown);
    // The event carries empty content, so the badge can only get its state by asking the manager.
    w.vm->subscription->Notify(Vantor::SubscriptionManager::Invites{});
    EXPECT_EQ(badge->sceneObject().activeSelf(), s.shown);
  }
}

}  // namespace
