#pragma once
// A shop sequence stand-in (the sequence base's defaults) over real HTTP to the local API peer, with the texts of
// the gacha requests' dialogs.

#include <functional>

#include "ApiPeer.h"
#include "features/home/HomeWorld.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"

namespace shop_test {

using Vantor::UIType;

struct GachaPeerWorld : home_test::HomeWorld {
  GachaPeerWorld() {
    api.Start();
    host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
    Vantor::HttpManager::SetHostUrl(api.BaseUrl());
    texts->texts = {{"Shop_EndOfSale_Description", "販売終了"},
                    {"CardShop_BuyLimitAmountDescription", "購入上限"},
                    {"Download_GetGachaSpinDataFailed", "ガチャ失敗"},
                    {"Download_GetGachaCardListFailed", "リスト失敗"},
                    {"Common_Connection_Error_TimeOut", "時間切れ"},
                    {"Common_Close", "閉じる"}};
    sequence = StartProbe(Vantor::SequenceType::Gacha);
  }
  ~GachaPeerWorld() { api.Stop(); }

  bool RunUntil(const std::function<bool()>& done) { return RunReal(done); }
  Vantor::SystemDialogPresenter* Dialog() const { return ui->Last<Vantor::SystemDialogPresenter>(UIType::SystemDialog); }

  api_peer::ApiPeer api;
  Vantor::NodeRef<seqbase_test::Probe> sequence;
};

}  // namespace shop_test
