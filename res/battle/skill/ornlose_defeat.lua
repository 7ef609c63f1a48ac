-- The battle ends because its player's life has run out.

function Exec()
  PlayBattleEnd(true)
end
