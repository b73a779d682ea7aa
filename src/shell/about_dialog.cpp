/*
 * Builds two boxes from resource templates. The outer one wires its button in the constructor,
 * while the inner one fills in its texts during setup, before handing on to the base class.
 */
#include "shell/about_dialog.h"

#include "core/text.h"
#include "platform/controls.h"
#include "resources/about_dialogs.h"
#include "resources/artwork.h"

namespace varlow {
namespace {

class TVersionInfo final : public TCenterDialog {
public:
    explicit TVersionInfo(TWindow* parent) : TCenterDialog(parent, VersionInfoTemplate) {}

private:
    void SetupWindow() override
    {
        TStatic(*this, VersionInfo::Version).SetText(Format("Version %s", "5.24"));
        // Both macros are expanded when this source file is compiled, so the time shown is that of
        // its own last compilation.
        TStatic(*this, VersionInfo::BuildTime).SetText(Format("Build time: %s %s", __DATE__, __TIME__));
        TStatic(*this, VersionInfo::Edition).SetText("16-bit");
        TCenterDialog::SetupWindow();
    }
};

} // namespace

VarlowAboutDlg::VarlowAboutDlg(TWindow* parent) : TCenterDialog(parent, AboutTemplate)
{
    SetClassName("VarlowAboutDlg");
    SetBackdrop(TBitmap(AboutPicture));
    TButton(*this, About::Info).OnClick([this] { CmInfo(); });
}

void VarlowAboutDlg::CmInfo()
{
    TVersionInfo(this).Execute();
}

} // namespace varlow
