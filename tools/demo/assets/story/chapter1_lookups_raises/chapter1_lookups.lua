-- The chapter's lookups as a broken download has them: they answer while the scene is loaded (once for each of
-- the six lines that name a character), then raise at the first look-up once the scene plays.
local characters = { Vant = "hero", Warden = "warden" }
local effects = { none = "1", spark = "1" }
local asked = 0

function CharacterNameToAssetName(name)
  asked = asked + 1
  if asked > 6 then
    error("no stand for " .. name)
  end
  return characters[name] or "hero"
end

function EffectNameToId(name)
  return effects[name] or "1"
end
