// Unpacking and packing of Unix time; part of <epocha/unix_time.hpp>.
#ifndef EPOCHA_DETAIL_CALENDAR_HPP
#define EPOCHA_DETAIL_CALENDAR_HPP

#ifndef EPOCHA_UNIX_TIME_HPP
#error "include <epocha/unix_time.hpp> instead"
#endif

#include <array>
#include <cstddef>
#include <cstdint>

namespace epocha {
namespace detail {

inline constexpr std::uint32_t seconds_per_leap_year = 31622400;  // 366 days
// Any four years in a row hold exactly one leap year.
inline constexpr std::uint32_t seconds_per_four_years = 3 * seconds_per_year + seconds_per_leap_year;
inline constexpr std::size_t february = 1;

static_assert(seconds_per_year == 365 * seconds_per_day);
static_assert(seconds_per_leap_year == 366U * seconds_per_day);

constexpr std::uint8_t month_length(std::size_t month_index, bool leap) noexcept {
    return static_cast<std::uint8_t>(month_days[month_index] + (leap && month_index == february ? 1 : 0));
}

// The days of a common year ([0]) and a leap year ([1]) before each month,
// January first, and last the days of the whole year.
inline constexpr std::array<std::array<std::uint16_t, 13>, 2> days_before_month = [] {
    std::array<std::array<std::uint16_t, 13>, 2> days{};
    for (std::size_t leap = 0; leap < 2; ++leap) {
        for (std::size_t m = 0; m < 12; ++m) {
            days[leap][m + 1] = static_cast<std::uint16_t>(days[leap][m] + month_length(m, leap == 1));
        }
    }
    return days;
}();

// One unit of unpacking (years, months, days, hours or minutes), cut into
// chunks of 2^Shift seconds. A chunk is shorter than every entry of the
// unit (every year, every month, ...), so it holds at most one entry's
// start: a second in it belongs to the entry that holds the chunk's first
// second, or to the next one. Finding the entry of a second takes one
// look-up and one comparison, and no division.
struct unit_chunk {
    std::uint32_t start;  // of the entry that holds the chunk's first second
    std::uint32_t next;   // start of the entry after that one
    std::uint32_t entry;  // index of that entry
};

template <unsigned Shift, std::size_t Chunks>
struct unit_table {
    std::array<unit_chunk, Chunks> chunks;
    std::uint32_t end;  // seconds in all entries together
    bool sound;         // each chunk holds at most one start, and the chunks cover [0, end)

