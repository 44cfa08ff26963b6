/*
 * Checks how Traced turns failures of a procedure body into report windows. An exception leaving
 * the body is reported once with the procedure's names and its last stage, then swallowed with the
 * error cleared, so the caller carries on. An error merely left set in platform::Err() is reported
 * when the trace is released and stays set. Running out of memory is treated as error 7, except
 * inside an OutOfMemoryEndsWork scope, where the exception passes up instead.
 */
#include "TraceFixture.h"

#include "program/common/Application.h"
#include "program/common/Traced.h"
#include "platform/vb/OutOfMemory.h"

#include <new>
#include <stdexcept>

namespace errortrace_test {
namespace {

TEST_F(TraceFixture, ATracedFailureIsReportedOnceClearedAndTheValueSoFarKept)
{
    RecordReports();
    int result = 0;
    Traced(QStringLiteral("basCommonRoutines"), QStringLiteral("ShowCaption"), [&](Tracer& trace) {
        result = 1;
        trace.Stage(QStringLiteral("Set caption"));
        throw platform::VbError(91, QStringLiteral("Quillery"), QStringLiteral("Object variable not set"));
        // Cannot be reached; a result of 1 afterwards shows that the throw ended the body and that
        // the value assigned before it survived.
        result = 2;
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(platform::Err().Number, 0);
    ASSERT_EQ(reports.size(), 1);
    const QString& body = reports[0].Body;
    EXPECT_TRUE(body.startsWith(QStringLiteral("Error Number  : 91\nDescription   : Object variable not set\n\n")));
    EXPECT_TRUE(body.contains(QStringLiteral("Version       : 1.2.42\nComponent     : basCommonRoutines\n"
                                             "Member        : ShowCaption\nStage         : Set caption\n")));
    // The name comes from App(), which here gives the test program's own name and not the
    // "Quillery" the fixture puts on its app object.
    EXPECT_TRUE(body.contains(QStringLiteral("Application   : ") + App().EXEName() + QLatin1Char('\n')));
}

// The text of what() becomes the description. No stage is set in the body, so the report names
// "Entry Point", the stage a trace starts with.
TEST_F(TraceFixture, AnyOtherExceptionIsReportedAsAnError)
{
    RecordReports();
    Traced(QStringLiteral("basMain"), QStringLiteral("Main"), [](Tracer&) { throw std::runtime_error("disk on fire"); });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].Body.contains(QStringLiteral("Description   : disk on fire\n")));
    EXPECT_TRUE(reports[0].Body.contains(QStringLiteral("Stage         : Entry Point\n")));
}

// No replies are queued because no window is expected; ReportsShown counts the calls themselves
// and would notice one.
TEST_F(TraceFixture, ASucceedingTracedProcedureShowsNothing)
{
    bool ran = false;
    Traced(QStringLiteral("basMain"), QStringLiteral("Main"), [&](Tracer& trace) {
        trace.Stage(QStringLiteral("Work"));
        ran = true;
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(ReportsShown(), 0);
}

// Nothing is thrown here: the body returns normally with number 52 set, and the report is made as
// the trace goes. It names "Place", since each Stage call replaces the one before.
TEST_F(TraceFixture, AnErrorLeftPendingIsReportedAsTheTraceGoesAtItsLastStageAndKept)
{
    RecordReports();
    Traced(QStringLiteral("clsCodeProcessor"), QStringLiteral("DrawText"), [&](Tracer& trace) {
        trace.Stage(QStringLiteral("Measure"));
        trace.Stage(QStringLiteral("Place"));
        platform::Err().Number = 52;
        platform::Err().Description = QStringLiteral("Bad file name or number");
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].Body.startsWith(QStringLiteral("Error Number  : 52\nDescription   : Bad file name or number\n")));
    EXPECT_TRUE(reports[0].Body.contains(QStringLiteral("Member        : DrawText\nStage         : Place\n")));
    // Releasing a trace reports the error but leaves it to the caller.
    EXPECT_EQ(platform::Err().Number, 52);
    // platform::Err() does not belong to the fixture, so an error left in it could be reported by
    // a trace in a later test.
    platform::Err().Clear();
}

// The inner Traced swallows its exception and clears the error. Both matter to the outer one: an
// exception would skip the rest of its body, and a pending number would be reported a second time
// when its trace is released.
TEST_F(TraceFixture, AnInnerFailureIsReportedByTheInnerProcedureOnly)
{
    RecordReports();
    bool outerWentOn = false;
    Traced(QStringLiteral("clsCodeProcessor"), QStringLiteral("OutputVBScriptStatement"), [&](Tracer& outer) {
        outer.Stage(QStringLiteral("Draw connections"));
        Traced(QStringLiteral("clsDrawConnections"), QStringLiteral("DrawConnections"), [](Tracer&) {
            throw platform::VbError(9, QStringLiteral("Quillery"), QStringLiteral("Subscript out of range"));
        });
        outerWentOn = true;
    });
    EXPECT_TRUE(outerWentOn);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].Body.contains(QStringLiteral("Component     : clsDrawConnections\nMember        : DrawConnections\n"
                                                        "Stage         : Entry Point\n")));
    EXPECT_EQ(platform::Err().Number, 0);
}

// std::bad_alloc carries no error number, so Traced supplies 7 and "Out of memory". The procedure
// and stage are still named, and the exception goes no further.
TEST_F(TraceFixture, RunningOutOfMemoryIsReportedAndTheCallerGoesOn)
{
    RecordReports();
    bool wentOn = false;
    Traced(QStringLiteral("clsCodeProcessor"), QStringLiteral("DrawText"), [](Tracer& trace) {
        trace.Stage(QStringLiteral("Measure"));
        throw std::bad_alloc();
    });
    wentOn = true;
    EXPECT_TRUE(wentOn);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].Body.startsWith(QStringLiteral("Error Number  : 7\nDescription   : Out of memory\n")));
    EXPECT_TRUE(reports[0].Body.contains(QStringLiteral("Member        : DrawText\nStage         : Measure\n")));
    EXPECT_EQ(platform::Err().Number, 0);
}

