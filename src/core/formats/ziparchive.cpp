#include "formats/ziparchive.h"

#include <zip.h>

#include <memory>

namespace varnel {

namespace {

struct TZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct TFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

using TZipPtr = std::unique_ptr<zip_t, TZipCloser>;

TZipPtr OpenArchive(std::string_view bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) zip_source_free(source);
    zip_error_fini(&error);
    return TZipPtr(archive);
}

// One member unpacked, never more than the cap held, whatever its header claims.
TZipRead::TStatus ReadMember(zip_t* archive, zip_int64_t index, std::string& out)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0) return TZipRead::TStatus::Damaged;
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > kMaxZipMemberBytes) return TZipRead::TStatus::TooLarge;
    const std::unique_ptr<zip_file_t, TFileCloser> file(zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0));
    if (!file) return TZipRead::TStatus::Damaged;
    char buffer[1 << 16];
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
        if (got < 0) return TZipRead::TStatus::Damaged;
        if (got == 0) return TZipRead::TStatus::Ok;
        if (out.size() + static_cast<std::size_t>(got) > kMaxZipMemberBytes) return TZipRead::TStatus::TooLarge;
        out.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

TZipRead ReadZipMembers(std::string_view bytes, const std::vector<std::string_view>& names)
{
    TZipRead result;
    const TZipPtr archive = OpenArchive(bytes);
    if (!archive) {
        result.Status = TZipRead::TStatus::NotZip;
        return result;
    }
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    if (entries < 0 || static_cast<std::size_t>(entries) > kMaxZipMembers) {
        result.Status = TZipRead::TStatus::NotZip;
        return result;
    }
    for (const std::string_view name : names) {
        const std::string key(name);
        const zip_int64_t index = zip_name_locate(archive.get(), key.c_str(), 0);
        if (index < 0) {
            result.Members.emplace_back();
            continue;
        }
        std::string member;
        const TZipRead::TStatus status = ReadMember(archive.get(), index, member);
        if (status != TZipRead::TStatus::Ok) {
            result.Status = status;
            result.Members.clear();
            return result;
        }
        result.Members.emplace_back(std::move(member));
    }
    return result;
}

std::string WriteZipArchive(const std::vector<TZipMemberToWrite>& members)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (!target) return {};
    // Kept past zip_close, which writes the archive into it.
    zip_source_keep(target);
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(target);
        zip_source_free(target);
        return {};
    }
    bool ok = true;
    for (const TZipMemberToWrite& member : members) {
        zip_source_t* source = zip_source_buffer(archive, member.Bytes.data(), member.Bytes.size(), 0);
        const std::string name(member.Name);
        const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            ok = false;
            break;
        }
        const zip_uint64_t at = static_cast<zip_uint64_t>(index);
        // A fixed time: the same palette gives the same bytes.
        zip_file_set_mtime(archive, at, 315532800, 0);
        if (zip_set_file_compression(archive, at, member.Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) != 0) ok = false;
    }
    if (!ok || zip_close(archive) != 0) {
        zip_discard(archive);  // after a failed close the archive is still open
        zip_source_free(target);
        return {};
    }
    std::string out;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(target, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && zip_source_open(target) == 0) {
        out.resize(static_cast<std::size_t>(stat.size));
        const zip_int64_t got = zip_source_read(target, out.data(), out.size());
        if (got < 0 || static_cast<std::size_t>(got) != out.size()) out.clear();
        zip_source_close(target);
    }
    zip_source_free(target);
    return out;
}

}  // namespace varnel
