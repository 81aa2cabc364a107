/*
 * Creates one QApplication before any test runs and destroys it after the last, through a gtest
 * global environment registered while the program's statics are set up.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>

namespace {

// One application object for every test of this program.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { m_app = std::make_unique<QApplication>(m_argc, m_argv); }
    void TearDown() override { m_app.reset(); }

private:
    // Members rather than locals: QApplication keeps the argc and argv it is given, so they must
    // outlive it.
    int m_argc = 1;
    char m_name[16] = "tonalith_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] ::testing::Environment* const g_qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
