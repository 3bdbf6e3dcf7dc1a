# The sixteen games: K numbers out of 1..N. Each gets its own program (app/CMakeLists.txt).
set(QUORVEL_GAMES
  7x45 7x40 6x45 6x56 6x52 6x49 6x42 6x54
  5x56 5x35 5x45 5x39 5x36 5x42 5x47 5x59)
