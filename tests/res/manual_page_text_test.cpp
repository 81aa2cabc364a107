// Texts set into the manual page print as they are written.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "res/manual_page.h"
#include "support/rendered_manual_page.h"

namespace {

// What roff would take for its own prints as written: its escape character,
// hyphens, and a dot or a quote that begins a line.
TEST(ManualPageText, PrintsAsWritten)
{
    const std::string texts[] = {
        "six-string",   "-leading",       "a\\b",       "\\fBnot bold", "trailing\\",
        ".leading dot", "'leading quote", "\"quoted\"", "Print...",     "Ctrl+Ins, Shift+Del",
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const std::string& text : texts) {
        const QString path = dir.filePath(QStringLiteral("page.1"));
        {
            std::ofstream page(path.toStdString(), std::ios::binary | std::ios::trunc);
            page << ".TH T 1\n.SH S\n" << res::RoffText(text) << "\n.SH E\n";
        }
        const testsupport::Rendered rendered = testsupport::Render(path);
        EXPECT_EQ(rendered.warnings, "") << text;
        EXPECT_EQ(rendered.hyphens, std::vector<std::string>{}) << text;
        EXPECT_EQ(testsupport::Section(rendered.text, "S"), " " + text + " ") << text;
    }
}

}  // namespace
