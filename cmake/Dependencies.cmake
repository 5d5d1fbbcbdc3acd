find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
target_link_libraries(zubbo_options INTERFACE fmt::fmt Threads::Threads)

# What only the platform layer's source files may include.
pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 freetype2 openal alsa sndfile sqlite3 libcurl pugixml imgui stb)
find_library(TINYGLTF tinygltf REQUIRED)
add_library(zubbo_third_party INTERFACE)
target_link_libraries(zubbo_third_party INTERFACE PkgConfig::Libraries ${TINYGLTF} ${CMAKE_DL_LIBS})
