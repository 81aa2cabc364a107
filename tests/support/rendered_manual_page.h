#pragma once
// A manual page as man prints it, through groff with the man macros.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <QProcess>
#include <QString>

namespace testsupport {

struct Rendered {
    std::string text;      // as man prints it, in plain ASCII
    std::string warnings;  // groff's, every kind of warning on
    // Words set with a hyphen where roff's minus belongs, which every device
    // prints as the ASCII hyphen a reader types: on PostScript the two differ.
    std::vector<std::string> hyphens;
};

// The page through groff with the man macros, wide enough that no line breaks.
inline Rendered Render(const QString& page)
{
    Rendered rendered;
    QProcess lint;
    lint.start(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z"), page});
    EXPECT_TRUE(lint.waitForFinished()) << "groff did not run";
    rendered.warnings = lint.readAllStandardError().toStdString();
    QProcess groff;
    groff.start(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-Tascii"), QStringLiteral("-P-cbou"),
                                          QStringLiteral("-rLL=400n"), QStringLiteral("-rHY=0"), page});
    EXPECT_TRUE(groff.waitForFinished()) << "groff did not run";
    EXPECT_EQ(groff.exitCode(), 0) << groff.readAllStandardError().toStdString();
    rendered.text = groff.readAllStandardOutput().toStdString();
    QProcess glyphs;
    glyphs.start(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-Tps"), QStringLiteral("-Z"), page});
    EXPECT_TRUE(glyphs.waitForFinished()) << "groff did not run";
    std::istringstream lines(glyphs.readAllStandardOutput().toStdString());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && (line.front() == 't' || line.front() == 'u') && line.find('-') != std::string::npos)
            rendered.hyphens.push_back(line.substr(1));
    return rendered;
}

// The lines of a section, from its heading to the next one, as one line of
// words.
inline std::string Section(const std::string& page, const std::string& heading)
{
    std::istringstream lines(page);
    std::string line;
    std::string words;
    bool in = false;
    while (std::getline(lines, line)) {
        const bool isHeading = !line.empty() && line.front() != ' ';
        if (isHeading && in)
            break;
        if (isHeading)
            in = line == heading;
        else if (in)
            words += line + ' ';
    }
    return std::regex_replace(words, std::regex(R"(\s+)"), " ");
}

}  // namespace testsupport
