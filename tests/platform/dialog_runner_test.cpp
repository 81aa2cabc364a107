/*
 * Drives ExecDialogRunner::AskMessage against a real QMessageBox: a zero-delay timer, which runs
 * once the box's modal loop is going, records the box's text and buttons and answers it the way a
 * user would, and the test checks which button index comes back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "platform/dialog_runner.h"

namespace {

// Returns null when no button has that text.
QPushButton* ButtonNamed(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttons())
        if (button->text() == text)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}

// The box that asks, as the user sees it: its own buttons, the first the
// default for Enter, and Escape or closing the box answering as the escape
// button does.
TEST(ExecDialogRunner, AskMessageAnswersWithTheButtonChosen)
{
    const QStringList buttons = {"Back", "Elsewhere", "Leave"};
    struct Row {
        const char* label;
        std::function<void(QMessageBox&)> answer;
        int chosen;
    };
    const std::vector<Row> rows = {
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, 0},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, 2},
        {"closed", [](QMessageBox& box) { box.close(); }, 2},
        {"a click", [](QMessageBox& box) { ButtonNamed(box, "Elsewhere")->click(); }, 1},
    };
    for (const Row& row : rows) {
        QString text;
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no modal message box there is nothing to answer, and text and shown stay empty,
            // so the checks below fail.
            if (!box)
                return;
            text = box->text();
            for (const QString& label : buttons)
                if (ButtonNamed(*box, label))
                    shown.append(label);
            row.answer(*box);
        });
        platform::ExecDialogRunner runner;
        // The last argument, 2, is the escape button, so Escape and closing the box both give 2,
        // while Enter gives 0, the first button.
        EXPECT_EQ(runner.AskMessage(nullptr, "Tonalith", "Where to?", platform::MessageIcon::Exclamation, buttons, 2),
                  row.chosen)
            << row.label;
        EXPECT_EQ(text, "Where to?") << row.label;
        EXPECT_EQ(shown, buttons) << row.label;
    }
}

}  // namespace
