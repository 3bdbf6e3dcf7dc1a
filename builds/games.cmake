# The sixteen games: K numbers out of 1..N. Each gets its own program, the same entry point
# compiled with its K and N.
set(QUORVEL_GAMES
  7x45 7x40 6x45 6x56 6x52 6x49 6x42 6x54
  5x56 5x35 5x45 5x39 5x36 5x42 5x47 5x59)

foreach(game IN LISTS QUORVEL_GAMES)
  string(REPLACE "x" ";" parts ${game})
  list(GET parts 0 k)
  list(GET parts 1 n)
  add_executable(quorvel_${game} main/quorvel_5x36.cpp)
  target_compile_definitions(quorvel_${game} PRIVATE QUORVEL_K=${k} QUORVEL_N=${n})
  target_link_libraries(quorvel_${game} PRIVATE quorvel_windows)
endforeach()
