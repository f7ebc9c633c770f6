# int32_t stackBytesLeftByCall(const void* function, const uint32_t* words, int32_t count)
# i386 cdecl. Pushes the words (the first one lowest, as a C call lays them
# out), calls the function, and returns how far the stack pointer is below
# where it was before the pushes. The return value of the callee is dropped.
    .text
    .globl _stackBytesLeftByCall
_stackBytesLeftByCall:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movl 8(%ebp), %ebx          # function
    movl 12(%ebp), %esi         # argument words
    movl 16(%ebp), %ecx         # word count
    movl %esp, %edi             # stack pointer before the arguments
1:  testl %ecx, %ecx
    jz 2f
    decl %ecx
    pushl (%esi,%ecx,4)
    jmp 1b
2:  call *%ebx
    movl %edi, %eax
    subl %esp, %eax             # bytes the callee left on the stack
    movl %edi, %esp
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret
