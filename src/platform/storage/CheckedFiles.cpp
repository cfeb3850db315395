/*
 * Stores files beside a small record of their size and CRC-32, and checks them against it when
 * reading. A write follows links to the real file, saves a record that lists the old and the new
 * contents, replaces the file, then cuts the record down to the new contents. The record has to
 * reach the disk before the file does: in the other order, a kill between the two would leave new
 * contents that the record does not list, and they would read as Damaged.
 */
#include "platform/storage/CheckedFiles.h"

#include "platform/storage/Files.h"

#include <array>
#include <cstdio>
#include <optional>
#include <sstream>

namespace {

struct Sum {
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    bool operator==(const Sum&) const = default;
};

Sum sumOf(std::span<const std::uint8_t> bytes) { return {bytes.size(), crc32(bytes)}; }

// "brsum 1", then one line "SIZE CRC" per accepted contents, then "end CRC" over the
// text before it: a record cut short or changed on disk does not read.
std::string recordText(const std::vector<Sum>& sums) {
    std::string text = "brsum 1\n";
    char line[48];
    for (const Sum& s : sums) {
        std::snprintf(line, sizeof line, "%llu %08x\n", static_cast<unsigned long long>(s.size), s.crc);
        text += line;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    std::snprintf(line, sizeof line, "end %08x\n", crc32(std::span(data, text.size())));
    return text + line;
}

std::optional<std::vector<Sum>> readRecord(const std::string& path) {
    if (!fileExists(path)) return std::nullopt;
    std::string text;
    try {
        // A record holds one or two sums, far below 4096 bytes; anything larger makes the read
        // throw and counts as no record.
        text = readFileText(path, 4096);
    } catch (const FileError&) {
        return std::nullopt;
    }
    std::istringstream in(text);
    std::string line;
    std::vector<Sum> sums;
    if (!std::getline(in, line) || line != "brsum 1") return std::nullopt;
    while (std::getline(in, line) && !line.starts_with("end ")) {
        unsigned long long size = 0;
        unsigned crc = 0;
        if (std::sscanf(line.c_str(), "%llu %8x", &size, &crc) != 2) return std::nullopt;
        sums.push_back({size, crc});
    }
    // Written the one way the writer writes it, end check included, or not at all.
    if (sums.empty() || recordText(sums) != text) return std::nullopt;
    return sums;
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            // One step per bit, low bit first. For i = 128, seven shifts bring c down to 1 and the
            // eighth step gives t[128] = 0xEDB88320.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string checksumPathOf(const std::string& path) { return path + ".sum"; }

CheckedBytes readFileChecked(const std::string& path, std::size_t maxBytes) {
    CheckedBytes out;
    out.bytes = readFileBytes(path, maxBytes);
    // Links are resolved here as in writeFileChecked, so both look for the record beside the
    // target and not beside the link.
    const auto sums = readRecord(checksumPathOf(resolveLinks(path)));
    if (!sums) return out;
    const Sum mine = sumOf(out.bytes);
    // A record exists, so the contents count as damaged until one of its sums matches. Two sums
    // are listed after a write was cut short, and either may match.
    out.check = FileCheck::Damaged;
    for (const Sum& s : *sums)
        if (s == mine) out.check = FileCheck::Verified;
    return out;
}

void writeFileChecked(const std::string& given, std::span<const std::uint8_t> bytes) {
    const std::string path = resolveLinks(given);
    const std::string record = checksumPathOf(path);
    const Sum next = sumOf(bytes);
    std::vector<Sum> during;
    if (fileExists(path)) {
        try {
            const CheckedBytes now = readFileChecked(path);
            // Unchanged contents are not listed twice, which leaves a single sum and makes the
            // final rewrite of the record unnecessary.
            if (now.check != FileCheck::Damaged && sumOf(now.bytes) != next) during.push_back(sumOf(now.bytes));
        } catch (const FileError&) {
            // Contents that cannot be read are not worth accepting after a kill.
        }
    }
    during.push_back(next);
    writeFileAtomic(record, recordText(during));
    writeFileAtomic(path, bytes);
    if (during.size() > 1) writeFileAtomic(record, recordText({next}));
}
