// The About box, which is the title picture with two buttons on it. Its Info button tells the version.
#pragma once

#include "core/dialog_support.h"

namespace varlow {

class VarlowAboutDlg final : public TCenterDialog {
public:
    explicit VarlowAboutDlg(TWindow* parent);

private:
    void CmInfo();
};

} // namespace varlow
