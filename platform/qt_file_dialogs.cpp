/*
 * Runs the open and save file dialogs through the dialog runner, returning the chosen path in the
 * file system's encoding, or nothing on cancel. Both dialogs start in StartFolder, and Run records
 * the folder of each chosen file for the next dialog.
 */
#include "platform/qt_file_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "document/docs_folder.h"
#include "platform/dialog_runner.h"

namespace platform {

QtFileDialogs::QtFileDialogs(QWidget* parent, const DocsFolder* docs) : m_parent(parent), m_docs(docs) {}

std::optional<std::string> QtFileDialogs::GetSavePath(const std::string& defaultName, const std::string& defaultSuffix,
                                                      const std::string& filter)
{
    QFileDialog dialog(m_parent, QString(), StartFolder(), QString::fromStdString(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets this one.
    dialog.setDefaultSuffix(QString::fromStdString(defaultSuffix));
    dialog.selectFile(QString::fromStdString(defaultName));
    return Run(dialog);
}

std::optional<std::string> QtFileDialogs::GetOpenPath(const std::string& filter)
{
    QFileDialog dialog(m_parent, QString(), StartFolder(), QString::fromStdString(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly);
    return Run(dialog);
}

QString QtFileDialogs::StartFolder() const
{
    // Once a file has been chosen, every dialog starts in its folder.
    if (!m_folder.isEmpty())
        return m_folder;
    // Where the User Directory lives, with its fallback: never the folder
    // the program happened to be started from, unless there is no other.
    const std::optional<std::string> documents = m_docs ? m_docs->DocumentsFolder() : std::nullopt;
    // An empty documents path counts the same as none.
    if (documents && !documents->empty())
        return QFile::decodeName(QByteArray::fromStdString(*documents));
    return QDir::currentPath();
}

std::optional<std::string> QtFileDialogs::Run(QFileDialog& dialog)
{
    if (dialogRunner().RunStandardDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog with no file still gives nothing.
    if (files.isEmpty() || files.first().isEmpty())
        return std::nullopt;
    // Remembered only after a real choice, so a cancelled dialog keeps the previous start folder.
    m_folder = QFileInfo(files.first()).absolutePath();
    // encodeName gives the file system's byte form, matching the decodeName that StartFolder uses
    // on the way in.
    return QFile::encodeName(files.first()).toStdString();
}

}  // namespace platform
