# i386 cdecl helpers that call a stdcall function with argument words laid
# out by hand, so that the tests see what a compiler would hide: how many
# argument bytes the callee removed, and the floating-point state it left.

# int32_t stackBytesLeftByCall(const void* function, const uint32_t* words, int32_t count)
# Pushes the words (the first one lowest, as a C call lays them out), calls
# the function, and returns how far the stack pointer is below where it was
# before the pushes. The return value of the callee is dropped.

# Both helpers: the function into EBX, the stack pointer before the
# arguments into EDI, and the argument words pushed, the first one lowest.
    .macro PUSH_ARGUMENT_WORDS
    movl 8(%ebp), %ebx          # function
    movl 12(%ebp), %esi         # argument words
    movl 16(%ebp), %ecx         # word count
    movl %esp, %edi             # stack pointer before the arguments
.Lnext_word\@:
    testl %ecx, %ecx
    jz .Lpushed\@
    decl %ecx
    pushl (%esi,%ecx,4)
    jmp .Lnext_word\@
.Lpushed\@:
    .endm

    .text
    .globl _stackBytesLeftByCall
_stackBytesLeftByCall:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    PUSH_ARGUMENT_WORDS
    call *%ebx
    movl %edi, %eax
    subl %esp, %eax             # bytes the callee left on the stack
    movl %edi, %esp
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret

# uint32_t callUnderFloatingPointState(const void* function, const uint32_t* words, int32_t count,
#                                      uint32_t x87Control, uint32_t mxcsr, FloatingPointState* after)
# As above, but the call runs under the given x87 control word and MXCSR,
# with the x87 exception flags cleared; right after it, the x87 control and
# status words, the x87 tag word, MXCSR and the argument bytes left on the
# stack are stored in *after. The caller's own state is restored before
# returning the callee's EAX. Only no-wait x87 instructions read the state,
# so an exception that the callee left pending does not fire in here.
    .globl _callUnderFloatingPointState
_callUnderFloatingPointState:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    subl $44, %esp              # -16: own CW, -20: own MXCSR, -24: EAX, -52: x87 environment
    fnstcw -16(%ebp)
    stmxcsr -20(%ebp)
    PUSH_ARGUMENT_WORDS
    fnclex
    fldcw 20(%ebp)              # the caller's x87 control word
    ldmxcsr 24(%ebp)            # the caller's MXCSR
    call *%ebx
    movl %eax, -24(%ebp)
    movl 28(%ebp), %esi         # after
    fnstcw (%esi)               # x87Control (16 bits of 32)
    movw $0, 2(%esi)
    fnstsw 4(%esi)              # x87Status
    movw $0, 6(%esi)
    stmxcsr 8(%esi)             # mxcsr
    movl %edi, %eax
    subl %esp, %eax
    movl %eax, 12(%esi)         # stackBytesLeft
    movl %edi, %esp
    fnstenv -52(%ebp)           # the tag word is its third 32-bit field
    movl -44(%ebp), %eax
    andl $0xFFFF, %eax
    movl %eax, 16(%esi)         # x87Tag
    fnclex
    fldcw -16(%ebp)
    ldmxcsr -20(%ebp)
    movl -24(%ebp), %eax
    addl $44, %esp
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret
