/* SPDX-License-Identifier: MIT */
/*
 * The helpers of the MSP430 EABI that clang calls on a core without a
 * hardware multiplier, which Debian has no library of, as far as the test
 * firmware and the benchmarks need them: the products of 16, 32 and 64
 * bits, the logical shift right of 32 bits by a count in a register, and
 * the quotients and remainders of 16 bits and the unsigned ones of 32
 * bits. Shift-and-add and shift-and-subtract loops, one bit a step, as
 * such a library's are:
 *
 * - a product adds the multiplicand for each set bit of the multiplier,
 *   the smaller of the two operands, and stops once no bit of it is left;
 * - a quotient takes one bit a step from the top, 16 or 32 steps (16 where
 *   both 32-bit operands fit 16 bits), keeping rest < d; before step k the
 *   rest is at most the dividend's top k - 1 bits, so no shift of it
 *   carries out; the signed forms truncate toward zero, the remainder with
 *   the dividend's sign.
 *
 * Of these the library is to call only the products, as the checks that
 * read the firmware hold it to, so the benchmarks' cycles include them;
 * the rest are for the checker's and the benchmarks' own code. They are in assembly because
 * clang shifts a 32-bit value one bit at a time through 16-bit halves,
 * some 12 instructions a bit, where rrc and rlc take two.
 *
 * Registers, as the EABI gives them: operands in R12 to R15 (a 32-bit one
 * in a pair, low word first), the result in R12 (R12 and R13); the 64-bit
 * product takes its operands in R8 to R11 and R12 to R15 and returns in
 * R12 to R15. A helper may change R11 to R15 and keeps every other
 * register; the 64-bit product keeps R4 to R11.
 */

__asm__(
    ".section .text.__mspabi_mpyi, \"ax\", @progbits\n"
    ".global __mspabi_mpyi\n"
    ".p2align 1\n"
    ".type __mspabi_mpyi, @function\n"
    /* R12 * R13 modulo 2^16, into R12. */
    "__mspabi_mpyi:\n"
    "    cmp r12, r13\n"
    "    jlo 1f\n" /* the multiplier, R13, the smaller */
    "    mov r12, r14\n"
    "    mov r13, r12\n"
    "    mov r14, r13\n"
    "1:  clr r14\n"
    "2:  tst r13\n"
    "    jz 4f\n"
    "    clrc\n"
    "    rrc r13\n"
    "    jnc 3f\n"
    "    add r12, r14\n"
    "3:  rla r12\n"
    "    jmp 2b\n"
    "4:  mov r14, r12\n"
    "    ret\n"
    ".size __mspabi_mpyi, . - __mspabi_mpyi\n");

__asm__(
    ".section .text.__mspabi_mpyl, \"ax\", @progbits\n"
    ".global __mspabi_mpyl\n"
    ".p2align 1\n"
    ".type __mspabi_mpyl, @function\n"
    /* R13:R12 * R15:R14 modulo 2^32, into R13:R12; the product in
       R11:R10. */
    "__mspabi_mpyl:\n"
    "    cmp r13, r15\n"
    "    jlo 1f\n" /* the multiplier, R15:R14, the smaller */
    "    jne 2f\n"
    "    cmp r12, r14\n"
    "    jlo 1f\n"
    "2:  mov r12, r11\n"
    "    mov r14, r12\n"
    "    mov r11, r14\n"
    "    mov r13, r11\n"
    "    mov r15, r13\n"
    "    mov r11, r15\n"
    "1:  push r10\n"
    "    clr r10\n"
    "    clr r11\n"
    "3:  tst r14\n"
    "    jnz 4f\n"
    "    tst r15\n"
    "    jz 6f\n"
    "4:  clrc\n"
    "    rrc r15\n"
    "    rrc r14\n"
    "    jnc 5f\n"
    "    add r12, r10\n"
    "    addc r13, r11\n"
    "5:  rla r12\n"
    "    rlc r13\n"
    "    jmp 3b\n"
    "6:  mov r10, r12\n"
    "    mov r11, r13\n"
    "    pop r10\n"
    "    ret\n"
    ".size __mspabi_mpyl, . - __mspabi_mpyl\n");

