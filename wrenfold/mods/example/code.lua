-- An example mod: the Dunk gets a new picture, and makes 6 Noise instead of 5.

local art = "[MOD]dunk6.png" -- "[MOD]" stands for this mod's own folder
local noise = 6

-- New campaigns make their decks from the catalogue, so one change there reaches them all.
Cards.dunk.params.NOISE = createParamNoise(noise)
Cards.dunk.gfx.file = art

-- A saved card keeps its saved numbers, so it has to be changed again after every load.
local function upgradeSavedDunks()
  if not (Season and isTable(Season.teams)) then return end
  for _, team in ipairs(Season.teams) do
    for _, card in ipairs(team.deck) do
      if card.cardID == "dunk" then
        card.gfx.file = art
        -- One that was upgraded in play keeps what it earned.
        if getCardParamValue(card.params.NOISE) < noise then
          card.params.NOISE = createParamNoise(noise)
        end
      end
    end
  end
end

-- A replacement passes on all of its arguments and all of the results. That way it goes on working
-- when the function gains more of them, and beside other mods that replace it too.
local previousLoadGame = loadGame
function loadGame(...)
  local results = table.pack(previousLoadGame(...))
  upgradeSavedDunks()
  return table.unpack(results, 1, results.n)
end
