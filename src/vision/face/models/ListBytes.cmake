# Writes the bytes of the file FROM to the file TO, as the inside of a C++ array.
file(READ ${FROM} digits HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${digits}")
file(WRITE ${TO} "${bytes}\n")
