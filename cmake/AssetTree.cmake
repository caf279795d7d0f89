# Lays out the local asset server's tree inside its root SERVER_DIR, where the build puts the
# downloadable packages: the primary level server's folder "assets_new/" and the fallback
# server's path "jorvenhale/quorvane/androidassets/", each holding the version feed
# "LevelVersionCheck.xml" and whichever of the level packages QGame2.qpk to QGame30.qpk the
# build made. One server on the root serves both bases. The feeds of FEEDS_DIR (the offers
# feed, the promotion feed) go to the root as they lie there, and the promotion package
# newGamepromotionsize1new.qpk to both of its sources, the maker site's
# "jorvenhale/ingamepromotion/" and the promotion base's "externaloffers/multipleoffers/".
#   cmake -DSERVER_DIR=... [-DFEEDS_DIR=...] -P AssetTree.cmake
set(trees assets_new jorvenhale/quorvane/androidassets)

# Every level at version 1, the version a fresh install stores: the local server never makes
# the game throw away what it cached.
set(feed "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<LevelVersionCheck>\n")
foreach(level RANGE 1 30)
  string(APPEND feed "  <L${level}>1</L${level}>\n")
endforeach()
string(APPEND feed "</LevelVersionCheck>\n")

# mirror(PACKAGE DIR): DIR holds the built PACKAGE of the server's folder, or none when it
# was not built.
function(mirror package dir)
  if(EXISTS "${SERVER_DIR}/${package}")
    file(COPY_FILE "${SERVER_DIR}/${package}" "${dir}/${package}" ONLY_IF_DIFFERENT)
  else()
    file(REMOVE "${dir}/${package}")
  endif()
endfunction()

foreach(tree IN LISTS trees)
  set(dir "${SERVER_DIR}/${tree}")
  file(MAKE_DIRECTORY "${dir}")
  foreach(level RANGE 2 30)
    mirror("QGame${level}.qpk" "${dir}")
  endforeach()
  set(old "")
  if(EXISTS "${dir}/LevelVersionCheck.xml")
    file(READ "${dir}/LevelVersionCheck.xml" old)
  endif()
  if(NOT old STREQUAL feed)
    file(WRITE "${dir}/LevelVersionCheck.xml" "${feed}")
  endif()
endforeach()

if(FEEDS_DIR)
  file(GLOB_RECURSE feeds RELATIVE "${FEEDS_DIR}" "${FEEDS_DIR}/*.xml")
  foreach(feed_file IN LISTS feeds)
    get_filename_component(folder "${SERVER_DIR}/${feed_file}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${FEEDS_DIR}/${feed_file}" "${SERVER_DIR}/${feed_file}" ONLY_IF_DIFFERENT)
  endforeach()
endif()

set(promotion newGamepromotionsize1new.qpk)
foreach(source IN ITEMS jorvenhale/ingamepromotion externaloffers/multipleoffers)
  set(dir "${SERVER_DIR}/${source}")
  file(MAKE_DIRECTORY "${dir}")
  mirror("${promotion}" "${dir}")
endforeach()
