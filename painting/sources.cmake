set(MEQ_PAINTING_SOURCES
  painting/cell_painters.cpp
  painting/draw.cpp
  painting/memo_reader.cpp
  painting/memo_text.cpp
  painting/memo_ticker.cpp
  painting/refresh_timer.cpp
)
