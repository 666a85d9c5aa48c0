# The library sources that the unity build compiles on their own: each has a file-scope name (in
# an anonymous namespace) that another file of its library has too. Kept here, beside the build
# rules, so the folders' own CMakeLists.txt stay as they are; test folders name theirs with
# qx_compile_alone in their CMakeLists.txt.
if(NOT QX_UNITY)
  return()
endif()
set(QX_UNITY_ALONE
  src/app/root/SceneMediators.cpp
  src/app/wiring/TableSessionWiring.cpp
  src/app/wiring/VideoWiring.cpp
  src/social/realms/SocialOKMobile.cpp
  src/social/realms/SocialVKMobile.cpp
  src/table/scene/cards/ComboBehaviours.cpp
  src/table/scene/controls/BetSlider.cpp
  src/table/session/popups/PopupRebuyView.cpp
  src/video/service/WarningVideoService.cpp)
foreach(source IN LISTS QX_UNITY_ALONE)
  # The property belongs to the folder whose CMakeLists.txt made the library.
  get_filename_component(dir ${CMAKE_SOURCE_DIR}/${source} DIRECTORY)
  while(NOT EXISTS ${dir}/CMakeLists.txt)
    get_filename_component(dir ${dir} DIRECTORY)
  endwhile()
  if(EXISTS ${CMAKE_SOURCE_DIR}/${source})
    set_source_files_properties(${CMAKE_SOURCE_DIR}/${source} DIRECTORY ${dir}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endforeach()
