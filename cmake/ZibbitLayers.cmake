# zibbit_include_root(target prefix): the target's headers are included as "prefix/Name.h", by the
# target and by what links it, and by nothing else. The root holds a single link, prefix -> the
# target's folder, so a layer that does not link another cannot even name its headers.
function(zibbit_include_root target prefix)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${prefix})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
