/*
 * Collects the row functions of the game's subsystems into one list. It stores only their
 * addresses, so no row is built here; that happens when the holder of the list calls an entry. The
 * includes supply the declarations, and a function that is included but not listed adds nothing.
 */
#include "api/AccountFormatterRows.h"
#include "api/BattleFreeMatch.h"
#include "api/DeckCardGachaFormatterRows.h"
#include "api/battle/BattleApiFormatterRows.h"
#include "api/HomeFormatterRows.h"
#include "api/MasterAssetBundle.h"
#include "api/PlayerTitleFormatterRows.h"
#include "api/SharedDeckShopFormatterRows.h"
#include "battle/flow/BattleFormatterRows.h"
#include "data/master/MasterDataFormatterRows.h"
#include "data/master/MasterVersion.h"
#include "net/ServerConstDefine.h"
#include "data/player/PlayerDataFormatterRows.h"
#include "debug/DebugPlayerRecords.h"
#include "features/tutorial/TutorialFormatterRows.h"
#include "data/connection/ConnectionDataFormatterRows.h"
#include "net/msgpack/GeneratedResolver.h"
#include "net/WWWKitFormatters.h"

namespace Vantor {

// Every subsystem folder with registered types adds its row list function here.
std::vector<FormatterRowList> GameFormatterRowLists() {
    // A new list is made on each call. The entries must share one signature, taking nothing and
    // returning their rows, and a record whose row function is missing here cannot be found
    // through this list.
    return {&WWWKit::WWWKitFormatterRows, &MasterData::MasterDataFormatterRows, &BattleFormatterRows,
            &PlayerData::PlayerDataFormatterRows, &ConnectionDatas::ConnectionDataFormatterRows,
            &ConnectionDatas::BattleFreeMatchFormatterRows, &ConnectionDatas::PlayerTitleFormatterRows,
            &ServerConstDefineFormatterRows,
            &ConnectionDatas::MasterAssetBundleFormatterRows,
            &ConnectionDatas::HomeFormatterRows,
            &ConnectionDatas::BattleApiFormatterRows,
            &ConnectionDatas::AccountFormatterRows,
            &ConnectionDatas::DeckCardGachaFormatterRows,
            &ConnectionDatas::SharedDeckShopFormatterRows,
            &TutorialFormatterRows,
            &ConnectionDatas::DebugFormatterRows,
            &ConnectionDatas::MasterVersionFormatterRows};
}

}  // namespace Vantor
