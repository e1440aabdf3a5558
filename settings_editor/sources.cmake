# The settings editor: the settings file's lines, edits that keep every other byte, and the save
# by a temporary file and one replace. No platform code: the Windows program gives it the file
# system and the Shift-JIS conversion.
set(MEQ_SETTINGS_EDITOR_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/settings_edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_encoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_save.cpp
  # The plug-in's table of settings keys and its reader, which have no platform code: built in
  # again here, so that the program takes its keys, words and defaults from them.
  ${PROJECT_SOURCE_DIR}/plugin/settings_keys.cpp
  ${PROJECT_SOURCE_DIR}/plugin/settings_text.cpp
)