// A report that itself runs out of memory fails the call it was made in, as any failing report does: the
// caller's handler reports that instead, and nothing aborts.
TEST_F(TraceFixture, AReportThatRunsOutOfMemoryPassesItsFailureToTheCaller)
{
    // Has to be queued before RecordReports, because replies are used in order: this one meets the
    // inner report and throws, and the first recording reply meets the outer report. The return
    // type is written out because a body that only throws would otherwise be deduced as void.
    testing_support::FakeUi().ModalReplies << [](QDialog&) -> int { throw std::bad_alloc(); };
    RecordReports();
    bool outerWentOn = false;
    Traced(QStringLiteral("clsCodeProcessor"), QStringLiteral("ParseVBScript"), [&](Tracer&) {
        Traced(QStringLiteral("clsCodeProcessor"), QStringLiteral("DrawText"), [](Tracer&) { throw std::bad_alloc(); });
        outerWentOn = true;
    });
    EXPECT_FALSE(outerWentOn);
    // Only the outer report is recorded, as the inner window's reply threw before anything was
    // stored. That is why the member named is ParseVBScript and not DrawText.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].Body.startsWith(QStringLiteral("Error Number  : 7\n")));
    EXPECT_TRUE(reports[0].Body.contains(QStringLiteral("Member        : ParseVBScript\n")));
}

// Inside work that ends as a whole, running out of memory passes up to the work without a report; events
// processed meanwhile are no part of it.
TEST_F(TraceFixture, InsideWorkThatEndsAsAWholeRunningOutOfMemoryPassesUp)
{
    RecordReports();
    {
        // While this object lives, Traced lets std::bad_alloc through. The Outside object declared
        // after it suspends that for the rest of the block, so the same exception from the second
        // call is reported and swallowed.
        const platform::OutOfMemoryEndsWork work;
        EXPECT_THROW(Traced(QStringLiteral("clsCodeProcessor"), QStringLiteral("DrawText"), [](Tracer&) { throw std::bad_alloc(); }),
                     std::bad_alloc);
        const platform::OutOfMemoryEndsWork::Outside events;
        Traced(QStringLiteral("frmPreview"), QStringLiteral("cmdClose_Click"), [](Tracer&) { throw std::bad_alloc(); });
    }
    // The one report belongs to the event procedure; the first call passed its exception up
    // without showing a window.
    EXPECT_EQ(reports.size(), 1);
    EXPECT_FALSE(platform::OutOfMemoryEndsWork::Here());
}

// Runs without the fixture, so the values come from the program itself. Asking for "major" in
// lower case shows that property names are matched without regard to case. Title and EXEName are
// separate: the title is fixed text while the other follows the running executable.
TEST(Application, NamesTheProgramAndItsVersion)
{
    ComPtr<IDispatch> app = App().Dispatch();
    EXPECT_EQ(GetProperty(app.Get(), QStringLiteral("major")).toInt(), 1);
    EXPECT_EQ(GetProperty(app.Get(), QStringLiteral("Minor")).toInt(), 2);
    EXPECT_EQ(GetProperty(app.Get(), QStringLiteral("Revision")).toInt(), 42);
    EXPECT_EQ(GetProperty(app.Get(), QStringLiteral("EXEName")).toString(), QStringLiteral("errortrace_test"));
    EXPECT_EQ(App().Title(), QStringLiteral("Quillery"));
}

} // namespace
} // namespace errortrace_test
