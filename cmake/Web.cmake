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

# Our OGG Vorbis encoder (tools/encode-ogg), a program of this machine built with its own
# C compiler and Debian's libvorbisenc: the web data's sounds are encoded with it.
find_program(BR_HOST_CC NAMES cc gcc clang NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(BR_ENCODE_OGG "${CMAKE_BINARY_DIR}/host/encode-ogg")
add_custom_command(OUTPUT "${BR_ENCODE_OGG}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/host"
  COMMAND "${BR_HOST_CC}" -O2 -o "${BR_ENCODE_OGG}" "${CMAKE_SOURCE_DIR}/tools/encode-ogg/encode-ogg.c"
          -lvorbisenc -lvorbis -logg -lm
  DEPENDS "${CMAKE_SOURCE_DIR}/tools/encode-ogg/encode-ogg.c"
  COMMENT "Building encode-ogg for this machine" VERBATIM)
# Vorbis quality 0.4 (about 64 kbit/s for these mono 44.1 kHz sounds): no difference heard
# from the WAV in the game's short effects and music.
set(BR_WEB_SOUND_QUALITY 0.4 CACHE STRING "OGG Vorbis quality of the browser build's sounds (-0.1 to 1)")

# The page: button-rush.js and .wasm, the assets packed into button-rush.data (its sounds
# as OGG Vorbis; kept by the browser in IndexedDB after the first visit), the three also
# under names holding their hash, our own index.html naming those, and the data folder
# on IndexedDB (mounted by the page before the game starts; docs/web.md).
function(br_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
  set(stage "${CMAKE_BINARY_DIR}/data")
  set(stamp "${CMAKE_BINARY_DIR}/data.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/assets -DDEST=${stage} -DENCODER=${BR_ENCODE_OGG}
            -DQUALITY=${BR_WEB_SOUND_QUALITY} -DSTAMP=${stamp} -P "${CMAKE_SOURCE_DIR}/cmake/web/StageData.cmake"
    DEPENDS ${asset_files} "${BR_ENCODE_OGG}" "${CMAKE_SOURCE_DIR}/cmake/web/StageData.cmake"
    COMMENT "The web data: the assets with their sounds as OGG Vorbis" VERBATIM)
  add_custom_target(${target}-data DEPENDS "${stamp}")
  add_dependencies(${target} ${target}-data)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${stamp}")
  target_link_options(${target} PRIVATE
    "--preload-file=${stage}@/assets" --use-preload-cache
    -lidbfs.js -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sENVIRONMENT=web
    "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']")
  # The page and what it names, made again when the game or the page changed (the `web`
  # build preset builds ${target}-page, which needs the game).
  set(out "${CMAKE_BINARY_DIR}")
  add_custom_command(OUTPUT "${out}/index.html"
    COMMAND ${CMAKE_COMMAND} -DDIR=${out} -DPAGE=${CMAKE_SOURCE_DIR}/web/index.html
            -P "${CMAKE_SOURCE_DIR}/cmake/web/HashFiles.cmake"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/web/manifest.webmanifest" "${out}/manifest.webmanifest"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/packaging/linux/icons/button-rush-512.png"
            "${out}/icon-512.png"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/packaging/linux/icons/button-rush-128.png"
            "${out}/icon-128.png"
    DEPENDS ${target} "${CMAKE_SOURCE_DIR}/web/index.html" "${CMAKE_SOURCE_DIR}/web/manifest.webmanifest"
            "${CMAKE_SOURCE_DIR}/cmake/web/HashFiles.cmake"
    COMMENT "The web page and the game's files under their hashed names" VERBATIM)
  add_custom_target(${target}-page ALL DEPENDS "${out}/index.html")
endfunction()
