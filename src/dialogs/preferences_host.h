// What the Preferences dialog needs from the application to make its settings take effect at once.
#pragma once

namespace varlow {

class PreferencesHost {
public:
    virtual ~PreferencesHost() = default;

    virtual void Enable3DControls(bool on) = 0;
    virtual void ToggleStatusBar() = 0;
};

} // namespace varlow
