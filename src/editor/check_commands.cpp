// The four level checks. The repairs that one makes are one undo step.
#include "core/undo.h"
#include "edit/checks.h"
#include "editor/editor_client.h"

namespace varlow {

void TEditorClient::RunCheck(HelpTopic helpTopic, std::string_view undoLabel, const std::function<void()>& check)
{
    const HelpTopicScope topic(helpTopic);
    const UndoStep step(undoLabel);
    check();
    RefreshView();
}

void TEditorClient::CmVerifyClosedSectors()
{
    RunCheck(HelpTopic::CheckClosedSectors, "Check Sectors", VerifyClosedSectors);
}

// Its repairs delete objects, so the selection comes back only if it has found nothing.
void TEditorClient::CmVerifyCrossReferences()
{
    RunCheck(HelpTopic::CheckCrossReferences, "Check cross ref.", [this] {
        const int current = HighlightedObject;
        Selection selection = TakeSelection();
        if (!VerifyCrossReferences()) {
            HighlightedObject = current;
            Selected = std::move(selection);
        }
    });
}

void TEditorClient::CmVerifyMissingTextures()
{
    RunCheck(HelpTopic::CheckMissingTextures, "Check missing", VerifyMissingTextures);
}

void TEditorClient::CmVerifyTextureNames()
{
    RunCheck(HelpTopic::CheckTextureNames, "Check names", VerifyTextureNames);
}

} // namespace varlow
