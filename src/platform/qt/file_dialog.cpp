#include "platform/file_dialog.h"

#include "platform/message_box.h"
#include "platform/qt/native.h"

#include <QFileDialog>

namespace varlow {
namespace {

// Each description already holds its pattern in brackets, which is the form that Qt reads.
QStringList NameFilters(std::string_view filter)
{
    const QStringList parts = ToQt(filter).split(u'|', Qt::SkipEmptyParts);
    QStringList descriptions;
    for (int i = 0; i < parts.size(); i += 2)
        descriptions << QString(parts[i]).replace("*.*", "*");
    return descriptions;
}

class FileDialogWidget : public QFileDialog {
public:
    FileDialogWidget(const FileDialogSettings& settings, AcceptMode mode) : QFileDialog(ActiveOwner())
    {
        setOptions(DontUseNativeDialog | DontConfirmOverwrite);
        setAcceptMode(mode);
        setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
        setNameFilters(NameFilters(settings.filter));
        const QFileInfo proposal(ToQt(settings.fileName));
        setDirectory(settings.fileName.empty() ? QDir::currentPath() : proposal.absolutePath());
        selectFile(proposal.fileName());
    }

private:
    void accept() override
    {
        const QFileInfo choice(selectedFiles().value(0));
        if (acceptMode() == AcceptOpen || !choice.isFile() || ConfirmOverwrite(choice.fileName().toStdString()))
            QFileDialog::accept();
    }
};

std::optional<std::string> ChooseFile(FileDialogSettings& settings, QFileDialog::AcceptMode mode)
{
    FileDialogWidget dialog(settings, mode);
    if (RunModally(dialog) != QDialog::Accepted)
        return std::nullopt;
    settings.fileName = dialog.selectedFiles().value(0).toStdString();
    return settings.fileName;
}

} // namespace

std::optional<std::string> ChooseFileToOpen(FileDialogSettings& settings)
{
    return ChooseFile(settings, QFileDialog::AcceptOpen);
}

std::optional<std::string> ChooseFileToSave(FileDialogSettings& settings)
{
    return ChooseFile(settings, QFileDialog::AcceptSave);
}

bool ConfirmOverwrite(std::string_view fileName)
{
    return ShowMessageBox({"Save As", std::string(fileName) + " already exists.\nDo you want to replace it?",
                           BoxIcon::Exclamation, BoxButtons::YesNoDefaultNo}) == Answer::Yes;
}

} // namespace varlow
