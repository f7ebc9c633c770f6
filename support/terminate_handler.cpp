// The runtime's default terminate handler prints the name of the exception
// type, which links a demangler and printf into the DLL. The DLLs never let
// an exception reach std::terminate, so a plain abort serves and keeps them
// small.

#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
