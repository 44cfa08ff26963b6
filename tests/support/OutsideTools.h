#pragma once
// Runs the outside readers the tests check output with (pdfinfo, pdftotext, qpdf ...).

#include <QString>
#include <QStringList>

namespace testing_support {

// The tool's path; empty when it is missing. A missing tool fails the test under CI and skips it
// elsewhere (see REQUIRE_TOOL).
QString FindTool(const QString& name);
bool UnderCi();

struct ToolResult {
    int ExitCode = -1;
    QString Output;
    QString Errors;
};

// Runs the tool with an argument list, waiting at most the given time.
ToolResult RunTool(const QString& path, const QStringList& arguments, int timeoutMs = 60000);

// What xmllint's HTML parser says of a file: every complaint, empty when the file parses cleanly (its exit
// code stays 0 on parser errors, so the complaints themselves are the verdict).
QString HtmlParseComplaints(const QString& xmllint, const QString& file);

} // namespace testing_support

#define REQUIRE_TOOL(variable, name)                                                          \
    const QString variable = testing_support::FindTool(QStringLiteral(name));                \
    if (variable.isEmpty()) {                                                                  \
        if (testing_support::UnderCi())                                                        \
            FAIL() << name << " is missing";                                                   \
        GTEST_SKIP() << name << " is missing";                                                 \
    }
