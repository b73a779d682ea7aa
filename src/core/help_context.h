// The help topic that F1 opens: that of the innermost command or dialog that is running.
#pragma once

#include "resources/help_topics.h"

#include <utility>

namespace varlow {

inline HelpTopic HelpContextId = HelpTopic::Default;

class HelpTopicScope {
public:
    explicit HelpTopicScope(HelpTopic topic) : Saved(std::exchange(HelpContextId, topic)) {}
    ~HelpTopicScope() { HelpContextId = Saved; }
    HelpTopicScope(const HelpTopicScope&) = delete;
    HelpTopicScope& operator=(const HelpTopicScope&) = delete;

private:
    HelpTopic Saved;
};

} // namespace varlow
