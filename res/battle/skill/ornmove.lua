-- A unit moves: it goes, and the direction waits for it to arrive.

function Exec()
  for i, move in ipairs(player:GetMoves()) do
    move:DoMove()
  end
  Wait(0.5)
  PlayResults()
  WaitAnimation()
end
