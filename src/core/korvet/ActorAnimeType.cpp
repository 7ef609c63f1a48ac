/*
 * Translates motion types to animation names and to related types through three fixed tables. The
 * enum value is the index into the name array, so the order of the names and the enum numbering
 * must change together. A lookup that finds nothing returns a fallback value instead of failing.
 */
#include "core/korvet/ActorAnimeType.h"

#include <array>
#include <map>
#include <utility>

namespace {

const std::array<std::string, 11> animeDict = {
    "01-idling", "02-setting", "03-moving", "04-attack", "05-positive", "06-negative", "07-special",
    "01-idling-r", "04-attack-r", "05-positive-r", "06-negative-r",
};

// Each pair is listed in both directions, so reversing twice gives the first type again. Setting,
// Moving and Special have no entry.
const std::map<ActorAnimeType, ActorAnimeType> reverseAnimeList = {
    {ActorAnimeType::Idling, ActorAnimeType::IdlingR},     {ActorAnimeType::IdlingR, ActorAnimeType::Idling},
    {ActorAnimeType::Attack, ActorAnimeType::AttackR},     {ActorAnimeType::AttackR, ActorAnimeType::Attack},
    {ActorAnimeType::Positive, ActorAnimeType::PositiveR}, {ActorAnimeType::PositiveR, ActorAnimeType::Positive},
    {ActorAnimeType::Negative, ActorAnimeType::NegativeR}, {ActorAnimeType::NegativeR, ActorAnimeType::Negative},
};

// Seven steps lead from Idling back to Idling; the R variants are not part of the cycle.
const std::map<ActorAnimeType, ActorAnimeType> nextList = {
    {ActorAnimeType::Idling, ActorAnimeType::Setting},   {ActorAnimeType::Setting, ActorAnimeType::Moving},
    {ActorAnimeType::Moving, ActorAnimeType::Attack},    {ActorAnimeType::Attack, ActorAnimeType::Positive},
    {ActorAnimeType::Positive, ActorAnimeType::Negative}, {ActorAnimeType::Negative, ActorAnimeType::Special},
    {ActorAnimeType::Special, ActorAnimeType::Idling},
};

}  // namespace

const std::string& ActorAnimeTypeExtension::GetName(ActorAnimeType _type) {
  // Static because the function returns a reference, which must stay valid after the call.
  static const std::string empty;
  const int i = static_cast<int>(_type);
  return i >= 0 && i < static_cast<int>(animeDict.size()) ? animeDict[static_cast<size_t>(i)] : empty;
}

ActorAnimeType ActorAnimeTypeExtension::GetByName(std::string_view _name) {
  for (size_t i = 0; i < animeDict.size(); ++i)
    if (animeDict[i] == _name) return static_cast<ActorAnimeType>(i);
  // An unknown name thus gives the same result as "01-idling".
  return ActorAnimeType::Idling;
}

bool ActorAnimeTypeExtension::TryGetReverseAnime(ActorAnimeType _type, ActorAnimeType& _reverseAnimeType) {
  auto it = reverseAnimeList.find(_type);
  // Written on both paths, so the caller's variable is set even when the result is false.
  _reverseAnimeType = it == reverseAnimeList.end() ? _type : it->second;
  return it != reverseAnimeList.end();
}

ActorAnimeType ActorAnimeTypeExtension::GetNextForDetail(ActorAnimeType _type) {
  auto it = nextList.find(_type);
  return it == nextList.end() ? _type : it->second;
}
