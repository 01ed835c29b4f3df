#pragma once

namespace varnel {

// The requests of the desktop portal's Screenshot interface: a failure reads differently for each.
enum class TPortalRequestKind { Screenshot, PickColor };

// Why the desktop portal gave no picture or colour.
enum class TPortalFailure {
    None,
    NoBus,            // there is no session bus to reach the portal
    CallFailed,       // the request failed on the bus; the detail holds the bus's reason
    NoAnswer,         // the portal did not answer in time
    Cancelled,        // the user cancelled
    Refused,          // the portal answered with a failure
    NotLocalFile,     // the screenshot is not a local file
    FileUnreadable,   // the screenshot's file is missing, not a file or far too large
    ImageUnreadable,  // the screenshot's file is no picture; the detail holds the image reader's reason
    NoColor,          // the colour pick's answer held no colour
};

}  // namespace varnel
