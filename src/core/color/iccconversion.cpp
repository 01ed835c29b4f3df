#include "color/iccconversion.h"

#include <lcms2.h>

#include <bit>
#include <memory>

namespace varnel {

namespace {

struct TProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
struct TTransformCloser {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using TProfile = std::unique_ptr<void, TProfileCloser>;
using TTransform = std::unique_ptr<void, TTransformCloser>;

// The bytes of a 0xAARRGGBB word as they lie in memory.
constexpr cmsUInt32Number kWordLayout = std::endian::native == std::endian::little ? TYPE_BGRA_8 : TYPE_ARGB_8;

}  // namespace

bool ConvertPixelsToSrgb(std::string_view iccProfile, std::uint32_t* pixels, std::size_t count)
{
    if (iccProfile.empty() || pixels == nullptr) return false;
    const TProfile source(cmsOpenProfileFromMem(iccProfile.data(), static_cast<cmsUInt32Number>(iccProfile.size())));
    if (!source || cmsGetColorSpace(source.get()) != cmsSigRgbData) return false;
    const TProfile srgb(cmsCreate_sRGBProfile());
    if (!srgb) return false;
    // Relative colorimetric without black point compensation: what ImageMagick's -profile
    // does by default, so a palette here matches the picture converted there.
    const TTransform transform(cmsCreateTransform(source.get(), kWordLayout, srgb.get(), kWordLayout,
                                                  INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_COPY_ALPHA));
    if (!transform) return false;
    constexpr std::size_t kChunk = 1 << 20;
    for (std::size_t done = 0; done < count; done += kChunk) {
        const std::size_t n = count - done < kChunk ? count - done : kChunk;
        cmsDoTransform(transform.get(), pixels + done, pixels + done, static_cast<cmsUInt32Number>(n));
    }
    return true;
}

}  // namespace varnel