    // The entry that holds second `rest`, which must lie before `end`;
    // takes the entry's start off rest.
    [[nodiscard]] constexpr std::uint32_t take(std::uint32_t& rest) const noexcept {
        unit_chunk const& c = chunks[rest >> Shift];
        if (rest >= c.next) {
            rest -= c.next;
            return c.entry + 1;
        }
        rest -= c.start;
        return c.entry;
    }
};

// The table of a unit of Entries entries, entry e being length_of_entry(e)
// seconds long.
template <std::size_t Entries, unsigned Shift, std::size_t Chunks, typename Length>
constexpr unit_table<Shift, Chunks> make_unit_table(Length length_of_entry) noexcept {
    std::array<std::uint32_t, Entries + 1> starts{};  // the last one is the end
    bool sound = true;
    for (std::size_t e = 0; e < Entries; ++e) {
        std::uint32_t const length = length_of_entry(e);
        sound = sound && length > std::uint32_t{1} << Shift;
        starts[e + 1] = starts[e] + length;
    }

    unit_table<Shift, Chunks> table{};
    table.end = starts[Entries];
    table.sound = sound && ((table.end - 1) >> Shift) + 1 == Chunks;
    std::uint32_t entry = 0;
    for (std::size_t c = 0; c < Chunks; ++c) {
        while (starts[entry + 1] <= static_cast<std::uint32_t>(c) << Shift) ++entry;
        table.chunks[c] = {starts[entry], starts[entry + 1], entry};
    }
    return table;
}

// Years counted from a base that leaves 1970's remainder modulo 4 (1970
// itself, or 1898 before 1970), so that year y is a leap year when
// y % 4 == 2; 72 of them, 18 four-year blocks.
inline constexpr auto years_of_unpacking = make_unit_table<72, 24, 136>(
    [](std::size_t y) { return y % 4 == 2 ? seconds_per_leap_year : std::uint32_t{seconds_per_year}; });
inline constexpr std::array months_of_unpacking = {
    make_unit_table<12, 21, 16>(
        [](std::size_t m) { return month_length(m, false) * std::uint32_t{seconds_per_day}; }),
    make_unit_table<12, 21, 16>(
        [](std::size_t m) { return month_length(m, true) * std::uint32_t{seconds_per_day}; }),
};
inline constexpr auto days_of_unpacking =
    make_unit_table<31, 16, 41>([](std::size_t) { return std::uint32_t{seconds_per_day}; });
inline constexpr auto hours_of_unpacking =
    make_unit_table<24, 11, 43>([](std::size_t) { return std::uint32_t{seconds_per_hour}; });
inline constexpr auto minutes_of_unpacking =
    make_unit_table<60, 5, 113>([](std::size_t) { return std::uint32_t{seconds_per_minute}; });

static_assert(years_of_unpacking.sound && months_of_unpacking[0].sound && months_of_unpacking[1].sound &&
              days_of_unpacking.sound && hours_of_unpacking.sound && minutes_of_unpacking.sound);

// A count as a non-negative number of seconds: a negative t moved on by 18
// four-year blocks (72 years, 26298 days), more than the 17.01 blocks
// between -2^31 and 0; the unsigned sum wraps once modulo 2^32 to get
// there.
struct moved_count {
    std::uint32_t seconds;  // [0, 18 blocks)
    std::uint32_t blocks;   // by which it was moved on: 0 or 18
};

constexpr moved_count non_negative(std::int32_t t) noexcept {
    constexpr std::uint32_t blocks = 18;
    auto const seconds = static_cast<std::uint32_t>(t);
    if (t >= 0) return {seconds, 0};
    return {seconds + blocks * seconds_per_four_years, blocks};
}
// The table of years reaches over every moved count.
static_assert(years_of_unpacking.end == non_negative(-1).blocks * seconds_per_four_years);

// Floor of n / 4, for the negative years before 1970 as well: C++20
// defines >> of a negative value as the arithmetic shift.
constexpr std::int32_t floor_quarter(std::int32_t n) noexcept {
    return n >> 2;
}
static_assert(floor_quarter(7) == 1 && floor_quarter(-1) == -1 && floor_quarter(-4) == -1 &&
              floor_quarter(-5) == -2);

}  // namespace detail

constexpr time_fields unpack_time(std::int32_t t) noexcept {
    using namespace detail;
    auto [rest, blocks] = non_negative(t);                                   // rest: [0, 18 blocks)
    std::int32_t const first_year = -4 * static_cast<std::int32_t>(blocks);  // of the table: 0 or -72
    std::uint32_t const year = years_of_unpacking.take(rest);                // [0, 71] from first_year
    bool const leap = year % 4 == 2;
    // rest: [0, length of that year)
    std::uint32_t const month = months_of_unpacking[leap ? 1 : 0].take(rest);  // [0, 11]
    std::uint32_t const day = days_of_unpacking.take(rest);                    // [0, 30]
    std::uint32_t const hour = hours_of_unpacking.take(rest);                  // [0, 23]
    std::uint32_t const minute = minutes_of_unpacking.take(rest);              // [0, 59]

    std::int32_t const full_year = base_year + first_year + static_cast<std::int32_t>(year);  // [1901, 2038]

    return time_fields{
        .year = static_cast<std::uint16_t>(full_year),
        .month = static_cast<std::uint16_t>(month + 1),
        .day = static_cast<std::uint16_t>(day + 1),
        .hour = static_cast<std::uint16_t>(hour),
        .minute = static_cast<std::uint16_t>(minute),
        .second = static_cast<std::uint16_t>(rest),  // [0, 59]
    };
}

constexpr std::int32_t pack_time(time_fields fields) noexcept {
    using namespace detail;
    // Months 1 to 13 have their days before them in days_before_month (13
    // has the whole year); any other month is first carried into the year,
    // so that no entry outside the table is read.
    std::int32_t year = fields.year;
    std::uint16_t month = fields.month;
    if (month == 0) {
        year -= 1;
        month = 12;
    } else if (month >= 14) {
        year += (month - 1) / 12;
        month = static_cast<std::uint16_t>((month - 1) % 12 + 1);
    }
    std::int32_t const years = year - base_year;  // [-1971, 69026]
    bool const leap = is_leap_year(years);

    // Day of the year in 16 bits: day 0 wraps to 65535, and the sum wraps
    // with it, so day 0 of any month but January is the last day before it.
    // Month 13 adds all twelve months.
    auto const day_of_year =
        static_cast<std::uint16_t>(fields.day - 1U + days_before_month[leap ? 1 : 0][month - 1U]);

    // The leap days of the years from 1970 up to the given one; the given
    // year's own February 29 was counted in the table sum already.
    std::int32_t const leap_days = floor_quarter(years + 2) - (leap ? 1 : 0);

    // Everything below wraps modulo 2^32; minute * 60 wraps modulo 2^16 first.
    std::uint32_t t = fields.second;
    t += static_cast<std::uint16_t>(fields.minute * 60U);
    t += fields.hour * std::uint32_t{seconds_per_hour};
    t += (day_of_year + static_cast<std::uint32_t>(leap_days)) * std::uint32_t{seconds_per_day};
    t += static_cast<std::uint32_t>(years) * std::uint32_t{seconds_per_year};
    return static_cast<std::int32_t>(t);  // two's complement, exact in C++20
}

}  // namespace epocha

#endif  // EPOCHA_DETAIL_CALENDAR_HPP
