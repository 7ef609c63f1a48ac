-- The names the chapter's lines use, and the assets they stand for.
local characters = { Vant = "hero", Warden = "warden" }
local effects = { none = "1", spark = "1" }

function CharacterNameToAssetName(name)
  return characters[name] or "hero"
end

function EffectNameToId(name)
  return effects[name] or "1"
end
