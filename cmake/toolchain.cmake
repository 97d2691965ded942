set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Contracted multiply-adds would make a run depend on the optimiser. What no program calls is left out.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -ffunction-sections
                    -fdata-sections)
add_link_options(-Wl,--gc-sections)

set(SANITIZERS "" CACHE STRING "Value of -fsanitize, empty for none")
if(SANITIZERS)
    add_compile_options(-fsanitize=${SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1
                        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${SANITIZERS})
endif()

# The settings let checkouts in different folders share one cache, precompiled headers included.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Sets `variable` to every source file under the given folders.
function(sources_under variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Gives a target its optimisation level and precompiles the outside headers that nearly every file reads,
# with any more that are listed.
function(tune target optimisation)
    target_compile_options(${target} PRIVATE ${optimisation})
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <atomic> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional>
        <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
        ${ARGN})
endfunction()
