set(MEQ_PLUGIN_SOURCES
  plugin/companion_files.cpp
  plugin/identity.cpp
  plugin/lifecycle.cpp
  plugin/plugin_state.cpp
  plugin/registration.cpp
  plugin/target_name.cpp
)
