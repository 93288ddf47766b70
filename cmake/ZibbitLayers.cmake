# zibbit_include_root(target prefix): the target's headers are included as "prefix/Name.h", by the
# target and by what links it, and by nothing else. The root holds a single link, prefix -> the
# target's folder, so a layer that does not link another cannot even name its headers.
# A prefix may have two parts ("views/kit"): a layer inside another's folder.
function(zibbit_include_root target prefix)
  string(REPLACE "/" "-" root_name ${prefix})
  set(root ${CMAKE_BINARY_DIR}/include-roots/${root_name})
  get_filename_component(parent ${root}/${prefix} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
