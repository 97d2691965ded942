find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)

# What any file may include.
add_library(base_libraries INTERFACE)
target_link_libraries(base_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)
target_compile_definitions(base_libraries INTERFACE GLM_FORCE_CTOR_INIT)

# What only the engine includes, each in the one folder that wraps it.
pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 freetype2 fontconfig bullet-float64 vorbisfile)
# libcurl is loaded only when a request is sent, so only its headers are used here.
pkg_check_modules(CURL REQUIRED libcurl)
target_include_directories(PkgConfig::WRAPPED INTERFACE ${CURL_INCLUDE_DIRS})
add_library(wrapped_libraries ALIAS PkgConfig::WRAPPED)
