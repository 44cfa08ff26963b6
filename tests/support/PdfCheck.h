#pragma once
// Every PDF a test writes, ours or an outside program's, must pass qpdf's structural check (cross
// references, object streams, content streams, fonts). Needs qpdf: missing, it fails under CI and is
// passed over elsewhere.

#include <QString>
#include <gtest/gtest.h>

namespace testing_support {

testing::AssertionResult PdfIsSound(const QString& file);

} // namespace testing_support

#define EXPECT_SOUND_PDF(file) EXPECT_TRUE(testing_support::PdfIsSound(file))
