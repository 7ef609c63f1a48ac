/*
 * Runs the gacha result screen inside a small shop world and checks what it opens, requests and
 * leaves in the cache. Tests open the screen through ResultWorld, poll until its select state is
 * 0, then press through the view as a player would. The ui fake counts opened screens, the view
 * model's cache receives the next order, and the sound node records requests, so effects are read
 * from there. Waiting has to come before a press, and the checks on dialogs poll across frames
 * because they do not appear within the press call itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "assets/ResourceManager.h"
#include "assets/SoundManager.h"
#include "core/korvet/CacheManager.h"
#include "features/shop/GachaCaches.h"
#include "features/shop/GachaResultPresenter.h"
#include "features/shop/ShopBuyPackConfirm.h"
#include "platform/engine/ui/Image.h"
#include "ui/common/StandInFrames.h"
#include "ui/presenter/UIAnswer.h"
#include "PackWorld.h"

namespace {

using namespace pack_test;
using home_test::HomeUIController;
using Vantor::CacheKey;
using Vantor::GachaResultPresenter;
using Vantor::UIType;

// The results of one draw of a collaboration pack whose notice was never seen: one rare card, and 50 tickets as the
// bonus; the pack is paid with 2 tickets.
struct ResultWorld : PackWorld {
  ResultWorld() {
    // Rows and holdings are filled in before Apply(); a later change to them needs another
    // Apply().
    auto gacha = PackGacha(1);
    gacha->is_collabo = 1;
    gachas = {gacha};
    options = {PackOption(10, 1, kTicket, 2)};
    cards = {PackCard(100, Vantor::RareType::RARE)};
    // Six tickets at 2 a pack pay for 3 packs (3 x 2 = 6), which is the amount the buy-again test
    // orders. The confirm dialog is also expected to report this 6 as its itemNum.
    holdings = {{kTicket, 6}};
    Apply();
    // One node is kept in both places: the screen plays through the view model, and the test reads
    // the recorded requests through `sound`.
    vm->soundManager = sound = Vantor::MakeNode<Vantor::SoundManager>(*vm, &vm->transform());
  }

  // Leaves the screen in `screen`, which Waiting() and Confirm() read, so it has to run before
  // either of them.
  GachaResultPresenter& Open(bool withBonus = true) {
    screen = Vantor::MakeNode<GachaResultPresenter>(*ui, nullptr, Vantor::UISetting{});
    screen->SetUiType(UIType::Shop_GachaResult);
    Vantor::GachaSpin::GachaSpinResult card;
    card.product_id = 100;
    std::optional<GachaResultPresenter::BonusItem> bonus;
    // The ticket row comes from master, so the item must already be applied. Without the bonus the
    // optional stays empty, which is different from a bonus of zero.
    if (withBonus) bonus = GachaResultPresenter::BonusItem{master->GetItem(kTicket), 50};
    screen->Setup(1, {card}, bonus);
    return *screen;
  }
  bool Waiting() {
    // The null checks let polling start before the screen has built its select state.
    return host.RunUntil([&] { return screen && screen->selectState() && screen->selectState()->IsState(0); });
  }
  Vantor::ShopBuyPackConfirmPresenter* Confirm() const {
    // Gives null both when no confirm presenter exists and when it is of another type, so the
    // result can serve directly as a poll condition.
    return dynamic_cast<Vantor::ShopBuyPackConfirmPresenter*>(screen->confirmPresenter.get());
  }
  Vantor::CardDetailViewModel Card() const {
    // Uses id 100, the product_id of the drawn card, so the press names a card that is part of the
    // result.
    return Vantor::CardDetailViewModel::Build(100, 1, Vantor::ConstDefines::CardDisplayType::Type_11, false);
  }

  Vantor::NodeRef<Vantor::SoundManager> sound;
  Vantor::NodeRef<GachaResultPresenter> screen;
};

TEST(GachaResultPresenter, TheBonusToastShowsOnceAndNotAgainAfterTheCardDetail) {
  {
    // This block ends the first world before the plain one is built, so the two never live at
    // once.
    ResultWorld w;
    GachaResultPresenter& screen = w.Open();
    ASSERT_TRUE(w.Waiting());
    EXPECT_EQ(w.ui->Count(UIType::ItemToast), 1);
    screen.view()->OnPressCard(w.Card());
    ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(UIType::Card_Detail) != nullptr; }));
    HomeUIController::Answer(*w.ui->Last(UIType::Card_Detail));
    ASSERT_TRUE(w.Waiting());
    // The extra frames give a repeated toast time to show up; checking at once could miss one
    // opened a frame late.
    w.host.Frames(3);
    EXPECT_EQ(w.ui->Count(UIType::ItemToast), 1);
  }
  ResultWorld plain;
  plain.Open(false);
  ASSERT_TRUE(plain.Waiting());
  EXPECT_EQ(plain.ui->Count(UIType::ItemToast), 0);
}

TEST(GachaResultPresenter, ABuyAgainPressAndACardPressOfOneFrameRunTheCheckFirst) {
  ResultWorld w;
  GachaResultPresenter& screen = w.Open(false);
  ASSERT_TRUE(w.Waiting());
  // The card is pressed first on purpose: the buy press still has to win, so call order within a
  // frame does not decide.
  screen.view()->OnPressCard(w.Card());
  screen.view()->OnPressBuyPack(10);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Confirm() != nullptr; }));
  w.host.Frames(3);
  EXPECT_EQ(w.ui->Count(UIType::Card_Detail), 0);
  // The card press stayed pending: the detail opens once the dialog is gone.
  w.Confirm()->Close(nullptr, false);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(UIType::Card_Detail) != nullptr; }));
  // The dialog closed with a null answer, meaning nothing was bought, so no sequence change may
  // have been asked for.
  EXPECT_FALSE(w.Requested());
}

TEST(GachaResultPresenter, BuyAgainSkipsTheCollaborationNoticeAndForcesTheNextDraw) {
  ResultWorld w;
  GachaResultPresenter& screen = w.Open(false);
  ASSERT_TRUE(w.Waiting());
  // 10 is the id of the pack's payment option; it comes back below as the order's consumeId.
  screen.view()->OnPressBuyPack(10);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Confirm() != nullptr; }));
  // The pack is a collaboration whose notice is unseen, so a system dialog here would mean the
  // notice was shown on this path.
  EXPECT_EQ(w.ui->Count(UIType::SystemDialog), 0);
  EXPECT_EQ(w.Confirm()->model.itemNum, 6);
  auto answer = std::make_shared<Vantor::UIAnswer::BuyPack>();
  answer->expansionId = 1;
  answer->num = 3;
  w.Confirm()->Close(answer, false);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }));
  EXPECT_EQ(w.Requested()->nextSequenceType, Vantor::SequenceType::Gacha);
  EXPECT_TRUE(w.Requested()->force);
  auto order = w.vm->cache->Get<Vantor::GachaCache>(CacheKey::Gacha);
  ASSERT_TRUE(order);
  EXPECT_EQ(order->gachaId, 1);
  EXPECT_EQ(order->amount, 3);
  EXPECT_EQ(order->consumeId, 10);
  // Searches the log instead of comparing it whole, so other sound requests around the fade do not
  // matter.
  EXPECT_NE(std::find(w.sound->requests.begin(), w.sound->requests.end(), "FadeOutBgm:1"), w.sound->requests.end());
}

// The drawn cards show in the screen's list under their rarity's heading, and a press on a card opens its detail.
TEST(GachaResultPresenter, TheListShowsTheDrawnCardsAndACardPressOpensItsDetail) {
  ResultWorld w;
  GachaResultPresenter& screen = w.Open(false);
  ASSERT_TRUE(w.Waiting());
  Vantor::CardListScrollView* list = screen.view()->m_CardListScrollView.get();
  ASSERT_NE(list, nullptr);
  std::vector<Vantor::CardListScrollViewItem*> shown;
  // The list pools its items, so inactive ones are skipped and the order of the rest is kept.
  for (const auto& item : list->items())
    if (item && item->sceneObject().activeSelf()) shown.push_back(item.get());
  // One drawn card makes two rows: the rarity heading with its count of 1, then the card.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->data().type, Vantor::CardListScrollViewItemDataType::Rare);
  EXPECT_EQ(shown[0]->data().num, 1);
  ASSERT_EQ(shown[1]->data().type, Vantor::CardListScrollViewItemDataType::Card);
  ASSERT_TRUE(shown[1]->data().card);
  EXPECT_EQ(shown[1]->data().card->id, 100);
  shown[1]->OnPressItem();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(UIType::Card_Detail) != nullptr; }));
}

// The pack result drew its buy-again buttons as boxes naming "ExchangeButton": made after the screen was dressed,
// each takes the common button frame once it has come.
TEST(GachaResultPresenter, TheBuyAgainButtonsTakeTheButtonFrame) {
  ResultWorld w;
  // The resource manager is installed and set up before the screen opens, so it is there when the
  // buttons ask for their frame.
  auto resources = Vantor::MakeNode<Vantor::ResourceManager>(*w.vm, &w.vm->transform());
  w.vm->resources = resources;
  resources->Setup(nullptr);
  GachaResultPresenter& screen = w.Open(false);
  ASSERT_TRUE(w.Waiting());
  eng::Transform* anchor = screen.view()->m_BuyButtonAnchor.get();
  ASSERT_NE(anchor, nullptr);
  std::vector<const eng::ui::Image*> buttons;
  ASSERT_TRUE(w.host.RunUntil([&] {
    // The list is rebuilt on each poll, so no pointer from an earlier frame is kept and no button
    // is counted twice.
    buttons.clear();
    for (const eng::ui::Image* image : anchor->sceneObject().GetComponentsInChildren<eng::ui::Image>(true))
      if (image->sceneObject().name() == "ExchangeButton") buttons.push_back(image);
    return !buttons.empty();
  }));
  for (const eng::ui::Image* image : buttons) {
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name(), Vantor::kButtonFrameSprite);
  }
}

}  // namespace
