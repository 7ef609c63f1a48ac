/*
 * Drives the item list and the item toast inside a simulated home world and checks what they show
 * and where they lead. A test installs its own master items and player rows, opens a screen as a
 * node, runs frames until it accepts input, then presses its views directly. The fixture must have
 * data, texts and layouts in place before a screen opens, since the screen reads them while it
 * sets up. Results are read back from the view, the item cache, the requested sequence change and
 * the host log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/CacheManager.h"
#include "core/korvet/TimeData.h"
#include "sequence/SequenceBase.h"
#include "features/home/HomeScreens.h"
#include "features/home/HomeWorld.h"
#include "features/home/ItemListPresenter.h"
#include "features/home/ItemToastPresenter.h"
#include "features/home/RewardUtility.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"

namespace item_screens_test {

using Vantor::ItemListPresenter;
using Vantor::ItemToastPresenter;
using Vantor::SequenceType;
using Vantor::UIPresenterState;

// One fixed moment for the clock and for the event built in the story test, so both agree on what
// "now" is.
constexpr int64_t kItemNow = 1700000000;

// Name and button text are derived from the id, so id 4 gives "item4" and "go4" and an expected
// row can be read straight off the ids. `shown` is the list flag: 1 lets the item into the list, 0
// keeps it out even when owned.
std::shared_ptr<MasterData::MItem> ShowItem(int32_t id, int32_t sort, int32_t shown, const char* redirect = "Shop") {
  auto item = std::make_shared<MasterData::MItem>();
  item->id = id;
  item->name = "item" + std::to_string(id);
  item->sort = sort;
  item->is_show_item_list = shown;
  item->redirect = redirect;
  item->button_text = "go" + std::to_string(id);
  return item;
}

// Home world with a frozen clock, the home layouts registered and item data that a test can swap.
struct ItemWorld : home_test::HomeWorld {
  ItemWorld() {
    Vantor::TimeData::SetTimestamp(kItemNow);
    Vantor::RegisterHomeLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    // Assigning replaces the whole text table. The first format takes the item name and the owned
    // number, so item 4 with 3 owned reads "item4 x3".
    texts->texts = {{"Common_ItemNameNum", "{0} x{1}"}, {"Common_ItemNotHave", "なし"}};
  }
  // The clock is set through a static call, so it has to be reset here or the frozen time would
  // carry over into later tests.
  ~ItemWorld() { Vantor::TimeData::ResetClock(); }

  // Copies the current master set and swaps only the item list, so the other master tables stay as
  // the home world made them. The player data set is built from nothing, so earlier player rows
  // are gone after this call. Both sets get their `Setup()` only once their rows are in, and
  // before the managers receive them. Call it before a screen is opened.
  void SetItems(std::vector<std::shared_ptr<MasterData::MItem>> items, std::vector<PlayerData::TItem> owned) {
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    set->m_item_list = std::move(items);
    set->Setup();
    master = set;
    Vantor::MasterDataManager::SetMasterDataSet(set);
    auto player = std::make_shared<PlayerData::PlayerDataSet>();
    // The list starts without a value, so it has to be created before rows can be pushed. With no
    // owned rows it is an empty list rather than a missing one.
    player->t_item_list.emplace();
    for (const auto& row : owned) player->t_item_list->push_back(std::make_shared<PlayerData::TItem>(row));
    player->Setup();
    Vantor::PlayerDataManager::SetPlayerDataSet(player);
  }
  // Runs frames until the presenter reaches SELECT, the state in which tests press its views. A
  // timeout gives nullptr, which is why callers wrap the result in ASSERT_NE before using it.
  template <class P>
  P* UntilSelect(const Vantor::NodeRef<P>& p) {
    // The node is tested for null inside the predicate, so a presenter that goes away while frames
    // run counts as not ready instead of being dereferenced.
    if (!host.RunUntil([&] { return p.get() && p->uiState() == UIPresenterState::SELECT; })) return nullptr;
    return p.get();
  }
  // Keeps the node in `list` so that a test can reach the view afterwards, and returns nullptr
  // when the screen never becomes ready.
  ItemListPresenter* OpenList() {
    list = Vantor::MakeNode<ItemListPresenter>(*ui, nullptr, Vantor::UISetting{});
    list->Setup();
    return UntilSelect(list);
  }
  // The shown rows: name line and button text.
  std::vector<std::pair<std::string, std::string>> Rows() const {
    std::vector<std::pair<std::string, std::string>> out;
    // Null and inactive entries are skipped, so only rows a player would see are compared.
    for (const auto& item : list->view()->m_ScrollView->items())
      if (item && item->sceneObject().activeSelf())
        out.emplace_back(item->m_ItemName->text(), item->m_ChangeSequence->text());
    return out;
  }

  Vantor::NodeRef<ItemListPresenter> list;
};

TEST(RewardUtility, OnlyTheKindsWithALabelAreLookedUp) {
  ItemWorld w;
  // Replaces the constructor's two texts. Types 2 to 7 have a label here; 1, 8, 0 and 99 must come
  // back as an empty string.
  w.texts->texts = {{"Common_ItemCard", "カード"},     {"Common_ItemIcon", "アイコン"}, {"Common_ItemSleeve", "スリーブ"},
                    {"Common_ItemSpecial", "特別"},    {"Common_ItemTitle", "称号"},   {"Common_ItemAvatar", "アバター"}};
  const std::vector<std::pair<int, std::string>> cases = {
      {2, "カード"}, {3, "アイコン"}, {4, "スリーブ"}, {5, "特別"}, {6, "称号"}, {7, "アバター"},
      {1, ""},       {8, ""},         {0, ""},         {99, ""}};
  for (const auto& [type, expected] : cases) EXPECT_EQ(Vantor::RewardUtility::GetTypeName(type), expected) << type;
}

TEST(ItemListPresenter, ListsOwnedShownItemsInStableSortOrder) {
  ItemWorld w;
  // 4 and 2 share a sort and keep their master order; 3 is owned but not shown; 5 is shown but owned 0;
  // 6 is shown and has no player row.
  w.SetItems({ShowItem(4, 2, 1), ShowItem(1, 5, 1), ShowItem(2, 2, 1), ShowItem(3, 0, 0), ShowItem(5, 1, 1),
              ShowItem(6, 1, 1)},
             {{.m_item_id = 1, .num = 7}, {.m_item_id = 2, .num = 1}, {.m_item_id = 3, .num = 9},
              {.m_item_id = 4, .num = 3}, {.m_item_id = 5, .num = 0}});
  ASSERT_NE(w.OpenList(), nullptr);
  using Row = std::pair<std::string, std::string>;
  // Items 4, 1 and 2 pass the filter with sorts 2, 5 and 2. Ascending sort gives 4, 2, 1, with 4
  // ahead of 2 because it comes first in the master list; an unstable sort could swap them.
  EXPECT_EQ(w.Rows(), (std::vector<Row>{{"item4 x3", "go4"}, {"item2 x1", "go2"}, {"item1 x7", "go1"}}));
  auto* scroll = w.list->view()->m_ScrollView.get();
  EXPECT_FALSE(scroll->noItem()->sceneObject().activeSelf());
  // Each row's icon is the item reward of its id, no amount.
  const auto& icon = scroll->items()[0]->m_RewardItem->model();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->rewardType, Vantor::RewardType::ITEM);
  EXPECT_EQ(icon->rewardId, 4);
  EXPECT_EQ(icon->num, 0);
}

TEST(ItemListPresenter, NothingToListShowsTheNoItemText) {
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<MasterData::MItem>> items;
  };
  const std::vector<Case> cases = {{"no shown item", {ShowItem(1, 0, 0)}}, {"shown but not owned", {ShowItem(2, 0, 1)}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemWorld w;
    // The player owns only item 1 in both cases. In the first, item 1 is owned but flagged as not
    // shown; in the second, item 2 is shown but has no player row. Either condition alone must
    // leave the list empty.
    w.SetItems(c.items, {{.m_item_id = 1, .num = 4}});
    ASSERT_NE(w.OpenList(), nullptr);
    auto* scroll = w.list->view()->m_ScrollView.get();
    EXPECT_TRUE(w.Rows().empty());
    EXPECT_TRUE(scroll->noItem()->sceneObject().activeSelf());
    EXPECT_EQ(scroll->noItem()->noItemText()->text(), "なし");
  }
}

TEST(ItemListPresenter, TheJumpCachesTheItemAndChangesWithTheRuleEffect) {
  struct Case {
    const char* redirect;
    std::optional<SequenceType> to;  // none: only the log line
  };
  // "shop" differs from "Shop" only in its first letter and must not match, so the comparison of
  // redirect names is case sensitive.
  const std::vector<Case> cases = {{"Shop", SequenceType::Shop}, {"Menu", SequenceType::Menu},
                                   {"shop", std::nullopt},       {"", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.redirect);
    ItemWorld w;
    w.SetItems({ShowItem(8, 0, 1, c.redirect)}, {{.m_item_id = 8, .num = 2}});
    ASSERT_NE(w.OpenList(), nullptr);
    w.list->view()->m_ScrollView->items()[0]->OnPressSequence();
    auto cache = w.vm->cache->Get<Vantor::ItemListCache>(Vantor::CacheKey::ItemList);
    // An unmatched redirect must leave no trace but the log line, which ends with the redirect
    // text itself. The item is not cached either, so a failed jump cannot leave a stale id behind.
    if (!c.to) {
      EXPECT_FALSE(w.Change());
      EXPECT_FALSE(cache);
      EXPECT_TRUE(w.host.log().Contains(std::string("シーケンス文字列が異なります:") + c.redirect));
      continue;
    }
    ASSERT_TRUE(w.Change());
    EXPECT_EQ(w.Change()->nextSequenceType, *c.to);
    EXPECT_EQ(w.Change()->screenEffectType, Vantor::ScreenEffectType::None);
    EXPECT_FALSE(w.Change()->force);
    ASSERT_TRUE(cache);
    // The cached id is that of the pressed row, 8, and not its index, 0.
    EXPECT_EQ(cache->itemId, 8);
  }
}

TEST(ItemListPresenter, AnEventWorldWithItsFirstStoryUnseenGoesToTheStory) {
  ItemWorld w;
  w.SetItems({ShowItem(8, 0, 1, "EventWorld")}, {{.m_item_id = 8, .num = 2}});
  // `SetItems` installs a new player data set, so the event is set up after it; in the other
  // order, anything the event had stored there would be lost.
  w.SetEventWithFirstStory(kItemNow);
  ASSERT_NE(w.OpenList(), nullptr);
  w.list->view()->m_ScrollView->items()[0]->OnPressSequence();
  ASSERT_TRUE(w.Change());
  EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::Story);
  // The detour to the story is a forced change, unlike the plain jumps of the previous test, which
  // leave `force` false.
  EXPECT_TRUE(w.Change()->force);
}

// Runs the toast twice in separate worlds, once left alone and once pressed. The timed run
// measures the presenter's own state time, not the clock, which stays frozen.
TEST(ItemToastPresenter, ShowsTheItemAndClosesAfterOneSecondOrOnAPress) {
  for (bool press : {false, true}) {
    SCOPED_TRACE(press ? "pressed" : "timed");
    ItemWorld w;
    auto model = std::make_shared<Vantor::ItemToastModel>();
    model->item = ShowItem(1001, 0, 0);
    model->mainText = "main";
    model->subText = "sub";
    auto toast = Vantor::MakeNode<ItemToastPresenter>(*w.ui, nullptr, Vantor::UISetting{});
    toast->Setup(model);
    ItemToastPresenter* p = w.UntilSelect(toast);
    ASSERT_NE(p, nullptr);
    Vantor::ItemToastView* view = p->view();
    EXPECT_EQ(view->m_TitleText->text(), "main");
    EXPECT_EQ(view->m_SubText->text(), "sub");
    EXPECT_EQ(view->m_ItemImage.spriteName(), Vantor::PathUtility::GetItemIconPath(1001));
    // The toast may be destroyed or only flagged by the time it is looked at, and either counts as
    // closing. The null test has to come first, since the flag is read through the node.
    auto closing = [&] { return !toast || toast->HasUIFlag(Vantor::UIPresenterFlag::Close); };
    if (press) {
      view->OnPressClose();
      // The press takes effect at once: no frame runs between it and this check.
      EXPECT_TRUE(closing());
      continue;
    }
    // The select state may not exist yet when the presenter first reports SELECT, and the loop
    // below reads through it.
    ASSERT_TRUE(w.host.RunUntil([&] { return toast && toast->selectState() != nullptr; }, 5));
    float waited = 0;
    // The cap of 120 frames ends the loop even if the toast stays open; the assertion after it
    // then fails.
    for (int frame = 0; frame < 120 && !closing(); ++frame) {
      // Only time spent in state 0 is recorded, and it is read before the frame runs, so `waited`
      // ends as the last value seen before the toast left that state. Reading in a later state
      // would pick up another timer.
      if (toast->selectState()->GetState() == 0) waited = toast->selectState()->info().time;
      w.host.Frame();
    }
    ASSERT_TRUE(closing());
    EXPECT_GT(waited, 1.0f);
    // The upper bound leaves a few frames of slack past one second, while still catching a toast
    // that lingers.
    EXPECT_LT(waited, 1.1f);
  }
}

}  // namespace item_screens_test
