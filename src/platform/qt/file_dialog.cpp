#include "platform/file_dialog.h"

#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/qt/native.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QTreeView>

namespace varlow {
namespace {

constexpr int WidthInCharacters = 130;

// Each description already holds its pattern in brackets, which is the form that Qt reads.
QStringList NameFilters(std::string_view filter)
{
    const QStringList parts = ToQt(filter).split(u'|', Qt::SkipEmptyParts);
    QStringList descriptions;
    for (int i = 0; i < parts.size(); i += 2)
        descriptions << QString(parts[i]).replace("*.*", "*");
    return descriptions;
}

// Qt's own provider reads a file to tell its type, and some files never answer: /proc/kmsg waits for the kernel's next
// message. This one looks only at names and kinds, which the folder listing has anyway.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return QFileIconProvider::icon(Drive);
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    }

    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile() || info.isRoot())
            return QFileIconProvider::type(info);
        const QMimeType mimeType = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return mimeType.comment().isEmpty() ? mimeType.name() : mimeType.comment();
    }
};

class FileDialogWidget : public QFileDialog {
public:
    FileDialogWidget(const FileDialogSettings& settings, AcceptMode mode) : QFileDialog(ActiveOwner())
    {
        setOptions(DontUseNativeDialog | DontConfirmOverwrite);
        // The folder's model asks the provider from a thread of its own until it is destroyed with the dialog.
        static NameOnlyIconProvider iconProvider;
        setIconProvider(&iconProvider);
        setAcceptMode(mode);
        setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
        setNameFilters(NameFilters(settings.filter));
        const QFileInfo proposal(ToQt(settings.fileName));
        setDirectory(settings.fileName.empty() ? QDir::currentPath() : proposal.absolutePath());
        selectFile(proposal.fileName());
        FitColumns();
    }

private:
    // Qt's own widths cut the size, the type and the date.
    void FitColumns()
    {
        if (const auto* details = findChild<QTreeView*>("treeView")) {
            details->header()->setStretchLastSection(false);
            details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
            details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        }
        resize(sizeHint().expandedTo({WidthInCharacters * fontMetrics().averageCharWidth(), 0}));
    }

    // Qt would not find a file whose name is typed in another case.
    void CorrectSpelling(const QFileInfo& choice)
    {
        auto* field = findChild<QLineEdit*>("fileNameEdit");
        if (const auto path = ResolveFileName(choice.filePath().toStdString()); path && field && !choice.exists())
            field->setText(ToQt(path->string()));
    }

    void accept() override
    {
        const QFileInfo choice(selectedFiles().value(0));
        if (acceptMode() == AcceptOpen)
            CorrectSpelling(choice);
        else if (choice.isFile() && !ConfirmOverwrite(choice.fileName().toStdString()))
            return;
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
