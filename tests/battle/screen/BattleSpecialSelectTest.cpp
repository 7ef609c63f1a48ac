/*
 * Tests the dialog in which a special is picked from an offered list before the battle. The HUD
 * creates it from a list of ids, the carousel scrolls to the player's own special, and whichever
 * cell is centred or tapped becomes the selection that a decide sends. SelectWorld prepares the
 * opponent and the own special first, because the dialog reads them when it opens. Since scrolling
 * takes time, tests call Settle before they rely on a position or selection. The view is also run
 * without its presenter to record its raw events, and a final test measures the layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/flow/BattleRequests.h"
#include "battle/screen/DialogChecks.h"
#include "battle/screen/SpecialWorld.h"
#include "battle/screen/dialogs/BattleSpecialSelectPresenter.h"
#include "assets/PathUtility.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/kits/scroll/Scroller.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor::Tests {
namespace special_select_test {

// Provides an opponent with icon, title and two orgs, and Blast as the own special. Tests that
// need another state overwrite it before calling Open.
struct SelectWorld : SpecialWorld {
  SelectWorld() {
    EXPECT_NE(OpenHud(), nullptr);
    // This is a copy, so the changes take effect only when UpdateRoomPlayer writes it back.
    Player room = data.opponentBattleData.roomPlayer();
    room.IconId = 1;
    room.TitleId = 5;
    room.Orgs = std::vector<int32_t>{2, 3};
    data.opponentBattleData.UpdateRoomPlayer(room);
    SetSpecial(false, kBlastId, true);
  }

  // The order of the ids is the order of the cells, so an entry's index in this list is also its
  // scroll position. Returns null if the window does not open.
  BattleSpecialSelectPresenter* Open(std::vector<int32_t> ids) {
    hud().CreateSpecialSelectPresenter(ids);
    NodeRef<BattleSpecialSelectPresenter> held = hud().specialSelectPresenter;
    if (!UntilOpen(held)) return nullptr;
    return held.get();
  }
  kit::scroll::Scroller& Scroller(BattleSpecialSelectPresenter& dialog) {
    return *dialog.view()->battleSpecialSelectScrollView()->scroller();
  }
  // The shown cell of an entry.
  static BattleSpecialSelectScrollItem* CellOf(BattleSpecialSelectView& view, int index) {
    // A cell can exist without being shown, so visibility is tested along with the index. The
    // result is null for entries too far from the centre to have a shown cell, and callers assert
    // it.
    for (auto* c : view.battleSpecialSelectScrollView()->cells())
      if (c->IsVisible() && c->Index() == index) return dynamic_cast<BattleSpecialSelectScrollItem*>(c);
    return nullptr;
  }
  // Lets a 0.2 s scroll finish.
  void Settle() { host.Seconds(0.3); }
  // Looks only at requests still in the queue, so it belongs right after the frame of the decide;
  // later checks count log lines instead.
  std::vector<int32_t> SentSelections() const {
    std::vector<int32_t> ids;
    for (size_t i = 0; i < messages->requestMessageQueue.size(); ++i) {
      EXPECT_EQ(SentIds()[i], MessageHandlerID::SpecialSelect);
      ids.push_back(SentBody<RequestSpecialSelect>(i).Id);
    }
    return ids;
  }
};

TEST(BattleSpecialSelectTest, OpeningScrollsToTheOwnSpecialAndShowsTheOpponent) {
  SelectWorld w;
  // Blast, the own special, is last in the offer, so the carousel has to travel from position 0 to
  // position 2.
  BattleSpecialSelectPresenter* dialog = w.Open({kFlareSpecialId, kRallyId, kBlastId});
  ASSERT_NE(dialog, nullptr);
  BattleSpecialSelectView& view = *dialog->view();
  ASSERT_EQ(dialog->viewModel.specialList.size(), 3u);
  EXPECT_EQ(dialog->viewModel.specialList[2].m_special_id, kBlastId);
  EXPECT_EQ(dialog->viewModel.specialList[2].id, 0);
  EXPECT_EQ(dialog->viewModel.specialId, kBlastId);

  // The scroll takes 0.2 s from the load (the window's opening runs meanwhile); the cells passed on the
  // way choose nothing that stays.
  EXPECT_GT(w.Scroller(*dialog).Position(), 0.0f);
  // A position strictly between 0 and 2 shows that the scroll is under way and has not jumped
  // straight to its goal.
  EXPECT_LT(w.Scroller(*dialog).Position(), 2.0f);
  w.Settle();
  EXPECT_FLOAT_EQ(w.Scroller(*dialog).Position(), 2.0f);
  EXPECT_EQ(dialog->selectSpecial, kBlastId);
  EXPECT_EQ(view.specialName()->text(), "Blast");
  EXPECT_EQ(view.specialDescription()->text(), "Hits all. [turn 0]") << "the turn text even for turn 0";
  ASSERT_NE(w.CellOf(view, 2), nullptr);
  EXPECT_TRUE(w.CellOf(view, 2)->isCenter());
  EXPECT_EQ(w.CellOf(view, 2)->bannerPrefab()->path(), "interface/prefab/itemiconsp0013");

  EXPECT_EQ(view.opponentName()->text(), "Rival");
  EXPECT_TRUE(view.iconAnchor()->sceneObject().activeSelf());
  // The names come from the opponent set up in SelectWorld: icon id 1 leads to usericon40 and
  // title id 5 to itemtitlename8, so the ids are looked up and not put into the path directly.
  EXPECT_EQ(view.iconPrefab().path(), "character/icon/prefab/usericon40");
  EXPECT_TRUE(view.titleAnchor->sceneObject().activeSelf());
  EXPECT_EQ(view.title().path(), "interface/prefab/itemtitlename8");
  // The opponent's two orgs, 2 and 3, fill the first two places and the unused third one is NONE.
  EXPECT_EQ(dialog->viewModel.deckOrg, DeckOrgData(Org::REZA_ZUVAV, Org::RAZEVUR, Org::NONE));
  EXPECT_EQ(view.minionNumText()->text(), "0") << "no counts from the server yet";
  EXPECT_TRUE(view.opponentAnchor()->activeSelf());
  EXPECT_FALSE(view.stageRuleView()->sceneObject().activeSelf());
}

TEST(BattleSpecialSelectTest, TheCarouselsFirstCentringIsSilentAndPassingCellsAreReported) {
  SelectWorld w;
  // The view is built from its prefab without the dialog, so no presenter reacts to the events and
  // the lists below hold exactly what the view reports.
  auto& registry = w.host.engine().Service<eng::PrefabRegistry>();
  std::shared_ptr<eng::Prefab> asset = registry.Get(PathUtility::GetUIPrefabPath(BattleSpecialSelectView::kViewAsset));
  ASSERT_NE(asset, nullptr);
  auto* view = eng::Instantiate(*asset).GetComponent<BattleSpecialSelectView>();
  ASSERT_NE(view, nullptr);
  std::vector<int32_t> actives, presses;
  // Listeners are attached before Setup, otherwise an event raised by the first centring would be
  // missed and its silence would prove nothing.
  view->onActiveSpecialIcon().AddListener([&](int32_t id) { actives.push_back(id); });
  view->onPressSpecialIcon().AddListener([&](int32_t id) { presses.push_back(id); });
  BattleSpecialSelectViewModel model;
  for (int32_t id : {kFlareSpecialId, kRallyId, kBlastId}) model.specialList.push_back(PlayerData::TSpecial{0, id});
  model.specialId = kBlastId;
  view->Setup(model, nullptr);
  w.Settle();
  // The carousel starts on Flare at index 0, passes Rally at 1 and stops on Blast at 2, so two
  // reports are expected and none for Flare.
  EXPECT_EQ(actives, (std::vector<int32_t>{kRallyId, kBlastId})) << "the first cell, centred at set-up, is silent";

  // A tap scrolls its cell to the centre and is reported at once; the centring follows.
  ASSERT_NE(SelectWorld::CellOf(*view, 0), nullptr);
  SelectWorld::CellOf(*view, 0)->OnPressedCell();
  EXPECT_EQ(presses, (std::vector<int32_t>{kFlareSpecialId}));
  w.Settle();
  EXPECT_FLOAT_EQ(view->battleSpecialSelectScrollView()->scroller()->Position(), 0.0f);
  // The way back from 2 to 0 passes Rally again and ends on Flare, which adds two reports to the
  // first two. Flare is reported this time because it was reached by scrolling.
  EXPECT_EQ(actives, (std::vector<int32_t>{kRallyId, kBlastId, kRallyId, kFlareSpecialId}));
}

TEST(BattleSpecialSelectTest, ScrollingOrTappingChoosesASpecialAndDecideSendsItOnce) {
  SelectWorld w;
  // Flare is first in the offer, so the dialog opens at position 0 and the later selections can
  // only come from the scroll and the tap.
  w.SetSpecial(false, kFlareSpecialId, true);
  BattleSpecialSelectPresenter* dialog = w.Open({kFlareSpecialId, kBlastId, kRallyId});
  ASSERT_NE(dialog, nullptr);
  NodeRef<BattleSpecialSelectPresenter> held(dialog);
  BattleSpecialSelectView& view = *dialog->view();
  w.Settle();
  EXPECT_EQ(dialog->selectSpecial, kFlareSpecialId);
  EXPECT_EQ(view.specialDescription()->text(), "Burns a foe. [turn 3]");

  w.Scroller(*dialog).ScrollTo(1, 0.1f);
  w.Settle();
  EXPECT_EQ(dialog->selectSpecial, kBlastId) << "no tap needed";
  EXPECT_EQ(view.specialName()->text(), "Blast");

  ASSERT_NE(w.CellOf(view, 2), nullptr);
  // The selection is checked before Settle: a tap chooses at once and does not wait for its cell
  // to reach the centre.
  w.CellOf(view, 2)->OnPressedCell();
  EXPECT_EQ(dialog->selectSpecial, kRallyId);
  EXPECT_EQ(view.specialName()->text(), "Rally");
  w.Settle();

  int closes = 0;
  dialog->onClose().AddListener([&](const UIAnswerPtr&) { ++closes; });
  view.OnPressDecide();
  w.host.Frame();
  EXPECT_EQ(w.SentSelections(), (std::vector<int32_t>{kRallyId}));
  EXPECT_EQ(closes, 1) << "the close event the battle flow listens to";
  // The view still exists while the dialog closes, so a second press can reach it. The log is
  // counted after three more frames, when the queue may already have been emptied.
  view.OnPressDecide();
  w.host.Frames(3);
  EXPECT_EQ(w.host.log().Count("Message Send Start : SpecialSelect"), 1u) << "a press while closing sends nothing";
  EXPECT_TRUE(w.host.RunUntil([&] { return !held; }, 60));
}

TEST(BattleSpecialSelectTest, AnEmptyOfferSendsTheOwnSpecial) {
  SelectWorld w;
  // With nothing to centre, no cell ever sets a selection, so the decide has to fall back to the
  // own special, Blast.
  BattleSpecialSelectPresenter* dialog = w.Open({});
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->view()->battleSpecialSelectScrollView()->cells().empty() ||
              w.CellOf(*dialog->view(), 0) == nullptr);
  dialog->view()->OnPressDecide();
  w.host.Frame();
  EXPECT_EQ(w.SentSelections(), (std::vector<int32_t>{kBlastId}));
}

TEST(BattleSpecialSelectTest, ASpecialWithoutAMasterRecordShowsNothingAndCannotBeDecided) {
  SelectWorld w;
  // The unknown special is both the own one and the first entry, so the dialog opens on it and
  // shows the blocked state without any scrolling.
  w.SetSpecial(false, kUnknownSpecialId, true);
  BattleSpecialSelectPresenter* dialog = w.Open({kUnknownSpecialId, kFlareSpecialId});
  ASSERT_NE(dialog, nullptr);
  BattleSpecialSelectView& view = *dialog->view();
  w.Settle();
  EXPECT_EQ(view.specialName()->text(), "");
  EXPECT_EQ(view.specialDescription()->text(), "");
  ASSERT_NE(view.decideButton(), nullptr);
  EXPECT_FALSE(view.decideButton()->Button()->interactable());
  ASSERT_NE(w.CellOf(view, 0), nullptr);
  EXPECT_FALSE(w.CellOf(view, 0)->m_Anchor->sceneObject().activeSelf()) << "no icon to show";
  // Pressing the handler directly skips the disabled button, so the presenter must refuse by
  // itself: no request and no close.
  view.OnPressDecide();
  w.host.Frames(2);
  EXPECT_EQ(w.host.log().Count("Message Send Start : SpecialSelect"), 0u);
  EXPECT_FALSE(dialog->HasUIFlag(UIPresenterFlag::Close));

  // Tapping a known special enables the button immediately, so the blocked state belongs to the
  // selection and not to the dialog.
  w.CellOf(view, 1)->OnPressedCell();
  EXPECT_TRUE(view.decideButton()->Button()->interactable());
  view.OnPressDecide();
  w.host.Frame();
  EXPECT_EQ(w.SentSelections(), (std::vector<int32_t>{kFlareSpecialId}));
}

TEST(BattleSpecialSelectTest, StoryBattlesShowTheStageRulesInsteadOfTheOpponent) {
  struct Case {
    BattleConstDefines::BattleType type;
    bool rules;
  };
  for (const Case& c : {Case{BattleConstDefines::BattleType::Story, true}, Case{BattleConstDefines::BattleType::Free, false},
                        Case{BattleConstDefines::BattleType::Rank, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    SelectWorld w;
    // The battle type has to be set before Open, since the dialog decides between stage rules and
    // opponent while it is being set up.
    w.SetBattleType(c.type);
    BattleSpecialSelectPresenter* dialog = w.Open({kFlareSpecialId});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ruleViewModel.has_value(), c.rules);
    EXPECT_EQ(dialog->view()->stageRuleView()->sceneObject().activeSelf(), c.rules);
    EXPECT_EQ(dialog->view()->opponentAnchor()->activeSelf(), !c.rules);
  }
}

TEST(BattleSpecialSelectTest, TheOpponentsNameIsShownAsWrittenAndMissingPicturesAreHidden) {
  SelectWorld w;
  Player room = w.data.opponentBattleData.roomPlayer();
  room.Name = "<color=red>Rival</color>";
  room.IconId = 77;  // no such icon
  room.TitleId = 0;
  w.data.opponentBattleData.UpdateRoomPlayer(room);
  BattleSpecialSelectPresenter* dialog = w.Open({kFlareSpecialId});
  ASSERT_NE(dialog, nullptr);
  BattleSpecialSelectView& view = *dialog->view();
  EXPECT_EQ(dialog->viewModel.opponentName, "<color=red>Rival</color>");
  // The view model keeps the name unchanged. A text that interprets tags must not receive the raw
  // tag, or the name would be drawn in red; a plain text shows the characters as they are.
  if (view.opponentName()->supportRichText())
    EXPECT_EQ(view.opponentName()->text().find("<color"), std::string::npos);
  else
    EXPECT_EQ(view.opponentName()->text(), "<color=red>Rival</color>");
  // The unknown icon id resolves to asset id 0, and its anchor is hidden. The title with id 0 is
  // hidden in the same way.
  EXPECT_EQ(dialog->viewModel.iconAssetId, 0);
  EXPECT_FALSE(view.iconAnchor()->sceneObject().activeSelf());
  EXPECT_FALSE(view.titleAnchor->sceneObject().activeSelf());
}

}  // namespace special_select_test
}  // namespace Vantor::Tests

namespace Vantor::Tests::special_select_test {

// The choice before the battle tells what it asks and what the button does; the chosen special's name and
// text are light on the dark ground; the parts stack inside the canvas without covering one another.
TEST(BattleSpecialSelectTest, TheChoiceReadsInsideTheCanvas) {
  SelectWorld w;
  // The phrases are registered before the dialog opens, so its captions can be resolved; any
  // caption left without one is listed by UnresolvedCaptions below.
  dialog_checks::UsePhrases({{"Battle_SpecialSelectTitle", "Choose your special"},
                             {"Common_Decide", "OK"},
                             {"Battle_PagerPrev", "<"},
                             {"Battle_PagerNext", ">"},
                             {"Card_Type_Minion", "Minion"},
                             {"Card_Type_Spell", "Spell"},
                             {"Card_Type_Relic", "Relic"}});
  BattleSpecialSelectPresenter* dialog = w.Open({kFlareSpecialId, kRallyId, kBlastId});
  ASSERT_NE(dialog, nullptr);
  w.Settle();
  BattleSpecialSelectView& view = *dialog->view();
  const eng::SceneObject& root = view.sceneObject();
  const eng::Rect canvas = dialog_checks::RectOf(root);
  ASSERT_FLOAT_EQ(canvas.width, 720);
  EXPECT_EQ(dialog_checks::UnresolvedCaptions(root), std::vector<std::string>{});
  const eng::Color ground = root.transform().Find("BackGround")->sceneObject().GetComponent<eng::ui::Image>()->color();
  for (const eng::ui::Text* text : {view.specialName(), view.specialDescription()})
    EXPECT_EQ(legibility::Problems(*text, ground), "");
  const auto* decide = root.transform().Find("DecideButton")->sceneObject().GetComponent<CommonButtonViewItem>();
  EXPECT_EQ(dialog_checks::ButtonProblems(*decide, "OK"), "");
  // The order matters: OpponentAnchor must stay at index 1, because the overlap checks below pick
  // it out by that index.
  std::vector<const eng::SceneObject*> parts;
  for (const char* name : {"Title", "OpponentAnchor", "SpecialName", "SpecialDescription", "SpecialScrollView",
                           "DecideButton", "MenuPrevArea", "MenuNextArea"}) {
    const eng::Transform* part = root.transform().Find(name);
    ASSERT_NE(part, nullptr) << name;
    parts.push_back(&part->sceneObject());
    EXPECT_EQ(dialog_checks::OutsideCanvas(part->sceneObject(), canvas), std::vector<std::string>{}) << name;
  }
  // The opponent's block reaches beyond its own rect: its parts' reach is what must stay clear.
  for (size_t i = 0; i < parts.size(); ++i)
    for (const eng::ui::Graphic* g : i == 1 ? std::vector<eng::ui::Graphic*>{} : parts[1]->GetComponentsInChildren<eng::ui::Graphic>())
      EXPECT_FALSE(legibility::Overlap(dialog_checks::RectOf(g->sceneObject()), dialog_checks::RectOf(*parts[i])))
          << g->sceneObject().name() << " over " << parts[i]->name();
  // The opponent's block has been checked through its graphics, so it is removed before the plain
  // comparison of rects. The seven parts left are compared once per pair, 21 pairs in all.
  parts.erase(parts.begin() + 1);
  for (size_t i = 0; i < parts.size(); ++i)
    for (size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_FALSE(legibility::Overlap(dialog_checks::RectOf(*parts[i]), dialog_checks::RectOf(*parts[j])))
          << parts[i]->name() << " over " << parts[j]->name();
}

}  // namespace Vantor::Tests::special_select_test
