// The .NET DateTime value as binary streams carry it: 100 ns ticks since
// 0001-01-01 00:00 and a kind (unspecified, UTC or local).
#pragma once

#include <compare>
#include <cstdint>

namespace nrbf {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguousDst = 3 };

struct CalendarDate {
    int year = 1;
    unsigned month = 1;
    unsigned day = 1;
    bool operator==(const CalendarDate&) const = default;
};

struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // 9999-12-31 23:59:59.9999999, the largest value .NET accepts.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // Midnight of a calendar date; the date must lie in years 1 to 9999.
    static DateTime fromDate(CalendarDate date, DateTimeKind kind = DateTimeKind::Local);
    // Today's local date at 00:00, kind local.
    static DateTime today();

    CalendarDate date() const;
    // Ticks past midnight.
    std::int64_t timeOfDay() const { return ticks % kTicksPerDay; }

    // The 64-bit form of the stream: ticks in the low 62 bits, kind in the top two.
    std::uint64_t toBinary() const;
    // Throws std::out_of_range when the ticks exceed kMaxTicks.
    static DateTime fromBinary(std::uint64_t raw);

    bool operator==(const DateTime&) const = default;
};

}  // namespace nrbf
