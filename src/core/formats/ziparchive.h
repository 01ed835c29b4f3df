#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

// Zip archives in memory, through libzip, for the palette formats that are zip files.

// The most a member may unpack to: a palette's XML of a million colours is far below it,
// and a member that claims, or turns out, to be more is refused before it is held.
constexpr std::size_t kMaxZipMemberBytes = std::size_t{64} << 20;
// The most members an archive may list: its directory alone is never read past this.
constexpr std::size_t kMaxZipMembers = 4096;

struct TZipRead {
    enum class TStatus {
        Ok,
        NotZip,    // no archive, or one whose directory is unreadable
        Damaged,   // a member wanted could not be unpacked whole (bad data, a wrong checksum)
        TooLarge,  // a member wanted unpacks, or claims to, past kMaxZipMemberBytes
    };
    TStatus Status = TStatus::Ok;
    // The members asked for, in the order asked; none for one the archive lacks.
    std::vector<std::optional<std::string>> Members;
};

// Unpacks the named members of the archive.
TZipRead ReadZipMembers(std::string_view archive, const std::vector<std::string_view>& names);

struct TZipMemberToWrite {
    std::string_view Name;
    std::string_view Bytes;
    bool Stored = false;  // uncompressed, as a mimetype member must be
};

// The archive of these members in this order; empty when libzip fails, which it does only
// when memory runs out.
std::string WriteZipArchive(const std::vector<TZipMemberToWrite>& members);

}  // namespace varnel
