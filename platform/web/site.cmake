# Puts the browser build together in SITE, ready to serve: the page, the
# game's .js/.wasm/.data and home-screen icons from BUILD, the icon, and the
# service worker with this build's hash and file list. Run by the
# glintvale_site target:
#   cmake -DPAGE=... -DBUILD=... -DICON=... -DSITE=... -P site.cmake
cmake_minimum_required(VERSION 3.21)
set(files index.html glintvale-page.js manifest.webmanifest glintvale.js glintvale.wasm
  glintvale.data icon.png icon-192.png icon-512.png)
file(MAKE_DIRECTORY "${SITE}")
foreach(name index.html glintvale-page.js manifest.webmanifest)
  file(COPY_FILE "${PAGE}/${name}" "${SITE}/${name}" ONLY_IF_DIFFERENT)
endforeach()
foreach(name glintvale.js glintvale.wasm glintvale.data icon-192.png icon-512.png)
  file(COPY_FILE "${BUILD}/${name}" "${SITE}/${name}" ONLY_IF_DIFFERENT)
endforeach()
file(COPY_FILE "${ICON}" "${SITE}/icon.png" ONLY_IF_DIFFERENT)

# The worker names its cache after the build, so a new build is fetched
# whole and the old cache dropped.
set(hashes "")
set(list "'./'")
foreach(name ${files})
  file(SHA256 "${SITE}/${name}" hash)
  string(APPEND hashes "${hash}")
  string(APPEND list ", './${name}'")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING "${build}" 0 16 build)
file(READ "${PAGE}/sw.js" worker)
string(REPLACE "@BUILD@" "${build}" worker "${worker}")
string(REPLACE "@FILES@" "${list}" worker "${worker}")
file(WRITE "${SITE}/sw.js.new" "${worker}")
file(COPY_FILE "${SITE}/sw.js.new" "${SITE}/sw.js" ONLY_IF_DIFFERENT)
file(REMOVE "${SITE}/sw.js.new")
