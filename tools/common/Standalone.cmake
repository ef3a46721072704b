# What a tool built on its own against an installed package needs: the
# package, the tools' shared pieces (this folder) and the project's
# rirevade_warnings(), here empty. Inside the project all three are there
# already. The tool's CMakeLists.txt calls project() first.
if(NOT TARGET RirEvade::RirEvade)
  find_package(RirEvade 1.0 CONFIG REQUIRED)
endif()
if(NOT COMMAND rirevade_warnings)
  function(rirevade_warnings target)
  endfunction()
endif()
if(NOT TARGET rirevade_tool_common)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR} ${CMAKE_BINARY_DIR}/tools-common)
endif()
