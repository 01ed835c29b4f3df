#pragma once

#include "platform/platform.h"

namespace varnel {

// Shows the busy cursor for the lifetime of the guard, also when the work throws.
class TBusyCursor {
public:
    explicit TBusyCursor(TPlatform& platform) : FPlatform(platform) { FPlatform.SetBusyCursor(true); }
    ~TBusyCursor() { FPlatform.SetBusyCursor(false); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
    TPlatform& FPlatform;
};

}  // namespace varnel
