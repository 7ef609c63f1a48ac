#pragma once

#include <cstdint>
#include <string>

#include "core/korvet/Format.h"

namespace Vantor {

// The names under which the client asks for assets.
class PathUtility {
 public:
  // The common item icon atlas.
  static inline const std::string UIAtlasPartsItemPath = "atlas/uipartsitem/uipartsitem";

  // The asset variant of card and UI paths, "hd" or "sd"; the system settings choose it.
  static inline std::string definition = "sd";

  // A view shipped with the application: "Local/AppInterFace/Prefab/{0}".
  static std::string GetLocalUIPrefabPath(const std::string& name) { return "Local/AppInterFace/Prefab/" + name; }
  // A view from the asset bundles: "appinterface/prefab/{0}" with the name lower-cased.
  static std::string GetUIPrefabPath(const std::string& name) {
    std::string lower = name;
    for (char& c : lower)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return "appinterface/prefab/" + lower;
  }

  // Icons and pictures of players and rewards.
  static std::string GetUserIconPrefabPath(int32_t id) { return Korvet::Format("character/icon/prefab/usericon{0}", id); }
  static std::string GetRankImagePath(int32_t rank) { return Korvet::Format("interface/textures/item_icon_rank_{0}", rank); }
  static std::string GetTitlePrefabPath(int32_t title) {
    std::string path = Korvet::Format("interface/prefab/ItemTitleName{0}", title);
    for (char& c : path)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return path;
  }
  static std::string GetItemIconPath(int32_t imageId) { return Korvet::Format("item_icon_{0:D4}", imageId); }
  // Every sleeve and every title share one picture.
  static std::string GetSleeveIconPath(int32_t) { return "item_icon_6999"; }
  static std::string GetTitleIconPath(int32_t) { return "item_icon_1999001"; }
  static std::string GetUIPrefabSleevePath(int32_t a) { return Korvet::Format("interface/prefab/itemsleeve{0:D4}", a); }
  static std::string GetUIPrefabSpecialIconPath(int32_t id) {
    return Korvet::Format("interface/prefab/itemiconsp{0:D4}", id);
  }
  static std::string GetCharaStandPrefabPath(int32_t imageId) {
    return Korvet::Format("character/stand/prefab/charstand{0}", imageId);
  }

  // The background object a sequence shows.
  enum class BackgroundPrefabType : int32_t {
    Default = 0,
    None = 1,
    Home = 2,
    Gacha = 3,
    Lobby = 4,
    Deck = 5,
    DeckEdit = 6,
    Single = 7,
    Shop = 8,
    Common = 9,
  };
  friend KORVET_ENUM_NAMES(BackgroundPrefabType, {BackgroundPrefabType::Default, "Default"},
                           {BackgroundPrefabType::None, "None"}, {BackgroundPrefabType::Home, "Home"},
                           {BackgroundPrefabType::Gacha, "Gacha"}, {BackgroundPrefabType::Lobby, "Lobby"},
                           {BackgroundPrefabType::Deck, "Deck"}, {BackgroundPrefabType::DeckEdit, "DeckEdit"},
                           {BackgroundPrefabType::Single, "Single"}, {BackgroundPrefabType::Shop, "Shop"},
                           {BackgroundPrefabType::Common, "Common"})

  // The asset path of a background object, lower-cased; empty for Default and None (and any other value).
  static std::string GetBackgroundPrefabPath(BackgroundPrefabType type) {
    switch (type) {
      case BackgroundPrefabType::Home: return "bg/prefab/homebg";
      case BackgroundPrefabType::Gacha: return "bg/prefab/gachabg";
      case BackgroundPrefabType::Lobby: return "bg/prefab/roombg";
      case BackgroundPrefabType::Deck: return "bg/prefab/deckbg";
      case BackgroundPrefabType::DeckEdit: return "bg/prefab/deckcustombg";
      case BackgroundPrefabType::Single: return "bg/prefab/singlebg";
      case BackgroundPrefabType::Shop: return "bg/prefab/shopbg";
      case BackgroundPrefabType::Common: return "bg/prefab/commonbg";
      default: return "";
    }
  }
};

}  // namespace Vantor
