// Linked into each DLL: the DLLs leave the x87 as every thread of the host
// has it. The compiler's runtime resets it (fninit, which also sets 64-bit
// precision) in each thread that the host starts after loading the DLL,
// from its callback for new threads; this empty reset takes the place of
// its own.
extern "C" void _fpreset() {}
