/*
 * IgnoringErrors runs a callable, swallows a VbError and resets the shared Err object, but lets
 * standard exceptions out.
 */
#include "program/common/IgnoringErrors.h"

#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {

TEST(IgnoringErrors, ClearsARunTimeErrorAndLetsEveryOtherFailureThrough)
{
    // Starts nonzero, so the zero below proves a reset.
    platform::Err().Number = 5;
    EXPECT_NO_THROW(IgnoringErrors([] { throw platform::VbError(platform::vbErrInvalidProcedureCall); }));
    EXPECT_EQ(platform::Err().Number, 0);

    EXPECT_THROW(IgnoringErrors([] { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_THROW(IgnoringErrors([] { throw std::out_of_range("index"); }), std::out_of_range);
}

} // namespace
