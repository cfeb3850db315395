"""The medal times of every level, written beside its par (LevelN.par.json). They come
from the routes' measured times (tools/play-level, seed 12: the time to the completion
panel, measured 2027-01-04; measure again after changing a level):

- gold: 5 % over the fast way (the safe way where there is none), rounded up to the
  second: what a player who knows the fast way reaches;
- silver: the par, the time a good run beats (at least 2 s over gold);
- bronze: 1.6 times the safe way, rounded up to 5 s (at least 5 s over silver): what a
  first finish reaches, with a look round and a fall or two of the time lost.
"""
import math

# level: (safe way, fast way or None), seconds to the completion panel.
MEASURED = {
    1: (8.6, None), 2: (19.5, None), 3: (35.4, 27.3), 4: (35.7, 27.6), 5: (29.4, 25.4), 6: (31.2, 27.2),
    7: (35.2, 29.9), 8: (42.4, 33.1), 9: (37.0, 29.6), 10: (38.2, 30.2), 11: (33.3, 27.5), 12: (32.5, 29.7),
    13: (46.4, 36.5), 14: (40.6, 34.7), 15: (31.6, 27.5), 16: (31.0, 28.4), 17: (41.3, 33.3), 18: (58.2, 48.9),
    19: (36.5, 29.1), 20: (39.4, 30.3), 21: (69.2, 57.2), 22: (67.0, 59.0),
}


def medal_times(number, par):
    """{"gold": s, "silver": s, "bronze": s} for the level, gold < silver < bronze."""
    safe, fast = MEASURED[number]
    gold = math.ceil((fast or safe) * 1.05)
    silver = max(par, gold + 2)
    bronze = max(5 * math.ceil(safe * 1.6 / 5), silver + 5)
    return {"gold": gold, "silver": silver, "bronze": bronze}
