# Writes OUTPUT: the SHA-256 of each of FILES and its name, as sha256sum
# writes them (and reads them back with --check).
set(lines "")
foreach(file IN LISTS FILES)
  file(SHA256 ${file} sum)
  get_filename_component(name ${file} NAME)
  string(APPEND lines "${sum}  ${name}\n")
endforeach()
file(WRITE ${OUTPUT} "${lines}")
