/*
 * Builds the battle menu's player block from its layout and checks what it shows for a given room
 * player. The fixture registers the prefabs and sprites the block needs and places one instance
 * under a holder object. A test first writes the opponent's data with Room, then calls Fill, which
 * sets the block up and runs a few frames, and then reads the widgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "battle/screen/BattleMenuPlayerDetail.h"
#include "battle/screen/DetailWorld.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/loc/LocalizedText.h"

namespace Vantor::Tests {
namespace {

// One test may build several of these worlds in turn. The prefabs go into a registry owned by the
// engine, hence the Contains checks, which keep a path from being added twice if the registry
// already knows it.
struct PlayerDetailWorld : DetailWorld {
  PlayerDetailWorld() {
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    const std::string path = "test/battleplayerdetail";
    if (!registry.Contains(path))
      registry.Add(path, [](eng::PrefabBuilder& b) {
        eng::PrefabNode root = b.Root("PlayerDetail");
        root.Rect(eng::Anchor::StretchAll);
        layouts::BuildBattleMenuPlayerDetail(root);
      });
    for (const char* prefab : {"character/icon/prefab/usericon40", "interface/prefab/itemtitlename8"}) {
      // The prefab is an empty root named after the last part of its path, so
      // "character/icon/prefab/usericon40" gives "usericon40". That is enough to count what was
      // put under an anchor. The name is captured by value because the builder can run after this
      // loop has ended.
      const std::string name = prefab;
      if (!registry.Contains(name)) registry.Add(name, [name](eng::PrefabBuilder& b) { b.Root(name.substr(name.rfind('/') + 1)); });
    }
    layouts::RegisterDeckWidgetLayouts(registry);
    for (int asset : {0, 3, 4})
      host.AddTestAsset("interface/textures/item_icon_rank_" + std::to_string(asset),
                        eng::Sprite::Create(std::make_shared<eng::Texture2D>(2, 2)));
    holder = &eng::CreateObject("Holder");
    detail = eng::Instantiate(*registry.Get(path), &holder->transform()).GetComponent<BattleMenuPlayerDetail>();
  }
  ~PlayerDetailWorld() { eng::Destroy(*holder); }

  // Rating 1520 and the two orgs are fixed, and tests below rely on them: the text "1520", and two
  // org marks shown with the third off. A change here has to be made there too.
  void Room(int32_t iconId, int32_t rankId, int32_t titleId, int32_t streak = 0, std::string name = "Rival") {
    Player room;
    room.PlayerId = kOpponentId;
    room.Name = std::move(name);
    room.IconId = iconId;
    room.RankId = rankId;
    room.TitleId = titleId;
    room.RatingPoint = 1520;
    room.Orgs = std::vector<int32_t>{1, 3};
    room.RankMatchWinStreakCount = streak;
    data.opponentBattleData.UpdateRoomPlayer(room);
  }
  // Call this after Room and SetBattleType, since Setup is handed the data as it stands at that
  // moment.
  void Fill() {
    detail->Setup(vm, data.opponentBattleData, data);
    host.Frames(3);
  }

  eng::SceneObject* holder = nullptr;
  BattleMenuPlayerDetail* detail = nullptr;
};

TEST(BattleMenuPlayerDetailTest, TheRankLabelIsTheRankIdInTwoDigitsAndRankZeroHasNone) {
  struct Case {
    int32_t rankId;
    bool label;
    const char* sprite;
  };
  // Rank 7 is padded to "07" and 12 is used as it is. Rank 99 has no label, so its sprite name is
  // not compared; the emblem must still show.
  for (const Case& c : {Case{7, true, "ui_rank_lbl_07"}, Case{12, true, "ui_rank_lbl_12"}, Case{99, false, ""}}) {
    SCOPED_TRACE(c.rankId);
    PlayerDetailWorld w;
    ASSERT_NE(w.detail, nullptr);
    w.Room(1, c.rankId, 5);
    w.Fill();
    EXPECT_EQ(w.detail->rankName().image()->sceneObject().activeSelf(), c.label);
    if (c.label) EXPECT_EQ(w.detail->rankName().spriteName(), c.sprite);
    EXPECT_TRUE(w.detail->rank().image()->sceneObject().activeSelf()) << "the emblem shows, asset 0 for an unknown rank";
    EXPECT_NE(w.detail->rank().image()->sprite(), nullptr);
  }
}

TEST(BattleMenuPlayerDetailTest, TheBlockShowsThePlayerAndHidesAMissingIconOrTitle) {
  {
    // The inner block ends this world, and destroys its holder, before the second one is built.
    PlayerDetailWorld w;
    ASSERT_NE(w.detail, nullptr);
    w.Room(1, 7, 5, 0, "<b>Rival</b>");
    // Rich text is switched on before filling, so that tags left in the name would really take
    // effect; with it off the check would prove little.
    w.detail->playerNameText->SetSupportRichText(true);
    w.Fill();
    EXPECT_EQ(w.detail->parent(), w.vm);
    EXPECT_TRUE(w.detail->avatarAnchor->sceneObject().activeSelf());
    EXPECT_EQ(w.detail->avatarAnchor->childCount(), 1);
    EXPECT_TRUE(w.detail->titleAnchor->sceneObject().activeSelf());
    EXPECT_EQ(w.detail->titleAnchor->childCount(), 1);
    EXPECT_EQ(w.detail->playerName()->text().find("<b>"), std::string::npos) << "a name's tags are not read";
    EXPECT_EQ(w.detail->battlePoint->text(), "1520");
    EXPECT_EQ(w.detail->minionNumText()->text(), "0") << "no counts from the server yet";
    EXPECT_EQ(w.detail->relicNumText()->text(), "0");
    // Two orgs light the first two marks, and the third stays off.
    EXPECT_TRUE(w.detail->orgViewItem()->m_Main->activeSelf());
    EXPECT_TRUE(w.detail->orgViewItem()->m_Sub->activeSelf());
    EXPECT_FALSE(w.detail->orgViewItem()->m_Sub2->activeSelf());
  }
  PlayerDetailWorld bare;
  // Icon id 0 and title id 0 mean none, and then the whole anchor is hidden rather than left
  // empty.
  bare.Room(0, 7, 0);
  bare.Fill();
  EXPECT_FALSE(bare.detail->avatarAnchor->sceneObject().activeSelf());
  EXPECT_FALSE(bare.detail->titleAnchor->sceneObject().activeSelf());
}

// The battle menu's counts were three bare numbers: each stands under the word of its card type, a phrase of the
// language package, apart from the others.
TEST(BattleMenuPlayerDetailTest, EachCountIsCaptionedWithItsCardType) {
  PlayerDetailWorld w;
  ASSERT_NE(w.detail, nullptr);
  w.Room(1, 7, 5);
  w.Fill();
  const std::pair<const char*, const char*> captions[] = {
      {"MinionCaption", "Card_Type_Minion"}, {"SpellCaption", "Card_Type_Spell"}, {"RelicCaption", "Card_Type_Relic"}};
  // The order must match the captions above, as both arrays are read with the same index.
  const eng::ui::Text* counts[] = {w.detail->minionNumText(), w.detail->spellNumText(), w.detail->relicNumText()};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(captions[i].first);
    const eng::Transform* node = w.detail->transform().Find(captions[i].first);
    ASSERT_NE(node, nullptr);
    const auto* text = node->sceneObject().GetComponent<eng::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->text().empty());
    const auto* phrase = node->sceneObject().GetComponent<kit::loc::LocalizedText>();
    ASSERT_NE(phrase, nullptr);
    EXPECT_EQ(phrase->phraseName(), captions[i].second);
    ASSERT_NE(counts[i], nullptr);
    const eng::Vector2 caption = node->sceneObject().rectTransform()->anchoredPosition();
    const eng::Vector2 count = counts[i]->sceneObject().rectTransform()->anchoredPosition();
    EXPECT_EQ(caption.x, count.x);  // over its own count
    // The y axis points up, so the larger value is the higher one.
    EXPECT_GT(caption.y, count.y);
  }
}

TEST(BattleMenuPlayerDetailTest, TheWinStreakShowsOnlyInARankBattle) {
  struct Case {
    BattleConstDefines::BattleType type;
    int32_t streak;
    bool shown;
  };
  // The streak needs both a rank battle and a count above zero. The second and third cases each
  // take away one of the two.
  for (const Case& c : {Case{BattleConstDefines::BattleType::Rank, 3, true}, Case{BattleConstDefines::BattleType::Free, 3, false},
                        Case{BattleConstDefines::BattleType::Rank, 0, false}}) {
    SCOPED_TRACE(c.streak);
    PlayerDetailWorld w;
    w.SetBattleType(c.type);
    w.Room(1, 7, 5, c.streak);
    w.Fill();
    eng::ui::Text* streak = w.detail->win_streak_count();
    EXPECT_EQ(streak->sceneObject().activeSelf(), c.shown);
    // A hidden streak has its text emptied as well, so no old count is left in it.
    EXPECT_EQ(streak->text(), c.shown ? "3 wins" : "");
  }
}

}  // namespace
}  // namespace Vantor::Tests
