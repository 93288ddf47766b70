# cmake -DFILES="a|b|…" -DOUTPUT=file.cpp -P SourceDigest.cmake: writes a source file defining one
# digest of the generator's sources, rewritten only when it changes. What the generator draws follows from
# these files (and the libraries, which tobblegen --fingerprint adds), not from when it was linked.
string(REPLACE "|" ";" FILES "${FILES}")
set(digests "")
foreach(file IN LISTS FILES)
  file(SHA256 ${file} digest)
  get_filename_component(name ${file} NAME)
  string(APPEND digests "${name} ${digest}\n")
endforeach()
string(SHA256 digest "${digests}")
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "extern const char* const generatorSourceDigest = \"${digest}\";\n")
