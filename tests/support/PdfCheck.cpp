/*
 * Runs qpdf on a PDF and turns its exit code into a test assertion that carries qpdf's own output
 * on failure.
 */
#include "PdfCheck.h"

#include "OutsideTools.h"

namespace testing_support {

testing::AssertionResult PdfIsSound(const QString& file)
{
    // Looked up once per process: the answer, found or missing, holds for later calls too.
    static const QString qpdf = FindTool(QStringLiteral("qpdf"));
    if (qpdf.isEmpty()) {
        if (UnderCi())
            return testing::AssertionFailure() << "qpdf is missing";
        return testing::AssertionSuccess();
    }
    const ToolResult result = RunTool(qpdf, {QStringLiteral("--check"), file});
    // 0: sound; 2: errors; 3: warnings only, which our files must not have either.
    if (result.ExitCode == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << file.toStdString() << " fails qpdf --check (" << result.ExitCode
                                       << "):\n" << result.Output.toStdString() << result.Errors.toStdString();
}

} // namespace testing_support
