"""The par and medal times of every level, written beside it (LevelN.par.json). They come
from the routes' times played as a person plays them: tools/play-level with
`--reaction 0.25` (setting off a quarter of a second after every cue a route waits
for), seed 12, the time to the completion panel, measured 2027-01-04 on the layouts of
that day; measure again after changing a level (docs/levels.md, "Fair to people"):

- par: the level description's par, raised where the safe way with that reaction does
  not beat it by 15 % (rounded up to the second): a safe run by a person beats it
  comfortably;
- gold: 5 % over the fast way (the safe way where there is none), rounded up to the
  second: what a player who knows the fast way reaches;
- silver: the par, the time a good run beats (at least 2 s over gold);
- bronze: 1.6 times the safe way, rounded up to 5 s (at least 5 s over silver): what a
  first finish reaches, with a look round and a fall or two of the time lost.
"""
import math

# level: (safe way, fast way or None), seconds to the completion panel with a 0.25 s reaction.
MEASURED = {
    1: (8.6, None), 2: (19.5, None), 3: (35.4, 27.3), 4: (35.7, 27.6), 5: (29.6, 25.6), 6: (31.5, 27.4), 7: (35.2, 29.9),
    8: (42.7, 39.2), 9: (37.0, 29.6), 10: (36.9, 31.9), 11: (33.3, 27.5), 12: (32.5, 29.7), 13: (46.6, 36.7),
    14: (40.8, 34.9), 15: (31.6, 27.5), 16: (31.0, 28.4), 17: (41.6, 33.6), 18: (58.4, 49.2), 19: (36.7, 29.3),
    20: (39.6, 30.3), 21: (69.5, 57.5), 22: (67.3, 59.3),
}

# How much a safe run with a person's reaction beats par by, at least.
PAR_MARGIN = 1.15


def par_time(number, described):
    """The level's par: the description's, or 15 % over the safe way if that is more."""
    safe, _ = MEASURED[number]
    return max(described, math.ceil(round(safe * PAR_MARGIN, 6)))


def medal_times(number, par):
    """{"gold": s, "silver": s, "bronze": s} for the level, gold < silver < bronze."""
    safe, fast = MEASURED[number]
    gold = math.ceil((fast or safe) * 1.05)
    silver = max(par, gold + 2)
    bronze = max(5 * math.ceil(safe * 1.6 / 5), silver + 5)
    return {"gold": gold, "silver": silver, "bronze": bronze}
