/*
 * Checks that the home screen's roulette button opens the detail of the roulette now on sale, and
 * that home returns to its main state once the detail is closed.
 */
#include <gtest/gtest.h>

#include "features/home/HomePresenterWorld.h"
#include "features/shop/ShopScreens.h"
#include "features/shop/roulette/ShopPackStoreRouletteDetail.h"

namespace {

using home_test::PresenterWorld;
using Vantor::UIType;

TEST(HomePresenterRoulette, TheRouletteButtonOpensTheDetailOfTheOpenRoulettesGacha) {
  PresenterWorld w;
  Vantor::RegisterShopScreens();
  w.ui->factoryTypes = {UIType::RouletteDetail};
  // A copy, so that replacing the roulette list leaves the world's own master set as it is.
  auto set = std::make_shared<MasterData::MasterDataSet>(*w.master);
  auto ended = std::make_shared<MasterData::MRoulette>();
  ended->id = 1;
  ended->gacha_id = 4;
  ended->start_at = home_test::kNow - 100;
  ended->end_at = home_test::kNow - 10;
  // Copied from the ended row, so it keeps the start in the past; an end of 0 means it never ends.
  auto open = std::make_shared<MasterData::MRoulette>(*ended);
  open->id = 2;
  open->gacha_id = 9;
  open->end_at = 0;
  // The ended roulette stands first, so simply taking the first row would open id 1 and fail
  // below.
  set->m_roulette_list = std::vector<std::shared_ptr<MasterData::MRoulette>>{ended, open};
  w.Install(set);
  Vantor::HomePresenter& home = w.Open();
  ASSERT_TRUE(w.UntilMain());
  home.OnPressHomeButton(Vantor::HomeView::Type::Roulette);
  ASSERT_TRUE(w.UntilOpened(UIType::RouletteDetail));
  auto* detail = w.ui->Last<Vantor::ShopPackStoreRouletteDetailPresenter>(UIType::RouletteDetail);
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(detail->roulette);
  EXPECT_EQ(detail->roulette->id, 2);
  // Home carries on once it closes.
  home_test::HomeUIController::Answer(*detail);
  EXPECT_TRUE(w.UntilMain());
}

}  // namespace
