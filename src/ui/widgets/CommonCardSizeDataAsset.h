/*
 * Describes a settings asset that holds a list of card layouts, one entry for each face size. Load
 * fetches it by its resource path, and cardSizeData gives read access to the entries. Both structs
 * list their fields a second time for the settings reader.
 */
#pragma once
// "Settings/CardSizeSettings": the layout of each card face size, indexed by the card display type.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/assets/Settings.h"
#include "platform/engine/core/Math.h"

namespace Vantor {

struct CommonCardSizeDataAsset {
  static constexpr std::string_view resourcePath = "Settings/CardSizeSettings";

  // Positions, scales and text settings of the parts of one card face; the number fields stay 0
  // unless they are filled.
  struct CardSizeData {
    eng::Vector2 rootSize{};
    eng::Vector3 cardScale{};
    eng::Vector3 cardTypeImagePos{};
    eng::Vector3 cardRareImageScale{};
    eng::Vector3 manaImagePos{};
    eng::Vector3 manaTypeImageScale{};
    eng::Vector3 toughnessImagePos{};
    eng::Vector3 toughnessImageScale{};
    eng::Vector3 powerImagePos{};
    eng::Vector3 powerImageScale{};
    eng::Vector3 skillMapPos{};
    eng::Vector3 skillMapScale{};
    eng::Vector3 expantionPos{};
    eng::Vector3 expantionScale{};
    eng::Vector2 frameSize{};
    eng::Vector3 frameScale{};
    eng::Vector3 frameSetScale{};
    eng::Vector3 symbolScale{};
    eng::Vector2 charaNameSize{};
    eng::Vector3 charaNameScale{};
    eng::Vector3 charaNamePos{};
    int32_t charaNameFontSize = 0;
    // Lower and upper bounds of the name's font size when it is fitted to its box, kept apart from
    // the plain size above.
    int32_t charaNameFontBestFitMinSize = 0;
    int32_t charaNameFontBestFitMaxSize = 0;
    float charaNameOutlineDistance = 0;
    int32_t charaNameOutlineNumber = 0;
    eng::Vector3 manaCountPos{};
    eng::Vector3 toughnessCountPos{};
    eng::Vector3 powerCountPos{};
    int32_t iconFontSize = 0;
    eng::Vector3 iconFontScale{};
    float iconOutlineDistance = 0;
    int32_t iconOutlineNumber = 0;
    eng::Vector3 cardCountPos{};
    eng::Vector3 cardCountScale{};

    // Names all the fields above in the same order; a field that is added or renamed has to be
    // changed here too.
    ENG_SETTINGS_FIELDS(CardSizeData, rootSize, cardScale, cardTypeImagePos, cardRareImageScale, manaImagePos,
                        manaTypeImageScale, toughnessImagePos, toughnessImageScale, powerImagePos, powerImageScale,
                        skillMapPos, skillMapScale, expantionPos, expantionScale, frameSize, frameScale,
                        frameSetScale, symbolScale, charaNameSize, charaNameScale, charaNamePos, charaNameFontSize,
                        charaNameFontBestFitMinSize, charaNameFontBestFitMaxSize, charaNameOutlineDistance,
                        charaNameOutlineNumber, manaCountPos, toughnessCountPos, powerCountPos, iconFontSize,
                        iconFontScale, iconOutlineDistance, iconOutlineNumber, cardCountPos, cardCountScale)
  };

  // The position is the key: entry 2 belongs to display type 2, so removing or inserting an entry
  // shifts the layouts of all later types.
  std::vector<CardSizeData> m_cardSizeData;
  // Returns a reference into this struct, not a copy, so keep the pointer from Load alive while
  // using it and check the size before indexing.
  const std::vector<CardSizeData>& cardSizeData() const { return m_cardSizeData; }

  // The built-in asset; null when it cannot be read.
  static std::shared_ptr<eng::Settings<CommonCardSizeDataAsset>> Load();

  ENG_SETTINGS_FIELDS(CommonCardSizeDataAsset, m_cardSizeData)
};

}  // namespace Vantor
