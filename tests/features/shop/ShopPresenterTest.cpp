/*
 * Drives the shop menu and its card-goods sub-menu through presses and frames, and checks the
 * state each one ends up in. An accepted press only sets a flag; the menu's state machine picks it
 * up in a later frame, so the tests run frames until a state is reached before they look. From
 * Select, Left asks for another sequence, Center opens the sub-menu as a child and Right opens the
 * crystal store, and the last two lead back to Select. Action limits are tested at the press and
 * show a toast when they block. The last test covers the sequence that owns the menu and hands it
 * the tab to start with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/korvet/CacheManager.h"
#include "core/korvet/TimeData.h"
#include "features/home/HomeWorld.h"
#include "features/shop/ShopPresenter.h"
#include "features/shop/ShopScreens.h"
#include "features/shop/ShopSelectProductTypePresenter.h"
#include "features/shop/ShopSequence.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "ui/animation/HomeSelectAnimation.h"

namespace {

using home_test::HomeUIController;
using Vantor::ActionLimitType;
using Vantor::SequenceType;
using Vantor::ShopFlag;
using Vantor::ShopPresenter;
using Vantor::ShopProductType;
using Vantor::ShopType;
using Vantor::UIType;
using ShopState = ShopPresenter::State;
using CardMenu = Vantor::ShopSelectCardProductTypePresenter;

constexpr int64_t kNow = 1700000000;

// The two texts appear in different places, which the tests use to tell them apart: ui_text on the
// greyed button, toast_text in the toast after a blocked press. The id is one above the type's
// value, so a type of value 0 still gets a nonzero id.
std::shared_ptr<MasterData::MActionLimit> ShopLimit(ActionLimitType type, int64_t start, int64_t end) {
  auto row = std::make_shared<MasterData::MActionLimit>();
  row->id = static_cast<int32_t>(type) + 1;
  row->ui_type = static_cast<int32_t>(type);
  row->ui_text = "準備中";
  row->toast_text = "閉鎖中";
  row->start_at = start;
  row->end_at = end;
  return row;
}

// The real shop menu over its templates; the sub-menu is made by the factory, other screens are stand-ins.
struct ShopWorld : home_test::HomeWorld {
  ShopWorld() {
    Vantor::TimeData::SetTimestamp(kNow);
    Vantor::RegisterShopScreens();
    Vantor::RegisterShopLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    // Toast titles are looked up by these keys, one per gate, while the text below the title comes
    // from the limit row.
    texts->texts = {{"ActionLimit_ShopCard", "カード制限"}, {"ActionLimit_ShopOneTime", "ワンタイム制限"},
                    {"ActionLimit_ShopPack", "パック制限"}, {"Shop_HomeTitle", "ショップ"}};
  }
  ~ShopWorld() { Vantor::TimeData::ResetClock(); }

  // May be called before or after Open(), with different effect: buttons are greyed from the
  // limits found at set-up, while a press reads the limits in force at that moment.
  void SetLimits(std::vector<std::shared_ptr<MasterData::MActionLimit>> rows) {
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    set->m_action_limit_list = std::move(rows);
    set->Setup();
    master = set;
    Vantor::MasterDataManager::SetMasterDataSet(set);
  }
  // Only starts the menu. Its view and select state come some frames later, so callers wait with
  // Until() before pressing. A second call replaces the menu held in `shop`.
  ShopPresenter& Open(ShopType tab = ShopType::None) {
    shop = Vantor::MakeNode<ShopPresenter>(*ui, nullptr, Vantor::UISetting{});
    shop->Setup(tab);
    return *shop;
  }
  bool Until(ShopState s) {
    return host.RunUntil([&] { return In(s); });
  }
  // The select state does not exist right after Open(), so a menu still being set up counts as
  // being in no state.
  bool In(ShopState s) const {
    ShopPresenter* p = shop.get();
    return p && p->selectState() && p->selectState()->IsState(static_cast<int>(s));
  }
  // The shop menu with its card-goods sub-menu in its select phase; null when it did not get there.
  CardMenu* OpenCardMenu() {
    Open();
    if (!Until(ShopState::Select)) return nullptr;
    shop->OnPressShopSelectButton(ShopType::Center);
    if (!Until(ShopState::Center)) return nullptr;
    CardMenu* menu = Menu();
    // The shop reaching Center does not mean the sub-menu is ready for presses; its own select
    // state may come frames later.
    if (!menu || !host.RunUntil([&] { return menu->selectState() != nullptr; })) return nullptr;
    return menu;
  }
  // Null while no sub-menu is open, since the cast passes a null pointer through. `shop` itself
  // must be set.
  CardMenu* Menu() const { return dynamic_cast<CardMenu*>(shop->shopSelectCardProductTypePresenter.get()); }
  // The animator's value is 0 for the plain menu and 2 with the centre opened.
  int SelectState() const { return shop->view()->m_Animator->GetInteger("CurrentSelectState"); }
  Vantor::ToastPresenter* Toast() const { return ui->Last<Vantor::ToastPresenter>(UIType::Toast); }

  Vantor::NodeRef<ShopPresenter> shop;
};

TEST(ShopPresenter, APressBeforeTheSelectPhaseIsDropped) {
  ShopWorld w;
  ShopPresenter& p = w.Open();
  // No frame has run since Open(), so there is no select state to take the press.
  p.OnPressShopSelectButton(ShopType::Center);
  EXPECT_EQ(p.m_ShopFlag, 0u);
  ASSERT_TRUE(w.Until(ShopState::Select));
  ASSERT_NE(p.view(), nullptr);
  EXPECT_EQ(p.view()->m_Title->text(), "ショップ");
  // Gives a press that had been kept rather than dropped the time to act.
  w.host.Frames(3);
  EXPECT_EQ(w.ui->Count(UIType::Shop_SelectCardProductType), 0);
}

TEST(ShopPresenter, CenterOpensTheSubMenuAndAPressOfTheSameFrameWaitsInSelect) {
  ShopWorld w;
  ShopPresenter& p = w.Open();
  ASSERT_TRUE(w.Until(ShopState::Select));
  p.OnPressShopSelectButton(ShopType::Center);
  // No frame runs between the two presses, so both flags are set when Select next looks. Center is
  // served first and Right stays set.
  p.OnPressShopSelectButton(ShopType::Right);
  ASSERT_TRUE(w.Until(ShopState::Center));
  EXPECT_TRUE(p.HasShopFlag(ShopFlag::OnPressRight));
  ASSERT_NE(w.Menu(), nullptr);
  EXPECT_FALSE(w.Menu()->fastAnim);
  EXPECT_EQ(w.SelectState(), 2);
  // With the sub-menu open the side buttons are locked; the centre one stays usable because it
  // closes the sub-menu again.
  EXPECT_FALSE(p.view()->m_LeftButton->Button()->interactable());
  EXPECT_FALSE(p.view()->m_RightButton->Button()->interactable());
  EXPECT_TRUE(p.view()->m_CenterButton->Button()->interactable());

  // Centre again: the back animation, the sub-menu closes, Select serves the waiting Right.
  p.OnPressShopSelectButton(ShopType::Center);
  // Right is reached without another press, by the flag kept since the first frame.
  ASSERT_TRUE(w.Until(ShopState::Right));
  EXPECT_EQ(w.SelectState(), 0);
  EXPECT_EQ(p.shopSelectCardProductTypePresenter.get(), nullptr);
  EXPECT_TRUE(p.view()->m_LeftButton->Button()->interactable());
  ASSERT_TRUE(p.crystalShopState);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(UIType::Shop_CrystalStore) != nullptr; }));

  // The crystal store closes: its state is killed and the menu is back in Select.
  HomeUIController::Answer(*w.ui->Last(UIType::Shop_CrystalStore));
  ASSERT_TRUE(w.Until(ShopState::Select));
  // The state object may outlive the return to Select by a moment, so its release is checked two
  // frames later.
  w.host.Frames(2);
  EXPECT_FALSE(p.crystalShopState);
}

TEST(ShopPresenter, TheSubMenusCancelClosesItLikeASecondCentrePress) {
  ShopWorld w;
  ShopPresenter& p = w.Open();
  ASSERT_TRUE(w.Until(ShopState::Select));
  p.OnPressShopSelectButton(ShopType::Center);
  ASSERT_TRUE(w.Until(ShopState::Center));
  CardMenu* menu = w.Menu();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(w.host.RunUntil([&] { return menu->selectState() != nullptr; }));
  // Pressed on the sub-menu, yet it is the shop that has to leave Center, which is what the next
  // wait checks.
  menu->OnPressShopProduct(ShopProductType::Cancel);
  ASSERT_TRUE(w.Until(ShopState::Select));
  EXPECT_EQ(w.SelectState(), 0);
  // Cancelling stays within the shop: no change of sequence is asked for.
  EXPECT_FALSE(w.Change());
  // Centre again opens a new one.
  p.OnPressShopSelectButton(ShopType::Center);
  ASSERT_TRUE(w.Until(ShopState::Center));
  EXPECT_EQ(w.ui->Count(UIType::Shop_SelectCardProductType), 0);  // children are not stacked
  EXPECT_NE(w.Menu(), nullptr);
}

TEST(ShopPresenter, GatesAreTestedAgainAtThePressOnTheServerClock) {
  struct Case {
    const char* what;
    int64_t start, end;
    bool blocks;
  };
  // Both ends of a limit belong to it: a start or an end equal to the current second blocks, an
  // end one second back does not.
  const std::vector<Case> cases = {
      {"ends this very second", kNow - 100, kNow, true},
      {"starts this very second", kNow, kNow + 100, true},
      {"ended a second ago", kNow - 100, kNow - 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case, so neither a toast nor a limit carries over from the one before.
    ShopWorld w;
    ShopPresenter& p = w.Open();
    ASSERT_TRUE(w.Until(ShopState::Select));
    // The limit arrives after the view was built: the button still looks open.
    w.SetLimits({ShopLimit(ActionLimitType::SHOP_CARD, c.start, c.end)});
    EXPECT_EQ(p.view()->m_CenterButton->GrayScaleGroup()->rate(), 0.0f);
    p.OnPressShopSelectButton(ShopType::Center);
    // A blocked press leaves no flag behind, so it cannot act later when the limit is over. The
    // chosen tab in shopType is recorded either way.
    EXPECT_EQ(p.HasShopFlag(ShopFlag::OnPressCenter), !c.blocks);
    EXPECT_EQ(p.shopType, ShopType::Center);
    w.host.Frames(2);
    if (!c.blocks) {
      EXPECT_TRUE(w.In(ShopState::Center));
      continue;
    }
    EXPECT_TRUE(w.In(ShopState::Select));
    ASSERT_NE(w.Toast(), nullptr);
    EXPECT_EQ(w.Toast()->data->titleText, "カード制限");
    EXPECT_EQ(w.Toast()->data->subText, "閉鎖中");
  }
}

// The crystal limit belongs to the right button, which turns grey and shows the row's ui_text. The
// left button is checked to show that other gates stay open.
TEST(ShopPresenter, ALimitInForceAtSetUpGreysItsButton) {
  ShopWorld w;
  w.SetLimits({ShopLimit(ActionLimitType::SHOP_CRYSTAL, kNow - 10, kNow + 10)});
  ShopPresenter& p = w.Open();
  ASSERT_TRUE(w.Until(ShopState::Select));
  EXPECT_EQ(p.view()->m_RightButton->GrayScaleGroup()->rate(), 1.0f);
  EXPECT_EQ(p.view()->m_RightButton->Text()->text(), "準備中");
  EXPECT_EQ(p.view()->m_LeftButton->GrayScaleGroup()->rate(), 0.0f);
}

TEST(ShopPresenter, LeftChangesToTheSupplyStore) {
  ShopWorld w;
  ShopPresenter& p = w.Open();
  ASSERT_TRUE(w.Until(ShopState::Select));
  p.OnPressShopSelectButton(ShopType::Left);
  // Left has no state to wait for here; the request for a new sequence is the result.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Change().has_value(); }));
  EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::SupplyShop);
  EXPECT_EQ(w.Change()->screenEffectType, w.manager->GetSequenceChangeScreenEffectType(SequenceType::SupplyShop));
  EXPECT_FALSE(w.Change()->force);
}

// No press is made: the tab given to Setup() alone takes the menu to Center. The fast setting
// reaches both the shop's animator and the sub-menu, unlike after a press, where the sub-menu's
// fastAnim is false.
TEST(ShopPresenter, AReturnWithCenterOpensTheSubMenuFast) {
  ShopWorld w;
  ShopPresenter& p = w.Open(ShopType::Center);
  ASSERT_TRUE(w.Until(ShopState::Center));
  EXPECT_TRUE(p.view()->m_Animator->GetBool("Fast"));
  EXPECT_EQ(w.SelectState(), 2);
  ASSERT_NE(w.Menu(), nullptr);
  EXPECT_TRUE(w.Menu()->fastAnim);
  EXPECT_FALSE(p.fastAnim);  // used once
}

TEST(ShopSelectCardProductType, OneTimeWinsAFrameWithPackAndGatesToast) {
  struct Case {
    const char* what;
    std::vector<ShopProductType> presses;
    // Empty when the press must not lead to any sequence.
    std::optional<SequenceType> target;
  };
  // The two double presses come in opposite order, Pack before OneTime and OneTime before the
  // deck, so the one-time shop wins by priority and not by being first or last.
  const std::vector<Case> cases = {
      {"pack", {ShopProductType::Pack}, SequenceType::CardShop},
      {"deck", {ShopProductType::PreConstructedDeck}, SequenceType::DeckBuildShop},
      {"pack and one-time in one frame", {ShopProductType::Pack, ShopProductType::OneTime}, SequenceType::OneTimeShop},
      {"deck and one-time in one frame", {ShopProductType::OneTime, ShopProductType::PreConstructedDeck},
       SequenceType::OneTimeShop},
      {"supply has no row here", {ShopProductType::Supply}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShopWorld w;
    CardMenu* menu = w.OpenCardMenu();
    ASSERT_NE(menu, nullptr);
    // The presses follow each other without a frame between them, so the menu finds all of them at
    // once.
    for (ShopProductType type : c.presses) menu->OnPressShopProduct(type);
    w.host.Frames(3);
    if (!c.target) {
      EXPECT_FALSE(w.Change());
      continue;
    }
    ASSERT_TRUE(w.Change());
    EXPECT_EQ(w.Change()->nextSequenceType, *c.target);
    EXPECT_FALSE(w.Change()->force);
  }

  // A closed gate toasts and leaves the menu waiting.
  ShopWorld w;
  // Closes the pack gate only. The card gate on the shop's centre button is a separate limit, so
  // the sub-menu can still be opened.
  w.SetLimits({ShopLimit(ActionLimitType::SHOP_PACK, kNow - 1, kNow + 1)});
  CardMenu* menu = w.OpenCardMenu();
  ASSERT_NE(menu, nullptr);
  menu->OnPressShopProduct(ShopProductType::Pack);
  w.host.Frames(3);
  EXPECT_FALSE(w.Change());
  ASSERT_NE(w.Toast(), nullptr);
  EXPECT_EQ(w.Toast()->data->titleText, "パック制限");
}

TEST(ShopSequence, TakesTheTabOnceAndMarksSetupDoneWithTheMenu) {
  ShopWorld w;
  // Lets the factory build the shop screen, so that the cast to ShopPresenter further down finds
  // the real menu.
  w.ui->factoryTypes = {UIType::Shop};
  auto record = std::make_shared<Vantor::ShopSequenceCache>();
  record->shopType = ShopType::Center;
  // The tab travels through the cache: the record is stored under this key before the sequence is
  // made, and the sequence takes it out while being constructed. That is why the key is already
  // gone on the next check, with no frame run.
  w.vm->cache->Set(Vantor::CacheKey::SequenceChange, record);
  auto first = Vantor::MakeNode<Vantor::ShopSequence>(*w.manager, w.manager->refTransform());
  EXPECT_FALSE(w.vm->cache->ContainsKey(Vantor::CacheKey::SequenceChange));
  ASSERT_TRUE(first->cacheData);
  EXPECT_EQ(first->cacheData->shopType, ShopType::Center);
  // The menu is waited for only once the sequence is the current one.
  w.manager->SetCurrentSequence(first);
  ASSERT_TRUE(w.host.RunUntil([&] { return first->shopPresenter.get() != nullptr; }));
  auto* menu = dynamic_cast<ShopPresenter*>(first->shopPresenter.get());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->shopType, ShopType::Center);
  // The presenter exists before set-up is finished, so code that needs a ready menu has to wait
  // for the flag and not for the pointer.
  EXPECT_FALSE(first->HasSequenceFlag(Vantor::SequenceFlag::SetupDone));
  ASSERT_TRUE(w.host.RunUntil([&] { return first->HasSequenceFlag(Vantor::SequenceFlag::SetupDone); }));

  // A second shop sequence without a new record: no tab.
  auto second = Vantor::MakeNode<Vantor::ShopSequence>(*w.manager, w.manager->refTransform());
  EXPECT_FALSE(second->cacheData);
}

}  // namespace
