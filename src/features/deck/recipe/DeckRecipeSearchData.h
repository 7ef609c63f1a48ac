#pragma once
// The shared-deck search and the request that opens the shared-deck browser on one (kept under
// CacheKey::DeckRecipe). The keyword, card and player criteria exclude each other.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/sequence/SequenceType.h"
#include "core/korvet/FieldTable.h"

namespace Vantor {

enum class DeckSortType : int32_t { NEWEST = 1, ASSESS = 2, SHARE = 3, TREND = 4 };
enum class DeckRecipeMenuType : int32_t { List = 0, Favorite = 1, History = 2 };

class DeckRecipeSearchData {
 public:
  static std::shared_ptr<DeckRecipeSearchData> Build(DeckSortType defaultSortType) {
    auto search = std::make_shared<DeckRecipeSearchData>();
    search->sortType = static_cast<int32_t>(defaultSortType);
    return search;
  }

  const std::string& keyword() const { return keyword_; }
  int32_t searchCardId() const { return searchCardId_; }
  int64_t searchUserId() const { return searchUserId_; }
  void SetKeyword(std::string value) {
    keyword_ = std::move(value);
    searchCardId_ = 0;
    searchUserId_ = 0;
  }
  void SetSearchCardId(int32_t value) {
    searchCardId_ = value;
    keyword_.clear();
    searchUserId_ = 0;
  }
  void SetSearchUserId(int64_t value) {
    searchUserId_ = value;
    keyword_.clear();
    searchCardId_ = 0;
  }

  int32_t sortType = static_cast<int32_t>(DeckSortType::NEWEST);
  std::vector<int32_t> expansions;
  std::vector<int32_t> orgs;
  std::vector<int32_t> archTypes;
  std::vector<int32_t> displayDeckTypes;
  bool isFavorite = false;

  // Every criterion, so that a change of any of them changes the record's checksum.
  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = DeckRecipeSearchData;
    return FieldTable<R>(Field("sortType", &R::sortType), Field("expansions", &R::expansions), Field("orgs", &R::orgs),
                         Field("archTypes", &R::archTypes), Field("displayDeckTypes", &R::displayDeckTypes),
                         Field("isFavorite", &R::isFavorite), Field("keyword", &R::keyword_),
                         Field("searchCardId", &R::searchCardId_), Field("searchUserId", &R::searchUserId_));
  }

 private:
  std::string keyword_;
  int32_t searchCardId_ = 0;
  int64_t searchUserId_ = 0;
};

struct DeckRecipeCache {
  DeckRecipeMenuType menuType = DeckRecipeMenuType::List;
  // Null: the default search.
  std::shared_ptr<DeckRecipeSearchData> searchData;
  SequenceType returnSequence = SequenceType::Deck;
};

}  // namespace Vantor
