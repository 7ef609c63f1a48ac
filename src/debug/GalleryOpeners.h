#pragma once
// The gallery's openers: what a screen's usual opener hands it once the screen controller has made it.

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "core/screen/IUIPresenter.h"
#include "core/screen/UIType.h"
#include "data/player/AccountRecords.h"

namespace Vantor {

using GalleryOpener = std::function<void(IUIPresenter&)>;

// By screen type; a type without a row is opened as the factory made it.
const std::map<UIType, GalleryOpener>& GalleryOpeners();
// The deck copy confirmation's and the practice-mode chooser's (ScenarioDriverGalleryDeckCopy.cpp).
const std::map<UIType, GalleryOpener>& DeckCopyGalleryOpeners();

// Per feature, the screens whose model a flow or a parent screen builds, built here the same way from the demo's
// records (ScenarioDriverGallery<Feature>.cpp); GalleryOpeners() holds them all.
const std::map<UIType, GalleryOpener>& GalleryHomeOpeners();
const std::map<UIType, GalleryOpener>& GalleryDeckOpeners();
const std::map<UIType, GalleryOpener>& GalleryEntryOpeners();
const std::map<UIType, GalleryOpener>& GalleryShopOpeners();
// The draws' and the battle's results and the spin confirmations (ScenarioDriverGalleryResults.cpp).
const std::map<UIType, GalleryOpener>& GalleryResultOpeners();

// Opens a screen of type P with the model `make` builds when the gallery opens it.
template <class P, class Make>
GalleryOpener SetupWithModel(Make make) {
  return [make](IUIPresenter& p) {
    if (auto* screen = dynamic_cast<P*>(&p)) screen->Setup(make());
  };
}

// The rows of a master or player table, none when the table is missing.
template <class Table>
Table RowsOf(const std::optional<Table>& table) {
  return table.value_or(Table{});
}

// Another player of the demo, as a friend request or an invitation names them.
std::shared_ptr<PlayerData::PlayerInfo> GalleryOtherPlayer();

}  // namespace Vantor
