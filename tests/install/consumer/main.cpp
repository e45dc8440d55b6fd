#include <epocha/unix_time.hpp>

#include <cstdio>

int main() {
    epocha::time_fields const f = epocha::unpack_time(1234567890);
    bool const round_trip = epocha::pack_time(f) == 1234567890;
    std::printf("%.*s %s\n", static_cast<int>(epocha::format_time(1234567890).length),
                epocha::format_time(1234567890).bytes.data(), round_trip ? "round trip" : "MISMATCH");
    return round_trip ? 0 : 1;
}
