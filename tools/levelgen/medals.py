"""The medal times of every level, written beside its par (LevelN.par.json). They come
from the routes' measured times (tools/play-level, seed 12: the time to the completion
panel on the level's clock):

- gold: 5 % over the fast way (the safe way where there is none), rounded up to the
  second: what a player who knows the fast way reaches;
- silver: the par, the time a good run beats (at least 2 s over gold);
- bronze: 1.6 times the safe way, rounded up to 5 s (at least 5 s over silver): what a
  first finish reaches, with a look round and a fall or two of the time lost.
"""
import math

# level: (safe way, fast way or None), seconds on the level's clock.
MEASURED = {
    1: (9.0, None), 2: (20.0, None), 3: (35.4, 27.3), 4: (35.7, 27.6), 5: (30.0, 26.0), 6: (32.0, 28.0),
    7: (36.0, 30.0), 8: (43.0, 34.0), 9: (37.0, 29.6), 10: (39.0, 31.0), 11: (34.0, 28.0), 12: (33.0, None),
    13: (47.0, 37.0), 14: (41.0, 36.0), 15: (32.0, 28.0), 16: (32.0, 29.0), 17: (42.0, 34.0), 18: (59.0, 49.0),
    19: (37.0, 29.0), 20: (40.0, 30.0), 21: (70.0, 58.0), 22: (68.0, 60.0),
}


def medal_times(number, par):
    """{"gold": s, "silver": s, "bronze": s} for the level, gold < silver < bronze."""
    safe, fast = MEASURED[number]
    gold = math.ceil((fast or safe) * 1.05)
    silver = max(par, gold + 2)
    bronze = max(5 * math.ceil(safe * 1.6 / 5), silver + 5)
    return {"gold": gold, "silver": silver, "bronze": bronze}
