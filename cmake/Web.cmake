# The browser build (emscripten, WebGL 2): the libraries come from build/web-deps/sysroot,
# which scripts/web/build-deps fills from Debian's source packages; what emscripten brings
# itself (OpenAL, EGL, GLES 3) is linked by flags. Defines the same targets the native
# build finds, so the module folders need no web branches of their own.
set(BR_WEB_SYSROOT "${CMAKE_SOURCE_DIR}/build/web-deps/sysroot" CACHE PATH "Libraries built for wasm")
if(NOT EXISTS "${BR_WEB_SYSROOT}/lib/libSDL2.a")
  message(FATAL_ERROR "no wasm libraries in ${BR_WEB_SYSROOT}: run scripts/web/build-deps (make web does)")
endif()
# Hooks' failures are exceptions the runtime catches: emscripten leaves them out unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its clang 14 takes coroutines from <experimental/coroutine> (core/StdCompat.h) and warns so.
add_compile_options(-Wno-deprecated-experimental-coroutine)
list(APPEND CMAKE_FIND_ROOT_PATH "${BR_WEB_SYSROOT}")
list(APPEND CMAKE_PREFIX_PATH "${BR_WEB_SYSROOT}")
set(inc "${BR_WEB_SYSROOT}/include")
set(lib "${BR_WEB_SYSROOT}/lib")

# Ours, not emscripten's own SDL2 (whose config asks for a port its frozen cache lacks).
foreach(pkg SDL2 fmt pugixml)
  set(${pkg}_DIR "${BR_WEB_SYSROOT}/lib/cmake/${pkg}" CACHE PATH "" FORCE)
  find_package(${pkg} REQUIRED CONFIG)
endforeach()

function(br_web_target name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${ARG_LIBS}"
                                           INTERFACE_LINK_OPTIONS "${ARG_OPTIONS}")
endfunction()

br_web_target(glm::glm INCLUDES "${inc}")
br_web_target(nlohmann_json::nlohmann_json INCLUDES "${inc}")
br_web_target(CLI11::CLI11 INCLUDES "${inc}")
br_web_target(PkgConfig::STB INCLUDES "${inc}/stb" LIBS "${lib}/libstb.a")
br_web_target(PkgConfig::BR_STB INCLUDES "${inc}/stb" LIBS "${lib}/libstb.a")
br_web_target(PkgConfig::OPENAL OPTIONS "-lopenal")
br_web_target(PkgConfig::VORBISFILE INCLUDES "${inc}"
              LIBS "${lib}/libvorbisfile.a;${lib}/libvorbis.a;${lib}/libogg.a")
br_web_target(PkgConfig::BR_GLES OPTIONS "-sUSE_WEBGL2=1;-sMAX_WEBGL_VERSION=2;-sMIN_WEBGL_VERSION=2;-sFULL_ES3=1")
br_web_target(PkgConfig::BULLET INCLUDES "${inc}/bullet"
              LIBS "${lib}/libBulletDynamics.a;${lib}/libBulletCollision.a;${lib}/libLinearMath.a")
br_web_target(BR::recast INCLUDES "${inc}/recastnavigation" LIBS "${lib}/libDetour.a;${lib}/libRecast.a")
br_web_target(Threads::Threads)

# The page: button-rush.js and .wasm, the assets packed into button-rush.data (kept by the
# browser in IndexedDB after the first visit), our own index.html beside them, and the
# data folder on IndexedDB (mounted by the page before the game starts; docs/web.md).
function(br_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${asset_files})
  target_link_options(${target} PRIVATE
    "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets" --use-preload-cache
    -lidbfs.js -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sENVIRONMENT=web
    "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']")
  set(page_files index.html manifest.webmanifest)
  set(copies)
  foreach(f IN LISTS page_files)
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/web/${f}" "${CMAKE_BINARY_DIR}/${f}")
  endforeach()
  add_custom_command(TARGET ${target} POST_BUILD ${copies}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/packaging/linux/icons/button-rush-512.png"
            "${CMAKE_BINARY_DIR}/icon-512.png"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/packaging/linux/icons/button-rush-128.png"
            "${CMAKE_BINARY_DIR}/icon-128.png"
    VERBATIM)
endfunction()