__asm__(
    ".section .text.__mspabi_mpyll, \"ax\", @progbits\n"
    ".global __mspabi_mpyll\n"
    ".p2align 1\n"
    ".type __mspabi_mpyll, @function\n"
    /* R11:R10:R9:R8 * R15:R14:R13:R12 modulo 2^64, into R15:R14:R13:R12;
       the product in R7:R6:R5:R4. */
    "__mspabi_mpyll:\n"
    "    push r11\n"
    "    push r10\n"
    "    push r9\n"
    "    push r8\n"
    "    push r7\n"
    "    push r6\n"
    "    push r5\n"
    "    push r4\n"
    "    cmp r11, r15\n" /* the multiplier, R15 to R12, the smaller */
    "    jlo 1f\n"
    "    jne 2f\n"
    "    cmp r10, r14\n"
    "    jlo 1f\n"
    "    jne 2f\n"
    "    cmp r9, r13\n"
    "    jlo 1f\n"
    "    jne 2f\n"
    "    cmp r8, r12\n"
    "    jlo 1f\n"
    "2:  mov r8, r4\n"
    "    mov r12, r8\n"
    "    mov r4, r12\n"
    "    mov r9, r4\n"
    "    mov r13, r9\n"
    "    mov r4, r13\n"
    "    mov r10, r4\n"
    "    mov r14, r10\n"
    "    mov r4, r14\n"
    "    mov r11, r4\n"
    "    mov r15, r11\n"
    "    mov r4, r15\n"
    "1:  clr r4\n"
    "    clr r5\n"
    "    clr r6\n"
    "    clr r7\n"
    "3:  tst r12\n"
    "    jnz 4f\n"
    "    tst r13\n"
    "    jnz 4f\n"
    "    tst r14\n"
    "    jnz 4f\n"
    "    tst r15\n"
    "    jz 6f\n"
    "4:  clrc\n"
    "    rrc r15\n"
    "    rrc r14\n"
    "    rrc r13\n"
    "    rrc r12\n"
    "    jnc 5f\n"
    "    add r8, r4\n"
    "    addc r9, r5\n"
    "    addc r10, r6\n"
    "    addc r11, r7\n"
    "5:  rla r8\n"
    "    rlc r9\n"
    "    rlc r10\n"
    "    rlc r11\n"
    "    jmp 3b\n"
    "6:  mov r4, r12\n"
    "    mov r5, r13\n"
    "    mov r6, r14\n"
    "    mov r7, r15\n"
    "    pop r4\n"
    "    pop r5\n"
    "    pop r6\n"
    "    pop r7\n"
    "    pop r8\n"
    "    pop r9\n"
    "    pop r10\n"
    "    pop r11\n"
    "    ret\n"
    ".size __mspabi_mpyll, . - __mspabi_mpyll\n");

__asm__(
    ".section .text.__mspabi_srll, \"ax\", @progbits\n"
    ".global __mspabi_srll\n"
    ".p2align 1\n"
    ".type __mspabi_srll, @function\n"
    "__mspabi_srll:\n"
    "1:  tst r14\n"
    "    jz 2f\n"
    "    clrc\n"
    "    rrc r13\n"
    "    rrc r12\n"
    "    dec r14\n"
    "    jmp 1b\n"
    "2:  ret\n"
    ".size __mspabi_srll, . - __mspabi_srll\n");

/* R12 / R13, unsigned: the quotient in R12, the remainder in R14;
   changes R15. R12 takes the quotient's bits in as the dividend's go
   out at the top. */
__asm__(
    ".section .text.firmware_udivmod16, \"ax\", @progbits\n"
    ".p2align 1\n"
    ".type firmware_udivmod16, @function\n"
    "firmware_udivmod16:\n"
    "    clr r14\n"
    "    mov #16, r15\n"
    "1:  rla r12\n"
    "    rlc r14\n"
    "    cmp r13, r14\n"
    "    jlo 2f\n"
    "    sub r13, r14\n"
    "    bis #1, r12\n"
    "2:  dec r15\n"
    "    jnz 1b\n"
    "    ret\n"
    ".size firmware_udivmod16, . - firmware_udivmod16\n");

/* R13:R12 / R15:R14, unsigned: the quotient in R13:R12, the remainder
   in R15:R14; changes R11. */
