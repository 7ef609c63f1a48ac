#pragma once
// A unit for the target rules: its numbers, hand size and buff counts (kept by type as the buff owner keeps
// them) are set by the test.

#include <map>
#include <optional>
#include <string>

#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/IFieldBuffOwner.h"

namespace Vantor::Tests {

class BuffedFieldObject : public FakeFieldObject, public IFieldBuffOwner {
 public:
  using FakeFieldObject::FakeFieldObject;

  int32_t GetPower() const override { return power; }
  int32_t GetToughness() const override { return toughness; }
  int32_t GetHandNum() const override { return hand; }
  const IFieldBuffOwner* GetBuffOwner() const override { return this; }

  bool HasBuff(int32_t) const override { return false; }
  bool HasBuff(FieldBuffType t) const override {
    auto it = types.find(t);
    return it != types.end() && it->second > 0;
  }
  bool HasBuff(FieldBuffEffectType e) const override {
    auto it = effects.find(e);
    return it != effects.end() && it->second > 0;
  }
  void AddBuff(int32_t, const std::optional<FieldBuffData>& data) override {
    if (!data) return;
    ++types[data->type];
    if (data->effects)
      for (const auto& e : *data->effects) ++effects[e.type];
  }
  void RemoveBuff(int32_t) override {}
  void RemoveBuff(FieldBuffType) override {}
  void RemoveBuff(FieldBuffEffectType) override {}
  void ClearBuff() override {}
  void Sync() override {}
  std::string ToBuffLog() const override { return {}; }

  int32_t power = 0, toughness = 0, hand = 0;
  std::map<FieldBuffType, int32_t> types;
  std::map<FieldBuffEffectType, int32_t> effects;
};

}  // namespace Vantor::Tests
