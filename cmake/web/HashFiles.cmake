# The browser build's page (cmake -P, after the game is linked in DIR): button-rush.js,
# .wasm and .data copied under names holding their content's hash
# (button-rush.3f9c01ab77de.wasm), so a server may let browsers keep them for good and a
# changed file is a new name; the page PAGE written to DIR/index.html naming them. The
# names without a hash stay for tools. Older hashed copies are removed.
cmake_policy(VERSION 3.21)
foreach(v DIR PAGE)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "HashFiles.cmake needs -D${v}=...")
  endif()
endforeach()

file(READ "${PAGE}" page)
foreach(ext js wasm data)
  set(plain "${DIR}/button-rush.${ext}")
  file(SHA256 "${plain}" sum)
  string(SUBSTRING "${sum}" 0 12 sum)
  set(hashed "button-rush.${sum}.${ext}")
  file(GLOB old "${DIR}/button-rush.????????????.${ext}")
  foreach(f IN LISTS old)
    if(NOT f STREQUAL "${DIR}/${hashed}")
      file(REMOVE "${f}")
    endif()
  endforeach()
  if(NOT EXISTS "${DIR}/${hashed}")
    file(COPY_FILE "${plain}" "${DIR}/${hashed}")
  endif()
  string(REPLACE "\"${ext}\": \"button-rush.${ext}\"" "\"${ext}\": \"${hashed}\"" page "${page}")
endforeach()
file(WRITE "${DIR}/index.html.new" "${page}")
file(COPY_FILE "${DIR}/index.html.new" "${DIR}/index.html" ONLY_IF_DIFFERENT)
file(REMOVE "${DIR}/index.html.new")
