#include <convert/unix_time.hpp>

#include <cstdio>

int main() {
    convert::time_fields const f = convert::unpack_time(1234567890);
    bool const round_trip = convert::pack_time(f) == 1234567890;
    std::printf("%.*s %s\n", static_cast<int>(convert::format_time(1234567890).length),
                convert::format_time(1234567890).bytes.data(), round_trip ? "round trip" : "MISMATCH");
    return round_trip ? 0 : 1;
}
