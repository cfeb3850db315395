/*
 * Converts between calendar dates, tick counts and the packed 64-bit form, using std::chrono day
 * counts shifted from the Unix epoch to year 1.
 */
#include "platform/serialization/DateTime.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace nrbf {

namespace {
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kDaysToUnixEpoch = 719'162;
}  // namespace

DateTime DateTime::fromDate(CalendarDate date, DateTimeKind kind) {
    using namespace std::chrono;
    year_month_day ymd{year{date.year}, month{date.month}, day{date.day}};
    // ok() rejects dates such as 30 February; the year is tested separately because chrono also
    // accepts year 0 and negative years.
    if (!ymd.ok() || date.year < 1 || date.year > 9999) throw std::out_of_range("date outside years 1 to 9999");
    // For 1970-01-02 the chrono count is 1, which gives 719,163 days since year 1.
    const std::int64_t days = sys_days(ymd).time_since_epoch().count() + kDaysToUnixEpoch;
    return DateTime{days * kTicksPerDay, kind};
}

DateTime DateTime::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return fromDate({local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday)},
                    DateTimeKind::Local);
}

CalendarDate DateTime::date() const {
    using namespace std::chrono;
    // The integer division drops the time of day before the epoch shift is undone.
    const year_month_day ymd{sys_days{days{ticks / kTicksPerDay - kDaysToUnixEpoch}}};
    return {static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day())};
}

std::uint64_t DateTime::toBinary() const {
    return (static_cast<std::uint64_t>(ticks) & 0x3FFF'FFFF'FFFF'FFFFull) | (static_cast<std::uint64_t>(kind) << 62);
}

DateTime DateTime::fromBinary(std::uint64_t raw) {
    // The mask leaves 62 bits, so the ticks are never negative and only the upper bound needs a
    // test.
    const auto ticks = static_cast<std::int64_t>(raw & 0x3FFF'FFFF'FFFF'FFFFull);
    if (ticks > kMaxTicks) throw std::out_of_range("DateTime ticks beyond 9999-12-31");
    return DateTime{ticks, static_cast<DateTimeKind>(raw >> 62)};
}

}  // namespace nrbf
