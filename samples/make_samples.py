#!/usr/bin/env python3
"""Writes one made-up draws file per game: random draws, newest first, CR LF line ends.

The draws are synthetic (a seeded pseudo-random generator), not the history of any real game.
Plain games (K = 6, 7) get lines of numbers only; dated games (K = 5) get a draw number, a date
and five numbers.
"""
import datetime
import pathlib
import random

GAMES = ["7x45", "7x40", "6x45", "6x56", "6x52", "6x49", "6x42", "6x54",
         "5x56", "5x35", "5x45", "5x39", "5x36", "5x42", "5x47", "5x59"]
DRAWS = 300


def main():
    here = pathlib.Path(__file__).resolve().parent
    for game in GAMES:
        k, n = (int(part) for part in game.split("x"))
        rng = random.Random(game)
        start = datetime.date(2008, 1, 5)
        lines = []
        for i in range(DRAWS):
            numbers = " ".join(str(v) for v in sorted(rng.sample(range(1, n + 1), k)))
            if k == 5:
                date = start + datetime.timedelta(days=7 * i)
                lines.append(f"{1001 + i} {date:%d.%m.%Y} {numbers}")
            else:
                lines.append(numbers)
        lines.reverse()  # newest first
        (here / f"{game}.txt").write_bytes(("\r\n".join(lines) + "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()
