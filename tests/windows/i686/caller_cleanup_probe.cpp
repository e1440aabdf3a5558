// Calls a function with 32-bit stack arguments and answers how many bytes of them are still on
// the stack when it returns: all of them for the caller-cleans convention (cdecl), none when
// the callee removed them (stdcall). Only 32-bit x86 has the difference.
#include "caller_cleanup_probe.h"

asm(R"(
    .text
    .globl _ArgumentBytesLeftByCall
_ArgumentBytesLeftByCall:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movl 8(%ebp), %eax      # function
    movl 12(%ebp), %esi     # arguments
    movl 16(%ebp), %ecx     # count
    movl %esp, %ebx         # the stack before the arguments
1:  testl %ecx, %ecx
    jz 2f
    decl %ecx
    pushl (%esi,%ecx,4)     # last argument first
    jmp 1b
2:  call *%eax
    movl %ebx, %eax
    subl %esp, %eax         # bytes the callee left on the stack
    movl %ebx, %esp
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret
)");
