// The localised names of the sequences: the sequence types are core's, their texts come from the
// localisation, so the lookup is linked in here above both.

#include <algorithm>
#include <array>
#include <string>

#include "assets/T.h"
#include "core/korvet/Format.h"
#include "core/sequence/SequenceType.h"

namespace Vantor {

namespace {

// The types named by a text of their own; the others are named by their member name.
constexpr std::array kNamedTypes = {
    SequenceType::Startup,
    SequenceType::Title,
    SequenceType::Home,
    SequenceType::Ranking,
    SequenceType::Replay,
    SequenceType::Single,
    SequenceType::World,
    SequenceType::Story,
    SequenceType::Practice,
    SequenceType::Puzzle,
    SequenceType::Multi,
    SequenceType::Lobby,
    SequenceType::RankBattle,
    SequenceType::FreeBattle,
    SequenceType::Deck,
    SequenceType::DeckRecipe,
    SequenceType::DeckEdit,
    SequenceType::CardList,
    SequenceType::Shop,
    SequenceType::CardShop,
    SequenceType::Gacha,
    SequenceType::SupplyShop,
    SequenceType::DeckBuildShop,
    SequenceType::PassportShop,
    SequenceType::OneTimeShop,
    SequenceType::GachaResult,
    SequenceType::Menu,
    SequenceType::EventWorld,
    SequenceType::WeekEndChallenge,
};
static_assert(kNamedTypes.size() == 29);

}  // namespace

// Looked up on each call rather than kept, so a change of language shows at once.
std::string SequenceTypeExtension::GetNextSequenceText(SequenceType type) {
  std::string name(Korvet::EnumMemberName(type));
  if (name.empty()) return std::to_string(static_cast<int32_t>(type));
  if (std::find(kNamedTypes.begin(), kNamedTypes.end(), type) == kNamedTypes.end()) return name;
  return UI::T::_("Common_NextSequence" + name);
}

}  // namespace Vantor
