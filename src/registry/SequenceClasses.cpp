// The table of every sequence class: the one place that names the sequences of every feature.
#include "sequence/SequenceClasses.h"

#include <algorithm>
#include <array>

#include "battle/flow/BattleSequence.h"
#include "sequence/SequenceManager.h"
#include "sequence/StartupSequence.h"
#include "features/deck/CardListSequence.h"
#include "features/deck/DeckEditSequence.h"
#include "features/deck/DeckRecipeSequence.h"
#include "features/deck/DeckSequence.h"
#include "features/entry/BattleMatchSequence.h"
#include "features/entry/FreeBattleSequence.h"
#include "features/entry/LobbySequence.h"
#include "features/entry/MultiSequence.h"
#include "features/entry/RankBattleSequence.h"
#include "features/entry/ReplaySequence.h"
#include "features/entry/SeasonRankingSequence.h"
#include "features/entry/WeekEndChallengeSequence.h"
#include "features/home/HomeSequence.h"
#include "features/home/MenuSequence.h"
#include "features/home/RankingSequence.h"
#include "features/shop/CardShopSequence.h"
#include "features/shop/DeckBuildShopSequence.h"
#include "features/shop/GachaResultSequence.h"
#include "features/shop/GachaSequence.h"
#include "features/shop/OneTimeShopSequence.h"
#include "features/shop/PassportShopSequence.h"
#include "features/shop/RouletteSequence.h"
#include "features/shop/ShopSequence.h"
#include "features/shop/SlotSequence.h"
#include "features/shop/SupplyShopSequence.h"
#include "features/story/EventWorldSequence.h"
#include "features/story/StorySequence.h"
#include "features/story/WorldSequence.h"
#include "features/story/single/PracticeSequence.h"
#include "features/story/single/PuzzleSequence.h"
#include "features/story/single/SingleSequence.h"
#include "features/title/TitleSequence.h"
#include "features/tutorial/TutorialBattleSequence.h"
#include "features/tutorial/TutorialDownloadSequence.h"
#include "features/tutorial/TutorialGachaResultSequence.h"
#include "features/tutorial/TutorialGachaSequence.h"
#include "features/tutorial/TutorialStorySequence.h"

namespace Vantor {

namespace {

// Wraps the creation of one sequence class in a plain function. Every instantiation has the same
// signature, whatever T is, so their addresses fit into one table column. T must derive from
// SequenceBase, because the reference to the new node is returned as a reference to that base.
template <class T>
NodeRef<SequenceBase> Make(SequenceManager& manager) {
  // The manager is the parent in the tree, and the node is placed under the transform that the
  // manager supplies.
  return MakeNode<T>(manager, manager.refTransform());
}

// One row per sequence type: the type, the function that makes it and a name that may be null.
// Names can be shared, as "Deck" is by Replay and DeckRecipe. The class does not always follow the
// type's name: SupplyGacha is made by SlotSequence. The array size must match the number of rows:
// one row too many does not compile, but one too few compiles and leaves an empty row with a null
// maker at the end. Change the 39 whenever a row is added or removed.
constexpr std::array<SequenceClassRow, 39> kSequenceClasses = {{
    {SequenceType::Startup, &Make<StartupSequence>, nullptr},
    {SequenceType::Title, &Make<TitleSequence>, "Title"},
    {SequenceType::TutorialDownload, &Make<TutorialDownloadSequence>, "Title"},
    {SequenceType::Home, &Make<HomeSequence>, "Home"},
    {SequenceType::Ranking, &Make<RankingSequence>, "Home"},
    {SequenceType::Replay, &Make<ReplaySequence>, "Deck"},
    {SequenceType::Single, &Make<SingleSequence>, "Home"},
    {SequenceType::World, &Make<WorldSequence>, nullptr},
    {SequenceType::Story, &Make<StorySequence>, nullptr},
    {SequenceType::Practice, &Make<PracticeSequence>, nullptr},
    {SequenceType::TutorialStory, &Make<TutorialStorySequence>, nullptr},
    {SequenceType::Puzzle, &Make<PuzzleSequence>, nullptr},
    {SequenceType::Multi, &Make<MultiSequence>, "Home"},
    {SequenceType::Lobby, &Make<LobbySequence>, nullptr},
    {SequenceType::RankBattle, &Make<RankBattleSequence>, nullptr},
    {SequenceType::FreeBattle, &Make<FreeBattleSequence>, nullptr},
    {SequenceType::Deck, &Make<DeckSequence>, "Home"},
    {SequenceType::DeckRecipe, &Make<DeckRecipeSequence>, "Deck"},
    {SequenceType::DeckEdit, &Make<DeckEditSequence>, nullptr},
    {SequenceType::CardList, &Make<CardListSequence>, nullptr},
    {SequenceType::Shop, &Make<ShopSequence>, "Home"},
    {SequenceType::CardShop, &Make<CardShopSequence>, "Home"},
    {SequenceType::Gacha, &Make<GachaSequence>, nullptr},
    {SequenceType::SupplyShop, &Make<SupplyShopSequence>, nullptr},
    {SequenceType::DeckBuildShop, &Make<DeckBuildShopSequence>, nullptr},
    {SequenceType::PassportShop, &Make<PassportShopSequence>, nullptr},
    {SequenceType::OneTimeShop, &Make<OneTimeShopSequence>, nullptr},
    {SequenceType::GachaResult, &Make<GachaResultSequence>, nullptr},
    {SequenceType::TutorialGacha, &Make<TutorialGachaSequence>, "Gacha"},
    {SequenceType::TutorialGachaResult, &Make<TutorialGachaResultSequence>, nullptr},
    {SequenceType::Menu, &Make<MenuSequence>, "Home"},
    {SequenceType::BattleMatch, &Make<BattleMatchSequence>, nullptr},
    {SequenceType::Battle, &Make<BattleSequence>, nullptr},
    {SequenceType::TutorialBattle, &Make<TutorialBattleSequence>, nullptr},
    {SequenceType::EventWorld, &Make<EventWorldSequence>, nullptr},
    {SequenceType::WeekEndChallenge, &Make<WeekEndChallengeSequence>, "Cup"},
    {SequenceType::Roulette, &Make<RouletteSequence>, nullptr},
    {SequenceType::SupplyGacha, &Make<SlotSequence>, nullptr},
    {SequenceType::SeasonRanking, &Make<SeasonRankingSequence>, "Home"},
}};

}  // namespace

// Returns the row for the type, or null when the table has none, so callers must test the result
// before using it. The pointer leads into the constant table: it stays valid for the whole run and
// must not be freed. For SequenceType::Title it gives the second row, with the maker for
// TitleSequence and the name "Title".
const SequenceClassRow* FindSequenceClass(SequenceType type) {
  // A scan from the top, so if a type were listed twice the first row would win. Row order has no
  // other effect on the lookup.
  auto it = std::find_if(kSequenceClasses.begin(), kSequenceClasses.end(),
                         [type](const SequenceClassRow& row) { return row.type == type; });
  // The end iterator must not be dereferenced, so it is tested before the iterator is turned into
  // a pointer.
  return it == kSequenceClasses.end() ? nullptr : &*it;
}

}  // namespace Vantor
