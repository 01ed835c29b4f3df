#pragma once

namespace varnel {
struct TPickRequest;
}

namespace varnel::gui {

class TQtPlatform;

// `varnel-palette --pick`: the dropper without the main window. Prints every colour picked,
// one a line, as the clipboard option copies it ("#RRGGBB" by default), appends them to a palette file when asked, and returns the exit
// status: 0 with colours picked, 1 when nothing was picked or the file could not be used.
int RunPick(TQtPlatform& platform, const TPickRequest& request);

}  // namespace varnel::gui
