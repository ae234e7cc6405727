# Everything here comes from the packages in scripts/packages.txt.
find_package(PkgConfig REQUIRED)

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Freetype REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)

add_library(Recast INTERFACE)
foreach(part Recast Detour DetourCrowd)
    find_library(${part}_LIBRARY ${part} REQUIRED)
    target_link_libraries(Recast INTERFACE ${${part}_LIBRARY})
endforeach()

find_file(FENNICK_FONT_REGULAR Comfortaa-Regular.ttf PATH_SUFFIXES share/fonts/truetype/comfortaa REQUIRED)
find_file(FENNICK_FONT_BOLD Comfortaa-Bold.ttf PATH_SUFFIXES share/fonts/truetype/comfortaa REQUIRED)
find_file(FENNICK_FONT_ICONS materialdesignicons-webfont.ttf
    PATH_SUFFIXES share/fonts-materialdesignicons-webfont/fonts REQUIRED)
find_file(FENNICK_ICON_NAMES _variables.scss PATH_SUFFIXES share/fonts-materialdesignicons-webfont/scss REQUIRED)
configure_file(${CMAKE_CURRENT_LIST_DIR}/FontFiles.h.in ${PROJECT_BINARY_DIR}/generated/FontFiles.h)
add_library(FontFiles INTERFACE)
target_include_directories(FontFiles INTERFACE ${PROJECT_BINARY_DIR}/generated)
