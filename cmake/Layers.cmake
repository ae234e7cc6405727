add_library(precompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <any> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <span>
    <string> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

# Gives `target` every source file under `folder`.
function(fennick_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Lets `target`, and whoever links it, include the headers of `folder` as "<its name>/...". The search path holds
# a link to that one folder, so the folders beside it stay out of reach.
function(fennick_expose target folder)
    get_filename_component(name ${folder} NAME)
    set(root ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Makes one library of src/<name>. It can include the layers it stands ON and no others; what it WRAPS is private.
function(fennick_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "ON;WRAPS")
    add_library(${name} STATIC)
    fennick_sources(${name} ${PROJECT_SOURCE_DIR}/src/${name})
    fennick_expose(${name} ${PROJECT_SOURCE_DIR}/src/${name})
    target_link_libraries(${name} PUBLIC ${layer_ON} PRIVATE ${layer_WRAPS})
endfunction()
