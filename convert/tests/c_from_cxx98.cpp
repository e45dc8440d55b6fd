// SPDX-License-Identifier: MIT
// The C library from C++98: the header's extern "C" guard, its types and
// its functions, with nothing newer than C++98 around them.
#include <epocha/unix_time.h>

#include <cstdio>

int main() {
    char text[25];
    epocha_format_time(1234567890, text);
    epocha_time_fields const fields = epocha_unpack_time(1234567890);
    std::printf("%s %ld\n", text, static_cast<long>(epocha_pack_time(fields)));
    return 0;
}
