#pragma once
// The roulette of gacha 5 (roulette 7, paid with 2 tickets of item 4001) with one prize per sector: prize
// 70 + sort, asset id = sort, named "prize<sort>"; over the pack world (shop screens and stand-in templates).

#include <memory>
#include <string>

#include "features/shop/PackWorld.h"
#include "features/shop/roulette/ShopRouletteObjectController.h"
#include "features/shop/roulette/ShopRoulettePresenter.h"
#include "features/shop/roulette/ShopRouletteViewModel.h"
#include "platform/engine/core/Transform.h"

namespace roulette_test {

constexpr int32_t kGacha = 5;
constexpr int32_t kRoulette = 7;
constexpr int32_t kPrice = 2;

inline int32_t PrizeId(int32_t sort) { return 70 + sort; }

inline std::shared_ptr<MasterData::MRouletteItem> Prize(int32_t id, int32_t rouletteId, int32_t sort) {
  auto row = std::make_shared<MasterData::MRouletteItem>();
  row->id = id;
  row->roulette_id = rouletteId;
  row->sort = sort;
  row->asset_id = sort;
  row->name = "prize" + std::to_string(sort);
  return row;
}

struct RouletteWorld : pack_test::PackWorld {
  RouletteWorld() {
    auto wheel = std::make_shared<MasterData::MRoulette>();
    wheel->id = kRoulette;
    wheel->gacha_id = kGacha;
    wheel->name = "ルーレット";
    wheel->consumption_id = pack_test::kTicket;
    wheel->consumption_num = kPrice;
    roulettes = {wheel};
    for (int32_t sort = 1; sort <= 8; ++sort) rouletteItems.push_back(Prize(PrizeId(sort), kRoulette, sort));
  }

  // A wheel controller spinning for the drawn prize, under the sequence manager.
  Vantor::NodeRef<Vantor::ShopRouletteObjectController> Wheel(int32_t drawn) {
    auto model = Vantor::ShopRouletteViewModel::Build(kGacha, drawn);
    return Vantor::MakeNode<Vantor::ShopRouletteObjectController>(*manager, manager->refTransform(), model);
  }
  bool UntilReady(Vantor::ShopRouletteObjectController& wheel) {
    return host.RunUntil([&] { return wheel.IsReady(); });
  }
};

inline float AngleOf(const eng::Transform& t) { return t.eulerAngles().z; }

}  // namespace roulette_test
