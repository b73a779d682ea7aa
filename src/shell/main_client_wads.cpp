// The commands of the main menu that open, write and list WAD files.
#include "core/help_context.h"
#include "core/messages.h"
#include "core/wad_export.h"
#include "dialogs/master_dialog.h"
#include "dialogs/view_entry_dialog.h"
#include "dialogs/wadlist_dialog.h"
#include "shell/main_client.h"
#include "shell/object_names.h"

#include <algorithm>

namespace varlow {

namespace {

constexpr std::size_t FewestPatchWadsToGroup = 2;

// True means that the user has already been told, so the caller has only to return.
bool RefusedAsInUse(const std::string& fileName)
{
    if (!FindOpenWad(fileName))
        return false;
    ShowNotification(NamesFiles, "The Wad file \"%s\" is already in use. You may not overwrite it.", fileName);
    return true;
}

void WriteOutput(const std::string& fileName, const std::function<void(OutputFile&)>& write)
{
    // The callback turns a failure to create the file into a message, and gives the reason only
    // when linkRefused is set.
    WriteWholeFile(fileName, write, [&](const NotCreated& failure) {
        if (failure.linkRefused)
            ShowNotification(NamesFiles, "Error opening output file \"%s\": %s", fileName, failure.reason);
        else
            ShowNotification(NamesFiles, "Error opening output file \"%s\"", fileName);
    });
}

// A lump's name may hold any character, and must not lead out of the current directory.
std::string FileNamedAfter(std::string lumpName)
{
    // With the slash replaced, a lump "A/B" gives "A_B.WAD" in the current directory, not "B.WAD"
    // in a folder "A".
    std::ranges::replace(lumpName, '/', '_');
    return lumpName + ".WAD";
}

} // namespace

std::optional<std::string> TMainClient::AskForFile(FileChooser choose)
{
    // Of the last choice only the folder is proposed again.
    FileDialogData.fileName = std::filesystem::path(FileDialogData.fileName).remove_filename();
    // After "maps/a.wad" the chooser starts from "maps/"; the trailing slash marks it as a folder.
    // Opening and saving share these settings, so the folder carries over from one command to
    // another.
    return choose(FileDialogData);
}

void TMainClient::BuildIntoChosenFile(WadType type)
{
    const std::optional<std::string> fileName = AskForFile(ChooseFileToSave);
    if (!fileName)
        return;
    // This has to come before BuildWadFile, which is given the name to write to and must not get
    // that of an open WAD.
    if (FindOpenWad(*fileName))
        return ShowNotification(NamesFiles, "File \"%s\" is opened and cannot be overwritten.", *fileName);
    BuildWadFile(*fileName, type);
}

void TMainClient::CmOpenPatchWad()
{
    const HelpTopicScope topic(HelpTopic::OpenWad);
    if (const std::optional<std::string> fileName = AskForFile(ChooseFileToOpen)) {
        LoadPatchWad(*fileName);
        DropUnusedWads();
    }
}

void TMainClient::CmSaveObject()
{
    const HelpTopicScope topic(HelpTopic::SaveObject);
    const MasterDirEntry* entry = AskForObject(*this, SaveObjectName);
    if (!entry)
        return;
    const std::optional<std::string> fileName = AskForFile(ChooseFileToSave);
    // The order of the tests matters: the name may be read only once it is known that one was
    // chosen.
    if (!fileName || RefusedAsInUse(*fileName))
        return;
    SetStatusText("Saving directory entry data to \"%s\"", *fileName);
    WriteOutput(*fileName, [&](OutputFile& out) { SaveEntryAsPwad(out, *entry); });
}

void TMainClient::CmBuildMainWad()
{
    const HelpTopicScope topic(HelpTopic::BuildMainWad);
    BuildIntoChosenFile(WadType::Main);
}

void TMainClient::CmGroupWads()
{
    const HelpTopicScope topic(HelpTopic::GroupWads);
    // The added one stands for the open WAD that is not a patch. With two files in the list the
    // command is refused, and with three it goes on.
    if (OpenWadList.size() < 1 + FewestPatchWadsToGroup)
        return ShowNotification("You need at least two open wad files if you want to group them.");
    BuildIntoChosenFile(WadType::Patch);
}

void TMainClient::CmInsertRawFile()
{
    const HelpTopicScope topic(HelpTopic::InsertRawFile);
    const std::optional<std::string> rawName = AskForFile(ChooseFileToOpen);
    // The object is asked for only after a file was chosen. Its entry is not used, but it must
    // exist; the name as typed stays in InsertObjectName and goes into both the output's file name
    // and its contents.
    if (!rawName || !AskForObject(*this, InsertObjectName))
        return;
    // The source is opened before anything is written, so if that fails, an existing WAD of the
    // output's name stays as it was.
    const std::optional<InputFile> raw = InputFile::Open(*rawName);
    if (!raw)
        return ShowNotification(NamesFiles, "Error opening input file \"%s\"", *rawName);

    const std::string fileName = FileNamedAfter(InsertObjectName);
    std::error_code ignored;
    // The output's name is made up here and not chosen by the user, so the question about
    // overwriting is asked here too. An open WAD is refused without that question. If the check
    // for existence itself fails, the file counts as absent and no exception is thrown.
    if (RefusedAsInUse(fileName) || (std::filesystem::exists(fileName, ignored) && !ConfirmOverwrite(fileName)))
        return;
    SetStatusText("Including new object %s in \"%s\".", InsertObjectName, fileName);
    WriteOutput(fileName, [&](OutputFile& out) { SaveRawFileAsPwad(out, *raw, InsertObjectName); });
}

void TMainClient::CmExtractObject()
{
    const HelpTopicScope topic(HelpTopic::ExtractObject);
    const MasterDirEntry* entry = AskForObject(*this, ExtractObjectName);
    if (!entry)
        return;
    const std::optional<std::string> fileName = AskForFile(ChooseFileToSave);
    if (!fileName)
        return;
    if (FindOpenWad(*fileName))
        return ShowNotification("You may not overwrite an opened Wad file with raw data");
    SetStatusText("Saving directory entry data to \"%s\".", *fileName);
    // The steps are those of CmSaveObject, but the writer is ExtractEntryRaw in place of
    // SaveEntryAsPwad.
    WriteOutput(*fileName, [&](OutputFile& out) { ExtractEntryRaw(out, *entry); });
}

void TMainClient::CmListWadFiles()
{
    const HelpTopicScope topic(HelpTopic::ListWadFiles);
    // The dialog is a temporary that is destroyed at the end of this statement, while `topic`
    // lasts until the method returns.
    TWadlistDialog(this).Execute();
}

void TMainClient::CmListMasterDirectory()
{
    const HelpTopicScope topic(HelpTopic::ListMasterDirectory);
    TMasterDialog(this).Execute();
}

void TMainClient::CmDumpEntry()
{
    const HelpTopicScope topic(HelpTopic::DumpEntry);
    TViewEntryDialog(this).Execute();
}

} // namespace varlow
