#pragma once
#include <optional>
#include <string>

#include <QString>

#include "document/file_dialog_port.h"

class DocsFolder;
class QFileDialog;
class QWidget;

namespace platform {

// The file dialogs on QFileDialog, run through the dialog runner. The first
// dialog starts in the user's documents folder (the working folder when
// there is none), each later one in the folder of the last file chosen. That
// folder is kept for the session only.
class QtFileDialogs final : public ports::FileDialogPort {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr, const DocsFolder* docs = nullptr);

    std::optional<std::string> GetSavePath(const std::string& defaultName, const std::string& defaultSuffix,
                                           const std::string& filter) override;
    // Read-only: a dialog for choosing a file offers no Delete, Rename or New Folder.
    std::optional<std::string> GetOpenPath(const std::string& filter) override;

private:
    QString StartFolder() const;
    std::optional<std::string> Run(QFileDialog& dialog);

    QWidget* m_parent;
    const DocsFolder* m_docs;
    QString m_folder;  // of the last file chosen; empty until one is
};

}  // namespace platform