__asm__(
    ".section .text.firmware_udivmod32, \"ax\", @progbits\n"
    ".p2align 1\n"
    ".type firmware_udivmod32, @function\n"
    "firmware_udivmod32:\n"
    "    tst r13\n"
    "    jnz 1f\n"
    "    tst r15\n"
    "    jnz 1f\n"
    "    mov r14, r13\n"
    "    call #firmware_udivmod16\n"
    "    clr r13\n"
    "    clr r15\n"
    "    ret\n"
    "1:  push r10\n"
    "    push r9\n"
    "    clr r10\n"
    "    clr r11\n"
    "    mov #32, r9\n"
    "2:  rla r12\n"
    "    rlc r13\n"
    "    rlc r10\n"
    "    rlc r11\n"
    "    cmp r15, r11\n"
    "    jlo 4f\n"
    "    jne 3f\n"
    "    cmp r14, r10\n"
    "    jlo 4f\n"
    "3:  sub r14, r10\n"
    "    subc r15, r11\n"
    "    bis #1, r12\n"
    "4:  dec r9\n"
    "    jnz 2b\n"
    "    mov r10, r14\n"
    "    mov r11, r15\n"
    "    pop r9\n"
    "    pop r10\n"
    "    ret\n"
    ".size firmware_udivmod32, . - firmware_udivmod32\n");

__asm__(
    ".section .text.__mspabi_divu, \"ax\", @progbits\n"
    ".global __mspabi_divu\n"
    ".p2align 1\n"
    ".type __mspabi_divu, @function\n"
    "__mspabi_divu:\n"
    "    call #firmware_udivmod16\n"
    "    ret\n"
    ".size __mspabi_divu, . - __mspabi_divu\n");

__asm__(
    ".section .text.__mspabi_remu, \"ax\", @progbits\n"
    ".global __mspabi_remu\n"
    ".p2align 1\n"
    ".type __mspabi_remu, @function\n"
    "__mspabi_remu:\n"
    "    call #firmware_udivmod16\n"
    "    mov r14, r12\n"
    "    ret\n"
    ".size __mspabi_remu, . - __mspabi_remu\n");

/* The signed forms on the magnitudes; R10's sign bit is the sign of
   the result. */
__asm__(
    ".section .text.__mspabi_divi, \"ax\", @progbits\n"
    ".global __mspabi_divi\n"
    ".p2align 1\n"
    ".type __mspabi_divi, @function\n"
    "__mspabi_divi:\n"
    "    push r10\n"
    "    mov r12, r10\n"
    "    xor r13, r10\n"
    "    call #firmware_magnitudes16\n"
    "    call #firmware_udivmod16\n"
    "    tst r10\n"
    "    jge 1f\n"
    "    inv r12\n"
    "    inc r12\n"
    "1:  pop r10\n"
    "    ret\n"
    ".size __mspabi_divi, . - __mspabi_divi\n");

__asm__(
    ".section .text.__mspabi_remi, \"ax\", @progbits\n"
    ".global __mspabi_remi\n"
    ".p2align 1\n"
    ".type __mspabi_remi, @function\n"
    "__mspabi_remi:\n"
    "    push r10\n"
    "    mov r12, r10\n"
    "    call #firmware_magnitudes16\n"
    "    call #firmware_udivmod16\n"
    "    mov r14, r12\n"
    "    tst r10\n"
    "    jge 1f\n"
    "    inv r12\n"
    "    inc r12\n"
    "1:  pop r10\n"
    "    ret\n"
    ".size __mspabi_remi, . - __mspabi_remi\n");

/* R12 and R13 made non-negative; -2^15 stays, which is 2^15 unsigned. */
__asm__(
    ".section .text.firmware_magnitudes16, \"ax\", @progbits\n"
    ".p2align 1\n"
    ".type firmware_magnitudes16, @function\n"
    "firmware_magnitudes16:\n"
    "    tst r12\n"
    "    jge 1f\n"
    "    inv r12\n"
    "    inc r12\n"
    "1:  tst r13\n"
    "    jge 2f\n"
    "    inv r13\n"
    "    inc r13\n"
    "2:  ret\n"
    ".size firmware_magnitudes16, . - firmware_magnitudes16\n");

__asm__(
    ".section .text.__mspabi_divul, \"ax\", @progbits\n"
    ".global __mspabi_divul\n"
    ".p2align 1\n"
    ".type __mspabi_divul, @function\n"
    "__mspabi_divul:\n"
    "    call #firmware_udivmod32\n"
    "    ret\n"
    ".size __mspabi_divul, . - __mspabi_divul\n");

__asm__(
    ".section .text.__mspabi_remul, \"ax\", @progbits\n"
    ".global __mspabi_remul\n"
    ".p2align 1\n"
    ".type __mspabi_remul, @function\n"
    "__mspabi_remul:\n"
    "    call #firmware_udivmod32\n"
    "    mov r14, r12\n"
    "    mov r15, r13\n"
    "    ret\n"
    ".size __mspabi_remul, . - __mspabi_remul\n");
